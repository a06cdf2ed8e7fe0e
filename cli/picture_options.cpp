/*
 * Reads the shared picture options from a parsed CommandLine into a platform::PictureRequest,
 * stopping at the first wrong one with a message for the user. The output path is required, and
 * its extension chooses the format. The size defaults to kDefaultPictureSize, and the scale is set
 * only when given.
 */
#include "cli/picture_options.h"

#include "cli/typed_number.h"

namespace orvella::cli {
namespace {

// The text splits at the first x or X, so "800x600" gives 800 by 600. "800" or a side outside 1 to
// kMaxPictureSide gives nothing.
std::optional<PixelSize> ReadSize(std::string_view text) {
  const std::size_t times = text.find_first_of("xX");
  if (times == std::string_view::npos) return std::nullopt;
  const auto width = ReadIntegerInRange(text.substr(0, times), 1, platform::kMaxPictureSide);
  const auto height = ReadIntegerInRange(text.substr(times + 1), 1, platform::kMaxPictureSide);
  if (!width || !height) return std::nullopt;
  return PixelSize{*width, *height};
}

ParsedPictureRequest Wrong(std::string message) { return {std::nullopt, std::move(message)}; }

}  // namespace

ParsedPictureRequest ReadPictureRequest(const CommandLine& line) {
  platform::PictureRequest request;
  const std::optional<std::string> out = line.Value("-o");
  // An empty value such as "-o=" counts as missing.
  if (!out || out->empty()) return Wrong("-o OUT.png, OUT.svg or OUT.pdf is required");
  request.path = *out;
  const auto format = platform::PictureFormatOf(request.path);
  if (!format) return Wrong("the picture must end in .png, .svg or .pdf: " + *out);
  request.format = *format;
  request.size = kDefaultPictureSize;
  if (const auto size = line.Value("--size")) {
    const auto read = ReadSize(*size);
    if (!read) return Wrong("--size must be WIDTHxHEIGHT, each 1 to 16384: " + *size);
    request.size = *read;
  }
  if (const auto scale = line.Value("--scale")) {
    // The scale is always read with a decimal point, whatever the convention. Written as !(> 0),
    // the test refuses zero and negative values.
    const auto read = ReadFiniteNumber(*scale, '.');
    if (!read || !(*read > 0.0) || *read > platform::kMaxPictureScale) {
      return Wrong("--scale must be a number above 0 and at most 8: " + *scale);
    }
    request.scale = *read;
  }
  return {request, {}};
}

}  // namespace orvella::cli
