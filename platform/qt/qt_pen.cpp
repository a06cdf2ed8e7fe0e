/*
 * Turns a drawing-device pen into a QPen. The colour goes through ColourOf, the width is at least
 * one pixel and joins are round. The four dashed styles get a dash pattern with flat caps; every
 * other style gets a solid line with round caps.
 */
#include "platform/qt/qt_pen.h"

#include <QVector>
#include <algorithm>

#include "platform/qt/qt_font.h"

namespace orvella::platform {
namespace {

// In units of the pen width: long dashes, dots, and dashes with one or two dots between.
const QVector<qreal>& DashPattern(PenStyle style) {
  // Qt reads each pair as a dash, then a gap, both multiplied by the pen width: kDash on a 3-pixel
  // pen draws 9 pixels and leaves 9.
  static const QVector<qreal> kDash{6, 3};
  static const QVector<qreal> kDot{1, 2};
  static const QVector<qreal> kDashDot{6, 3, 1, 3};
  static const QVector<qreal> kDashDotDot{6, 3, 1, 3, 1, 3};
  switch (style) {
    case PenStyle::Dash: return kDash;
    case PenStyle::Dot: return kDot;
    case PenStyle::DashDot: return kDashDot;
    default: return kDashDotDot;
  }
}

// A style counts as dashed when its value lies from Dash to DashDotDot; DashPattern is only asked
// about these.
bool IsDashed(PenStyle style) { return style >= PenStyle::Dash && style <= PenStyle::DashDotDot; }

}  // namespace

QPen QtPen(const Pen& pen) {
  QPen qtPen(ColourOf(pen.colour));
  // A width of 0 or less becomes 1.
  qtPen.setWidth(std::max(1, pen.width));
  qtPen.setJoinStyle(Qt::RoundJoin);
  if (IsDashed(pen.style)) {
    qtPen.setDashPattern(DashPattern(pen.style));
    qtPen.setCapStyle(Qt::FlatCap);
  } else {
    qtPen.setStyle(Qt::SolidLine);
    qtPen.setCapStyle(Qt::RoundCap);
  }
  return qtPen;
}

}  // namespace orvella::platform
