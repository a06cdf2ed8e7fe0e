// orvella-calc plot: the function plot or the data plot as a picture.
#include <array>
#include <ostream>
#include <vector>

#include "cli/named_choices.h"
#include "cli/picture_subcommands.h"
#include "project/my_document.h"

namespace orvella::cli {
namespace {

// Which of the project's two 2-D plots is drawn.
enum class PlotChoice { Function, Data };

constexpr NamedChoice<PlotChoice> kPlotNames[] = {{"function", PlotChoice::Function},
                                                  {"data", PlotChoice::Data}};

constexpr std::array<AcceptedOption, 1> kPlotOptions{{{"--plot", true}}};

// An unknown name falls back to the function plot; it is CheckPlotOptions that rejects one, so
// this relies on the check having run first.
PlotChoice ChosenPlot(const CommandLine& line) {
  const auto name = line.Value("--plot");
  return name ? FindChoice<PlotChoice>(kPlotNames, *name).value_or(PlotChoice::Function)
              : PlotChoice::Function;
}

// Empty when --plot is absent or names a known plot; otherwise the message lists the accepted
// names and echoes the given value.
std::string CheckPlotOptions(const CommandLine& line) {
  const auto name = line.Value("--plot");
  if (!name || FindChoice<PlotChoice>(kPlotNames, *name)) return {};
  return "--plot must be one of " + ChoiceNames<PlotChoice>(kPlotNames) + ": " + *name;
}

bool DrawPlot(CMyDocument& document, const CommandLine& line, platform::DrawDevice& device,
              PixelSize size, std::ostream& err) {
  const bool data = ChosenPlot(line) == PlotChoice::Data;
  CPlot2D& plot = data ? document.DataPlot() : document.FunctionPlot();
  // The data plot follows its data, as the view shows it.
  if (data) plot.FitToData();
  // Draw reports each graph it cannot draw through onGraphFailed; the indices are gathered here
  // and named only after drawing.
  std::vector<int> failed;
  plot.onGraphFailed = [&](int index) { failed.push_back(index); };
  // The window rectangle must be set before Draw so the plot is laid out for the picture's pixel
  // size.
  plot.SetWindowRect({0, 0, size.width, size.height}, device);
  plot.Draw(device);
  // Cleared after drawing because the callback captures the local `failed` by reference and must
  // not outlive this call.
  plot.onGraphFailed = nullptr;
  // One line per failed graph; the result is true only when no graph failed.
  for (int index : failed) {
    err << "orvella-calc plot: the graph \"" << plot.Graph(index).Label()
        << "\" cannot be drawn\n";
  }
  return failed.empty();
}

}  // namespace

// Built once on first call; the same object is returned each time.
const PictureSubcommand& PlotSubcommand() {
  static const PictureSubcommand subcommand{
      "plot",
      "plot [--project=FILE] [--size=WxH] [--scale=K] [--plot=function|data]\n"
      "       -o OUT.png|OUT.svg|OUT.pdf [--save[=FILE]] [LINE ...]\n"
      "    draws the function plot (default) or the data plot\n",
      kPlotOptions, CheckPlotOptions, DrawPlot};
  return subcommand;
}

}  // namespace orvella::cli
