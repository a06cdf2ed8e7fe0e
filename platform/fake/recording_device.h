// A drawing device that keeps every call instead of drawing, for tests of the renderers'
// geometry. Text is measured with fixed metrics so the label rules are predictable.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/draw_device.h"

namespace orvella::platform {

enum class DrawOp { FillRect, Line, Polyline, Polygon, Text, InvertRect, SetClip, ClearClip };

// One drawing call with the device state it was made in.
struct DrawCall {
  DrawOp op = DrawOp::FillRect;
  std::vector<PixelPoint> points;  // Line: from and to; Polyline, Polygon: the vertices;
                                   // Text: the top-left corner
  PixelRect rect;                  // FillRect, InvertRect, SetClip
  std::int32_t colour = 0;         // FillRect: the fill; Text: the text colour
  std::string text;
  Pen pen;
  Brush brush;
  FontRecord font;
};

class RecordingDevice final : public DrawDevice {
 public:
  // Every character is this wide and every text this high.
  static constexpr std::int32_t kCharWidth = 6;
  static constexpr std::int32_t kTextHeight = 13;

  void SetPen(const Pen& pen) override { pen_ = pen; }
  void SetBrush(const Brush& brush) override { brush_ = brush; }
  void SetFont(const FontRecord& font) override { font_ = font; }
  void SetTextColour(std::int32_t colour) override { textColour_ = colour; }

  void FillRect(const PixelRect& rect, std::int32_t colour) override;
  void Line(PixelPoint from, PixelPoint to) override;
  void Polyline(std::span<const PixelPoint> points) override;
  void Polygon(std::span<const PixelPoint> points) override;
  void Text(PixelPoint topLeft, std::string_view text) override;
  PixelSize TextExtent(std::string_view text) override;
  void InvertRect(const PixelRect& rect) override;
  void SetClip(const PixelRect& rect) override;
  void ClearClip() override;

  const std::vector<DrawCall>& Calls() const { return calls_; }
  // The calls of one kind, in order.
  std::vector<DrawCall> Of(DrawOp op) const;
  std::size_t Count(DrawOp op) const;
  // The texts drawn, in order.
  std::vector<std::string> Texts() const;
  void Clear() { calls_.clear(); }

 private:
  DrawCall& Record(DrawOp op);

  std::vector<DrawCall> calls_;
  Pen pen_;
  Brush brush_;
  FontRecord font_;
  std::int32_t textColour_ = 0;
};

}  // namespace orvella::platform
