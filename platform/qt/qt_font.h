// Qt fonts and colours from the records' descriptions.
#pragma once

#include <QColor>
#include <QFont>
#include <cstdint>

#include "platform/font_record.h"

namespace orvella::platform {

// 0x00BBGGRR, the records' colour form.
inline QColor ColourOf(std::int32_t bgr) {
  return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

// The face through DrawnFace, the size in pixels: a negative height is the character
// height, a positive one the cell height (ascent plus descent), 0 the default size.
QFont FontOf(const FontRecord& record);

}  // namespace orvella::platform
