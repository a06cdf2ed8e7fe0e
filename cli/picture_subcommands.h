// The subcommands of orvella-calc that draw pictures ("plot", "plot3d"): they run worksheet lines on
// a project, draw one of its plots and write it as PNG, SVG or PDF. They alone bring Qt
// into the calculator, and only when they run.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "platform/pixel_geometry.h"

namespace orvella {
class CMyDocument;
namespace platform {
class DrawDevice;
}
}  // namespace orvella

namespace orvella::cli {

struct PictureSubcommand {
  std::string_view name;
  std::string_view usage;
  // Options beyond the shared ones (project, picture, save, convention).
  std::span<const AcceptedOption> options;
  // What is wrong with its own options, in one line; empty when they are right.
  std::string (*check)(const CommandLine& line);
  // Draws the project's picture of `size`. Names what could not be drawn on `err` and
  // returns false then.
  bool (*draw)(CMyDocument& document, const CommandLine& line, platform::DrawDevice& device,
               PixelSize size, std::ostream& err);
};

const PictureSubcommand& PlotSubcommand();
const PictureSubcommand& Plot3DSubcommand();

bool IsPictureCommand(std::string_view argument);

// `arguments` start with the subcommand's name. Lines come from the arguments or, when
// there are none, from `in` (null: no lines). Exit status: 0; 1 when a line failed or a
// graph could not be drawn (the picture is written all the same); 2 for wrong usage, a
// project that cannot be read, or a picture or project that cannot be written.
int RunPictureCommand(const std::vector<std::string>& arguments, std::istream* in,
                      std::ostream& out, std::ostream& err);

std::string PictureUsageText();

}  // namespace orvella::cli
