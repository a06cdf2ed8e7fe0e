/*
 * Reads and writes the zero-padded face name, and converts point sizes to pixels.
 */
#include "platform/font_record.h"

#include <algorithm>
#include <cstring>

namespace orvella {

std::string_view FontRecord::FaceName() const {
  return std::string_view(faceName.data(), strnlen(faceName.data(), faceName.size()));
}

void FontRecord::SetFaceName(std::string_view name) {
  faceName.fill('\0');
  const std::size_t length = std::min(name.size(), faceName.size() - 1);
  std::memcpy(faceName.data(), name.data(), length);
}

std::int32_t PointsToPixels(std::int32_t points, std::int32_t dpi) {
  const std::int64_t product = static_cast<std::int64_t>(points) * dpi;
  const std::int64_t half = product >= 0 ? 36 : -36;
  // 9 points at 100 dpi gives 900; adding 36 gives 936, and 936/72 = 13, which is 12.5 rounded
  // away from zero.
  return static_cast<std::int32_t>((product + half) / 72);
}

}  // namespace orvella
