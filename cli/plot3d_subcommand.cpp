#include "cli/plot3d_subcommand.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <memory>
#include <set>

#include "cli/calc_session.h"
#include "cli/command_line.h"
#include "cli/project_session.h"
#include "cli/typed_number.h"
#include "engine/calc_engine.h"
#include "engine/locale_chars.h"
#include "engine/symbol_store.h"
#include "graphing/graph3d_dialog.h"
#include "platform/locale_detect.h"
#include "platform/qt/picture_application.h"
#include "platform/qt/picture_export.h"
#include "platform/qt/scanline_fill.h"

namespace orvella::cli {

namespace {

constexpr AcceptedOption kOptions[] = {
    {"--project", true}, {"--size", true}, {"--scale", true}, {"--style", true},
    {"--resolution", true}, {"--views", true}, {"--theta", true}, {"--phi", true},
    {"--mu", true}, {"-o", true}, {"--help", false},
};
// Each view of a series is a drawing of its own; more would be specks.
constexpr int kMaxViews = 100;

using Failure = std::optional<std::string>;

Failure ReadSize(const std::string& text, PixelSize& size) {
  const std::size_t x = text.find_first_of("xX");
  const auto width = ReadIntegerInRange(text.substr(0, x), 1, platform::kMaxPictureSide);
  const auto height = x == std::string::npos
                          ? std::nullopt
                          : ReadIntegerInRange(text.substr(x + 1), 1, platform::kMaxPictureSide);
  if (!width || !height) return "--size must be WxH with 1 to 16384 pixels on either side";
  size = {*width, *height};
  return std::nullopt;
}

Failure ReadInteger(const CommandLine& line, const char* name, int low, int high,
                    std::optional<int>& value) {
  if (auto text = line.Value(name)) {
    value = ReadIntegerInRange(*text, low, high);
    if (!value) {
      return std::string(name) + " must be a whole number from " + std::to_string(low) +
             " to " + std::to_string(high);
    }
  }
  return std::nullopt;
}

Failure ReadNumber(const CommandLine& line, const char* name, std::optional<double>& value) {
  if (auto text = line.Value(name)) {
    value = ReadFiniteNumber(*text, '.');
    if (!value) return std::string(name) + " must be a number";
  }
  return std::nullopt;
}

Failure ReadNumbers(const CommandLine& line, Plot3DRequest& request) {
  if (Failure f = ReadInteger(line, "--style", 0, 5, request.style)) return f;
  if (Failure f = ReadInteger(line, "--resolution", 0, kMaxResolution, request.resolution)) return f;
  if (Failure f = ReadInteger(line, "--views", 1, kMaxViews, request.views)) return f;
  if (Failure f = ReadNumber(line, "--theta", request.thetaDegrees)) return f;
  if (Failure f = ReadNumber(line, "--phi", request.phiDegrees)) return f;
  if (Failure f = ReadNumber(line, "--mu", request.mu)) return f;
  if (request.mu && !(*request.mu > 0)) return "--mu must be above 0";
  std::optional<double> scale;
  if (Failure f = ReadNumber(line, "--scale", scale)) return f;
  if (scale) {
    if (!(*scale > 0) || *scale > platform::kMaxPictureScale) return "--scale must be above 0 and at most 8";
    request.scale = *scale;
  }
  if (auto size = line.Value("--size")) return ReadSize(*size, request.size);
  return std::nullopt;
}

// The graph the lines added last, else the plot's current one; none when it has none.
CGraph3D* GraphToDraw(CPlot3D& plot, const std::set<const CGraph3D*>& before) {
  for (int i = plot.GraphCount() - 1; i >= 0; --i) {
    if (!before.count(&plot.Graph(i))) {
      plot.SetCurrent(i);
      return &plot.Graph(i);
    }
  }
  return plot.CurrentGraph();
}

void ApplyView(const Plot3DRequest& request, CPlot3D& plot, CGraph3D& graph) {
  if (request.style) graph.SetFillStyle(*request.style);
  if (request.resolution) graph.SetResolution(*request.resolution);
  if (request.views) plot.views = *request.views;
  if (request.thetaDegrees) graph.SetViewTheta(*request.thetaDegrees * kRadiansPerDegree);
  if (request.phiDegrees) graph.SetViewPhi(*request.phiDegrees * kRadiansPerDegree);
  if (request.mu) graph.SetViewMu(*request.mu);
}

// Runs the lines; failing ones are reported as the batch mode reports them. False when
// any failed.
bool RunLines(const Plot3DRequest& request, ProjectSession& project, std::istream& in,
              std::ostream& err) {
  LineExecutor executor = project.Executor();
  CalcSession session(executor);
  std::vector<std::string> lines = request.lines;
  if (lines.empty()) {
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  bool allRan = true;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LineOutcome outcome = session.Execute(lines[i]);
    if (!outcome.Failed()) continue;
    err << "line " << i + 1 << ": ERROR " << outcome.code << ": "
        << CCalcEngine::ErrorText(outcome.code) << "\n";
    allRan = false;
  }
  return allRan;
}

}  // namespace

ParsedPlot3DRequest ParsePlot3DRequest(std::span<const std::string> arguments) {
  ParsedCommandLine parsed = ParseCommandLine(arguments, kOptions);
  if (!parsed.line) return {std::nullopt, parsed.error};
  const CommandLine& line = *parsed.line;
  Plot3DRequest request;
  const auto output = line.Value("-o");
  if (!output || output->empty()) return {std::nullopt, "-o OUT.png|OUT.svg|OUT.pdf is required"};
  request.output = *output;
  if (!platform::PictureFormatOf(request.output)) {
    return {std::nullopt, "the picture must end in .png, .svg or .pdf: " + *output};
  }
  if (auto project = line.Value("--project")) request.project = *project;
  if (Failure failure = ReadNumbers(line, request)) return {std::nullopt, *failure};
  request.lines = line.Positional();
  return {std::move(request), {}};
}

int RunPlot3DSubcommand(std::span<const std::string> arguments, std::istream& in,
                        std::ostream& out, std::ostream& err) {
  if (std::find(arguments.begin(), arguments.end(), "--help") != arguments.end()) {
    out << kPlot3DUsage;
    return kExitSuccess;
  }
  ParsedPlot3DRequest parsed = ParsePlot3DRequest(arguments);
  if (!parsed.request) {
    err << "orvella-calc plot3d: " << parsed.error << " (see orvella-calc plot3d --help)\n";
    return kExitBadUsage;
  }
  const Plot3DRequest& request = *parsed.request;
  ApplyUserDecimalPoint(platform::UserDecimalPoint());
  CSymbolStore symbols;
  InstallUserNames(&symbols);
  auto project = std::make_unique<ProjectSession>(symbols);
  if (!request.project.empty()) {
    if (const std::string failure = project->Open(request.project); !failure.empty()) {
      err << "orvella-calc: " << failure << "\n";
      InstallUserNames(nullptr);
      return kExitBadUsage;
    }
  }
  CPlot3D& plot = project->Document().Plot3D();
  std::set<const CGraph3D*> before;
  for (const auto& graph : plot.Graphs()) before.insert(graph.get());
  bool complete = RunLines(request, *project, in, err);
  CGraph3D* graph = GraphToDraw(plot, before);
  if (graph == nullptr) {
    err << "orvella-calc plot3d: there is no 3-D graph to draw\n";
    complete = false;
  } else {
    ApplyView(request, plot, *graph);
  }
  bool drawn = true;
  platform::EnsurePictureApplication();
  const platform::PictureRequest picture{request.output, *platform::PictureFormatOf(request.output),
                                         request.size, request.scale};
  const auto failure = platform::WritePicture(picture, [&](platform::DrawDevice& device) {
    platform::UseFastPolygonFill(device);
    plot.windowRect = {0, 0, request.size.width, request.size.height};
    drawn = plot.Draw(device);
  });
  project.reset();
  InstallUserNames(nullptr);
  if (failure) {
    err << "orvella-calc: " << *failure << "\n";
    return kExitBadUsage;
  }
  if (!drawn && graph != nullptr) {
    err << "orvella-calc plot3d: " << graph->Label() << " cannot be drawn\n";
    complete = false;
  }
  out << std::flush;
  return complete ? kExitSuccess : kExitAnalysisFailed;
}

}  // namespace orvella::cli
