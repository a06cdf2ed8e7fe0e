#include "platform/qt/qt_font.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/qt/font_faces.h"
#include "platform/qt/qt_conversions.h"

namespace orvella::platform {
namespace {

// The size a record of height 0 gets, as a common dialog font.
constexpr int kDefaultPixelSize = 13;
// Fonts larger than this are refused by some rasterisers; no plot needs them.
constexpr int kMaxPixelSize = 2000;

QFont::Weight WeightOf(std::int32_t weight) {
  // 0 means "the face's normal weight".
  if (weight <= 0) return QFont::Normal;
  return static_cast<QFont::Weight>(std::clamp(weight, 100, 900));
}

}  // namespace

QFont FontOf(const FontRecord& record) {
  const std::string_view face = DrawnFace(record.FaceName());
  QFont font(ToQt(face));
  font.setWeight(WeightOf(record.weight));
  font.setItalic(record.italic != 0);
  font.setUnderline(record.underline != 0);
  font.setStrikeOut(record.strikeOut != 0);
  // Unhinted outlines keep the widths those of the face's design on every machine.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  if (record.height == 0) {
    font.setPixelSize(kDefaultPixelSize);
  } else if (record.height < 0) {
    font.setPixelSize(std::clamp(-static_cast<std::int64_t>(record.height), std::int64_t{1},
                                 std::int64_t{kMaxPixelSize}));
  } else {
    // A cell height: the character height is what remains after the face's leading.
    const int cell = std::min(record.height, kMaxPixelSize);
    font.setPixelSize(cell);
    const QFontMetricsF metrics(font);
    const double ratio = metrics.height() > 0 ? cell / metrics.height() : 1.0;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(cell * ratio))));
  }
  return font;
}

}  // namespace orvella::platform
