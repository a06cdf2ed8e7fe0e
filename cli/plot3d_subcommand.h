// orvella-calc plot3d: runs worksheet lines (PLOT3D and definitions) on a project, sets the
// view of the current 3-D graph from the options and writes the 3-D plot to a picture.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "platform/pixel_geometry.h"

namespace orvella::cli {

inline constexpr const char* kPlot3DUsage =
    "usage: orvella-calc plot3d [--project=FILE] [--size=WxH] [--scale=K] [--style=0..5]\n"
    "         [--resolution=0..100] [--views=N] [--theta=DEG] [--phi=DEG] [--mu=D]\n"
    "         -o OUT.png|OUT.svg|OUT.pdf [LINE ...]\n"
    "Runs the lines (or standard input) on the project or an empty one and draws its 3-D\n"
    "plot into the picture; the format follows the extension.\n";

struct Plot3DRequest {
  std::filesystem::path project;
  std::filesystem::path output;
  PixelSize size{800, 600};
  double scale = 1.0;
  std::optional<int> style;
  std::optional<int> resolution;
  std::optional<int> views;
  std::optional<double> thetaDegrees;
  std::optional<double> phiDegrees;
  std::optional<double> mu;
  std::vector<std::string> lines;  // empty: read standard input
};

struct ParsedPlot3DRequest {
  std::optional<Plot3DRequest> request;
  std::string error;  // one line, for the user
};

// The arguments after "plot3d".
ParsedPlot3DRequest ParsePlot3DRequest(std::span<const std::string> arguments);

// Exit status: 0 when the picture shows the plot, 1 when a line failed or the graph could
// not be drawn (the picture is still written), 2 for bad usage or an unwritable picture
// (nothing is written).
int RunPlot3DSubcommand(std::span<const std::string> arguments, std::istream& in,
                        std::ostream& out, std::ostream& err);

}  // namespace orvella::cli
