/*
 * Draws the bounding box and the three axes of a projected surface on one device. DrawSurfaceAxes
 * sets font, text colour and pen, then AxesPainter draws the box faces that pass the facing test,
 * and then the axes. DrawAxes picks the origin corner from the projected box corners and calls
 * SetUpAxis for all three axes. It then draws x, y and z, each of which writes its start and end
 * back into its Axis3D record. World points are made relative to the box centre before projection,
 * as the mesh is.
 */
#include "graphing/surface_axes.h"

#include <algorithm>
#include <cmath>

#include "engine/text_util.h"
#include "graphing/plot3d.h"
#include "graphing/surface_projection.h"

namespace orvella {

namespace {

// Probe steps only compare projected positions, so only their direction matters.
constexpr double kProbe = 10.0;           // length of the step that finds an axis's sides
constexpr double kTickShare = 0.01;       // tick length, as a share of the axis's span
constexpr double kCrossing = 1e-6;        // a tick this close to the other axes is theirs
constexpr std::int32_t kZLabelGap = 2;    // pixels between a z value and its tick
constexpr std::int32_t kZLetterGap = 8;   // pixels between the letter z and its value
// A tick count read from a damaged file must neither divide by zero nor draw for ever.
constexpr std::int32_t kMinTicks = 2;
constexpr std::int32_t kMaxTicks = 100;

double& Component(Point3& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }
double Component(const Point3& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

Point3 Moved(Point3 p, int axis, double by) {
  Component(p, axis) += by;
  return p;
}

// The world corner of the box that BoxCorners puts at `index`.
Point3 WorldCorner(const CSurface3D& s, int index) {
  // index % 4 walks the floor: 0 (xMax, yMin), 1 (xMax, yMax), 2 (xMin, yMax), 3 (xMin, yMin).
  // Indices 0-3 lie at zMin and 4-7 at zMax, so index 6 is (xMin, yMax, zMax).
  const int bottom = index % 4;
  return {bottom <= 1 ? s.XMax() : s.XMin(), bottom == 1 || bottom == 2 ? s.YMax() : s.YMin(),
          index < 4 ? s.ZMin() : s.ZMax()};
}

Axis3D& AxisRecord(CSurface3D& s, int axis) {
  return axis == 0 ? s.xAxis : axis == 1 ? s.yAxis : s.zAxis;
}

platform::Pen AxisPen(const CPlotLabel& label) {
  platform::Pen pen;
  // A style outside the solid..dash-dot-dot range falls back to solid, a negative colour to black,
  // and a width below 1 to 1.
  pen.style = label.Style() >= kPenSolid && label.Style() <= kPenDashDotDot
                  ? static_cast<platform::PenStyle>(label.Style())
                  : platform::PenStyle::Solid;
  pen.colour = label.Colour() < 0 ? kColourBlack : label.Colour();
  pen.width = std::max(label.Width(), 1);
  return pen;
}

class AxesPainter {
 public:
  AxesPainter(CSurface3D& s, const CPlot3D& plot, platform::DrawDevice& device)
      : s_(s), plot_(plot), device_(device),
        centre_{s.XCentre(), s.YCentre(), s.ZCentre()},
        framed_(plot.axisType == AxisType3D::kFramed) {}

  void DrawBox();
  void DrawAxes();

 private:
  ProjectedPoint At(const Point3& world) const {
    return ProjectPoint(s_, {world.x - centre_.x, world.y - centre_.y, world.z - centre_.z});
  }
  void LineBetween(const Point3& a, const Point3& b);
  void TextAt(PixelPoint topLeft, const std::string& text);
  double OtherEnd(int axis, double end) const;
  void SetUpAxis(int axis);
  bool LeftOutAtCrossing(double v, int axis) const;
  void DrawFloorAxis(int axis, int across, const char* letter);
  void DrawZAxis();

  CSurface3D& s_;
  const CPlot3D& plot_;
  platform::DrawDevice& device_;
  Point3 centre_;
  bool framed_;
  Point3 origin_;  // the corner the axes start from
};

void AxesPainter::LineBetween(const Point3& a, const Point3& b) {
  const ProjectedPoint pa = At(a);
  const ProjectedPoint pb = At(b);
  if (pa.visible && pb.visible) device_.Line(pa.pixel, pb.pixel);
}

void AxesPainter::TextAt(PixelPoint topLeft, const std::string& text) {
  device_.Text(topLeft, text);
}

// The max is returned only when `end` equals the record's min exactly; any other value gives the
// min.
double AxesPainter::OtherEnd(int axis, double end) const {
  const Axis3D& record = AxisRecord(s_, axis);
  return end == record.min ? record.max : record.min;
}

void AxesPainter::SetUpAxis(int axis) {
  Axis3D& record = AxisRecord(s_, axis);
  // Ticks fall on both min and max. For example, min -3, max 3 and 7 ticks give span 6, step 1 and
  // tick length 0.06.
  const std::int32_t ticks = std::clamp(record.tickCount, kMinTicks, kMaxTicks);
  record.span = record.max - record.min;
  record.tickStep = record.span / (ticks - 1);
  record.tickLength = record.span * kTickShare;
}

bool AxesPainter::LeftOutAtCrossing(double v, int axis) const {
  if (!plot_.showTicks) return false;
  // The y and z axes are tested, never x, so the x axis keeps the tick shared at the crossing.
  // Nothing is left out while ticks are hidden.
  const double crossing = framed_ ? Component(origin_, axis) : 0.0;
  return std::fabs(v - crossing) < kCrossing;
}

void AxesPainter::DrawBox() {
  device_.SetBrush(platform::Brush::Hollow());
  const ViewAngles view = ViewAngles::Of(s_);
  // The eye position in the surface's centred coordinates, from distance mu and angles theta and
  // phi.
  const Point3 eye{view.mu * view.sinPhi * view.cosTheta, view.mu * view.sinPhi * view.sinTheta,
                   view.mu * view.cosPhi};
  for (const auto& face : s_.faces) {
    const Point3 v0{face[0].x, face[0].y, face[0].z};
    const Point3 v1{face[1].x, face[1].y, face[1].z};
    const Point3 v2{face[2].x, face[2].y, face[2].z};
    const Point3 a{v2.x - v1.x, v2.y - v1.y, v2.z - v1.z};
    const Point3 b{v0.x - v1.x, v0.y - v1.y, v0.z - v1.z};
    // Normal = (v2 - v1) x (v0 - v1). A face whose normal points away from the eye has a negative
    // dot product and is skipped.
    const Point3 normal{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    const double facing = normal.x * (eye.x - v0.x) + normal.y * (eye.y - v0.y) +
                          normal.z * (eye.z - v0.z);
    if (facing < 0.0) continue;
    PixelPoint points[4];
    bool visible = true;
    for (int k = 0; k < 4; ++k) {
      // Face vertices are already centred, so they go to ProjectPoint without At. A face is drawn
      // only when all four corners project visibly.
      const ProjectedPoint p = ProjectPoint(s_, {face[k].x, face[k].y, face[k].z});
      visible = visible && p.visible;
      points[k] = p.pixel;
    }
    if (visible) device_.Polygon(points);
  }
}

// The x axis (across = y) or the y axis (across = x): along an edge of the floor or top of
// the box from the origin corner, or through the origin for Normal axes.
void AxesPainter::DrawFloorAxis(int axis, int across, const char* letter) {
  Axis3D& record = AxisRecord(s_, axis);
  const double acrossTick = AxisRecord(s_, across).tickLength;
  Point3 start = origin_;
  Point3 end = origin_;
  Component(end, axis) = OtherEnd(axis, Component(origin_, axis));
  // Start always holds the smaller value along the axis, whichever end the origin corner was.
  if (Component(end, axis) < Component(start, axis)) std::swap(start, end);
  const ProjectedPoint s = At(start);
  // Labels go on the side where stepping across moves up the screen: if +across moves down (larger
  // py), the offset is negative.
  const double off = At(Moved(start, across, kProbe)).py > s.py ? -acrossTick : acrossTick;
  // When the label side lies to the left on the screen, text is right-aligned so it extends away
  // from the axis.
  const bool rightAligned = At(Moved(start, across, off < 0 ? -kProbe : kProbe)).px < s.px;
  // For Normal axes the line moves through the origin, zero in the other two coordinates. The
  // label side was already chosen at the box corner.
  if (!framed_) {
    for (int other = 0; other < 3; ++other) {
      if (other != axis) Component(start, other) = Component(end, other) = 0.0;
    }
  }
  record.start = start;
  record.end = end;
  LineBetween(start, end);
  const std::int32_t ticks = std::clamp(record.tickCount, kMinTicks, kMaxTicks);
  // The letter goes at the middle tick when framed (7 ticks give tick 3), else at the last tick.
  const std::int32_t letterTick = framed_ ? ticks / 2 : ticks - 1;
  for (std::int32_t i = 0; i < ticks; ++i) {
    const double v = record.min + i * record.tickStep;
    if (axis == 1 && LeftOutAtCrossing(v, axis)) continue;
    Point3 tick = start;
    Component(tick, axis) = v;
    if (plot_.showTicks) {
      LineBetween(Moved(tick, across, -acrossTick), Moved(tick, across, acrossTick));
    }
    const ProjectedPoint anchor = At(Moved(tick, across, off));
    if (!anchor.visible) continue;
    // With Normal axes the letter takes the place of the number at that tick. When framed, both
    // are shown, and the letter drops one text height below the number when numbers are shown.
    const bool withLetter = plot_.showAxisLabels && i == letterTick;
    if (withLetter) {
      const PixelSize size = device_.TextExtent(letter);
      PixelPoint at = anchor.pixel;
      if (rightAligned) at.x -= size.width;
      if (framed_ && plot_.showTickLabels) at.y += size.height;
      TextAt(at, letter);
    }
    if (plot_.showTickLabels && !(withLetter && !framed_)) {
      const std::string text = TickText(v);
      PixelPoint at = anchor.pixel;
      if (rightAligned) at.x -= device_.TextExtent(text).width;
      TextAt(at, text);
    }
  }
}

void AxesPainter::DrawZAxis() {
  Axis3D& record = s_.zAxis;
  const double tlY = s_.yAxis.tickLength;
  Point3 alongX = origin_;
  alongX.x = OtherEnd(0, origin_.x);
  Point3 alongY = origin_;
  alongY.y = OtherEnd(1, origin_.y);
  // The z axis stands at whichever far end of the two floor edges from the origin projects further
  // left.
  Point3 start = At(alongX).px < At(alongY).px ? alongX : alongY;
  Point3 end = start;
  end.z = OtherEnd(2, start.z);
  if (end.z < start.z) std::swap(start, end);
  // Tick marks and label anchors are offset along y, using the y axis's tick length. If +y moves
  // right or stays level on the screen, labels go towards -y.
  const double off = At(Moved(start, 1, kProbe)).px >= At(start).px ? -tlY : tlY;
  if (!framed_) start.x = start.y = end.x = end.y = 0.0;
  record.start = start;
  record.end = end;
  LineBetween(start, end);
  const std::int32_t ticks = std::clamp(record.tickCount, kMinTicks, kMaxTicks);
  const std::int32_t letterTick = framed_ ? ticks / 2 : ticks - 1;
  for (std::int32_t i = 0; i < ticks; ++i) {
    const double v = record.min + i * record.tickStep;
    if (LeftOutAtCrossing(v, 2)) continue;
    Point3 tick = start;
    tick.z = v;
    if (plot_.showTicks) LineBetween(Moved(tick, 1, -tlY), Moved(tick, 1, tlY));
    const ProjectedPoint anchor = At(Moved(tick, 1, off));
    if (!anchor.visible) continue;
    const std::string text = TickText(v);
    const std::int32_t numberWidth = device_.TextExtent(text).width;
    const bool withLetter = plot_.showAxisLabels && i == letterTick;
    if (withLetter) {
      const std::int32_t letterWidth = device_.TextExtent("z").width;
      const std::int32_t beside = plot_.showTickLabels ? numberWidth : 0;
      // When framed, the letter sits left of the number (when shown) with an 8-pixel gap;
      // otherwise it stands alone 2 pixels left of the anchor.
      const std::int32_t shift =
          framed_ ? beside + letterWidth + kZLetterGap : letterWidth + kZLabelGap;
      TextAt({anchor.pixel.x - shift, anchor.pixel.y}, "z");
    }
    if (plot_.showTickLabels && !(withLetter && !framed_)) {
      // Numbers are right-aligned to the anchor, 2 pixels clear of the tick.
      TextAt({anchor.pixel.x - numberWidth - kZLabelGap, anchor.pixel.y}, text);
    }
  }
}

void AxesPainter::DrawAxes() {
  // The bottom corners when the floor lies below the top on the screen, else the top ones;
  // of those, the one nearest the eye.
  const int first = s_.corners[0].py < s_.corners[4].py ? 0 : 4;
  int nearest = first;
  // Strict < keeps the earlier corner on a depth tie.
  for (int k = first + 1; k < first + 4; ++k) {
    if (s_.corners[k].depth < s_.corners[nearest].depth) nearest = k;
  }
  origin_ = WorldCorner(s_, nearest);
  // All three must be set up before any axis is drawn: each floor axis reads the other's tick
  // length, and z reads y's.
  for (int axis = 0; axis < 3; ++axis) SetUpAxis(axis);
  DrawFloorAxis(0, 1, "x");
  DrawFloorAxis(1, 0, "y");
  DrawZAxis();
}

}  // namespace

std::string TickText(double value) {
  std::string text = PrintFixed(value, 1);
  // A tick at zero reached by adding steps may be a tiny negative number.
  if (text == "-0.0") text = "0.0";
  return text;
}

void DrawSurfaceAxes(CSurface3D& surface, const CPlot3D& plot, platform::DrawDevice& device) {
  device.SetFont(plot.axisLabel.font);
  // A negative text colour falls back to black. The pen and font stay selected for the box and
  // every axis line and label.
  device.SetTextColour(plot.axisLabel.textColour < 0 ? kColourBlack : plot.axisLabel.textColour);
  device.SetPen(AxisPen(plot.axisLabel));
  AxesPainter painter(surface, plot, device);
  if (plot.boxed) painter.DrawBox();
  // The box is still drawn when the axis type is None; only the axes are skipped.
  if (plot.axisType == AxisType3D::kNone) return;
  painter.DrawAxes();
}

}  // namespace orvella
