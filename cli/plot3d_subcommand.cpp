// orvella-calc plot3d: the project's 3-D plot as a picture, its current graph (the one the
// lines added last) seen as the options say.
#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "cli/picture_subcommands.h"
#include "cli/typed_number.h"
#include "graphing/graph3d_dialog.h"
#include "platform/qt/scanline_fill.h"
#include "project/my_document.h"

namespace orvella::cli {
namespace {

// Each view of a series is a drawing of its own; more would be specks.
constexpr int kMaxViews = 100;

// The options plot3d accepts beyond the shared ones; CheckPlot3DOptions and ApplyView read values
// under these same names.
constexpr std::array<AcceptedOption, 6> kPlot3DOptions{{
    {"--style", true},
    {"--resolution", true},
    {"--views", true},
    {"--theta", true},
    {"--phi", true},
    {"--mu", true},
}};

struct IntegerOption {
  const char* name;
  int low;
  int high;
};

// Bounds are inclusive and checked by ReadIntegerInRange. ApplyView picks entries by position (0
// style, 1 resolution, 2 views), so this order must be kept.
constexpr IntegerOption kIntegerOptions[] = {
    {"--style", kFillWireframe, kFillLitWithoutGrid},
    {"--resolution", 0, kMaxResolution},
    {"--views", 1, kMaxViews},
};

constexpr const char* kNumberOptions[] = {"--theta", "--phi", "--mu"};

// Gives nullopt both when the option is absent and when its text is not a whole number in range;
// CheckPlot3DOptions tells the two apart with Has.
std::optional<int> Integer(const CommandLine& line, const IntegerOption& option) {
  const auto text = line.Value(option.name);
  return text ? ReadIntegerInRange(*text, option.low, option.high) : std::nullopt;
}

// Only finite numbers with '.' as the decimal point are read, whatever convention the run uses.
std::optional<double> Number(const CommandLine& line, const char* name) {
  const auto text = line.Value(name);
  return text ? ReadFiniteNumber(*text, '.') : std::nullopt;
}

// Returns only the first problem found: integer options first, then the number options, then the
// sign of --mu.
std::string CheckPlot3DOptions(const CommandLine& line) {
  for (const IntegerOption& option : kIntegerOptions) {
    if (line.Has(option.name) && !Integer(line, option)) {
      return std::string(option.name) + " must be a whole number from " +
             std::to_string(option.low) + " to " + std::to_string(option.high);
    }
  }
  for (const char* name : kNumberOptions) {
    if (line.Has(name) && !Number(line, name)) return std::string(name) + " must be a number";
  }
  // Dereferencing is sound here because the loop above already returned for a --mu that does not
  // read; a finite 0 or negative value fails, so --mu=0 is rejected.
  if (line.Has("--mu") && !(*Number(line, "--mu") > 0)) return "--mu must be above 0";
  return {};
}

// Options not given leave the graph's settings as the project has them. The angles are given in
// degrees and stored in radians, so --theta=90 becomes about 1.5708; --views goes to the plot, not
// the graph.
void ApplyView(const CommandLine& line, CPlot3D& plot, CGraph3D& graph) {
  if (auto style = Integer(line, kIntegerOptions[0])) graph.SetFillStyle(*style);
  if (auto resolution = Integer(line, kIntegerOptions[1])) graph.SetResolution(*resolution);
  if (auto views = Integer(line, kIntegerOptions[2])) plot.views = *views;
  if (auto theta = Number(line, "--theta")) graph.SetViewTheta(*theta * kRadiansPerDegree);
  if (auto phi = Number(line, "--phi")) graph.SetViewPhi(*phi * kRadiansPerDegree);
  if (auto mu = Number(line, "--mu")) graph.SetViewMu(*mu);
}

bool DrawPlot3D(CMyDocument& document, const CommandLine& line, platform::DrawDevice& device,
                PixelSize size, std::ostream& err) {
  CPlot3D& plot = document.Plot3D();
  CGraph3D* graph = plot.CurrentGraph();
  // The view is set only when there is a current graph, but the plot is drawn either way so a
  // picture is still written; the missing graph is reported only after drawing.
  if (graph != nullptr) ApplyView(line, plot, *graph);
  platform::UseFastPolygonFill(device);
  const bool drawn = plot.DrawElsewhere(device, {0, 0, size.width, size.height});
  // Returning false here makes the run end with status 1 while keeping the picture.
  if (graph == nullptr) {
    err << "orvella-calc plot3d: the project has no 3-D graph to draw\n";
    return false;
  }
  if (!drawn) {
    err << "orvella-calc plot3d: the graph \"" << graph->Label() << "\" cannot be drawn\n";
  }
  return drawn;
}

}  // namespace

// Built once on first call and returned by reference, so the views of its strings and options stay
// valid for the whole run.
const PictureSubcommand& Plot3DSubcommand() {
  static const PictureSubcommand subcommand{
      "plot3d",
      "plot3d [--project=FILE] [--size=WxH] [--scale=K] [--style=0..5] [--resolution=0..100]\n"
      "       [--views=N] [--theta=DEG] [--phi=DEG] [--mu=D] -o OUT.png|OUT.svg|OUT.pdf\n"
      "       [--save[=FILE]] [LINE ...]\n"
      "    draws the 3-D plot of the current 3-D graph (the one the lines added last)\n",
      kPlot3DOptions, CheckPlot3DOptions, DrawPlot3D};
  return subcommand;
}

}  // namespace orvella::cli
