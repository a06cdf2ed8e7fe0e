// The drawing operations the 2-D and 3-D plots use, and nothing more. One device draws on
// the screen, into a bitmap, an SVG or PDF picture or onto paper; the renderers never ask
// which. Colours are 0x00BBGGRR; positions are whole logical pixels.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/font_record.h"
#include "platform/pixel_geometry.h"

namespace orvella::platform {

// Dash patterns, numbered as the graph records store them.
enum class PenStyle : std::int32_t { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };

struct Pen {
  PenStyle style = PenStyle::Solid;
  std::int32_t colour = 0;
  // A width above 1 keeps the dash pattern, with flat line ends.
  std::int32_t width = 1;

  friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
  // A hollow brush leaves a polygon's inside as it is.
  bool hollow = true;
  std::int32_t colour = 0;

  static Brush Hollow() { return Brush{}; }
  static Brush Solid(std::int32_t colour) { return Brush{false, colour}; }
  friend bool operator==(const Brush&, const Brush&) = default;
};

class DrawDevice {
 public:
  virtual ~DrawDevice() = default;

  virtual void SetPen(const Pen& pen) = 0;
  virtual void SetBrush(const Brush& brush) = 0;
  virtual void SetFont(const FontRecord& font) = 0;
  virtual void SetTextColour(std::int32_t colour) = 0;

  // Fills with `colour` regardless of the current pen and brush.
  virtual void FillRect(const PixelRect& rect, std::int32_t colour) = 0;
  virtual void Line(PixelPoint from, PixelPoint to) = 0;
  // Connected segments in the current pen; fewer than two points draw nothing.
  virtual void Polyline(std::span<const PixelPoint> points) = 0;
  // A closed polygon: inside with the current brush, outline with the current pen.
  virtual void Polygon(std::span<const PixelPoint> points) = 0;
  // Text in the current font and text colour, its top-left corner at `topLeft`, on a
  // transparent background. Texts are UTF-8.
  virtual void Text(PixelPoint topLeft, std::string_view text) = 0;
  virtual PixelSize TextExtent(std::string_view text) = 0;
  // Inverts the pixels of `rect` (selection marks); drawing it twice restores them.
  // Vector media, which cannot invert, ignore it.
  virtual void InvertRect(const PixelRect& rect) = 0;

  virtual void SetClip(const PixelRect& rect) = 0;
  virtual void ClearClip() = 0;
};

}  // namespace orvella::platform
