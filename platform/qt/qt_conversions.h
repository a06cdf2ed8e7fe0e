// The two conversions every Qt-facing file needs: the core's UTF-8 texts and its colours,
// 0x00BBGGRR values, into Qt's types.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <string_view>

namespace orvella {

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQColor(std::int32_t bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

}  // namespace orvella
