// Writing a drawing to a picture file: PNG (a bitmap, optionally with more pixels for
// high-DPI screens), SVG or PDF (vector pictures whose units are the logical pixels). The
// file is written beside the target and renamed over it only when complete, so a failed
// export never leaves a half-written picture.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/clipboard.h"
#include "platform/pixel_geometry.h"

namespace orvella::platform {

enum class PictureFormat { Png, Svg, Pdf };

// Logical pixels on either side, and the scale of a PNG's pixels.
inline constexpr std::int32_t kMaxPictureSide = 16384;
inline constexpr double kMaxPictureScale = 8.0;

// By the file's extension, without regard to case; nothing for another extension.
std::optional<PictureFormat> PictureFormatOf(const std::filesystem::path& path);

struct PictureRequest {
  std::filesystem::path path;
  PictureFormat format = PictureFormat::Png;
  PixelSize size{800, 600};
  // Device pixels per logical pixel of a PNG; vector pictures ignore it.
  double scale = 1.0;
};

// Draws the picture and writes it. Returns what went wrong, for the user, or nothing.
// Needs a QGuiApplication (see EnsurePictureApplication).
std::optional<std::string> WritePicture(const PictureRequest& request, const DrawPicture& draw);

}  // namespace orvella::platform
