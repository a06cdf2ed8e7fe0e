// The picture options the picture subcommands share: where to write (-o, the format by the
// extension), the size in logical pixels and the scale of a PNG's pixels.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "cli/command_line.h"
#include "platform/qt/picture_export.h"

namespace orvella::cli {

inline constexpr std::array<AcceptedOption, 3> kPictureOptions{{
    {"-o", true},
    {"--size", true},
    {"--scale", true},
}};

inline constexpr PixelSize kDefaultPictureSize{800, 600};

struct ParsedPictureRequest {
  std::optional<platform::PictureRequest> request;
  std::string error;  // one line for the user when the options are wrong
};

// -o is required; its extension must be .png, .svg or .pdf. --size=WxH with sides of 1 to
// 16384; --scale above 0 and at most 8.
ParsedPictureRequest ReadPictureRequest(const CommandLine& line);

}  // namespace orvella::cli
