// A font description in the 60-byte layout the project file stores: five int32, eight
// bytes of flags, then a zero-padded face name of at most 31 bytes. Drawing devices make
// their fonts from it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orvella {

struct FontRecord {
  std::int32_t height = 0;  // negative: character height in pixels
  std::int32_t width = 0;
  std::int32_t escapement = 0;
  std::int32_t orientation = 0;
  std::int32_t weight = 400;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strikeOut = 0;
  std::uint8_t charSet = 1;
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;
  std::array<char, 32> faceName{};

  std::string_view FaceName() const;
  // Longer names are cut to 31 bytes so the record keeps its terminating zero.
  void SetFaceName(std::string_view name);

  friend bool operator==(const FontRecord&, const FontRecord&) = default;
};
static_assert(sizeof(FontRecord) == 60);

// Pixel height of a font of `points` on a screen of `dpi` dots per inch, rounded half away
// from zero as the platform's fixed-point scaling does.
std::int32_t PointsToPixels(std::int32_t points, std::int32_t dpi);

}  // namespace orvella
