/*
 * Records each drawing call as a DrawCall stamped with the pen, brush, font and text colour
 * current at that moment, so tests can query calls by kind or read the drawn texts in order; the
 * state setters add no record.
 */
#include "platform/fake/recording_device.h"

#include <algorithm>

namespace orvella::platform {

// The returned reference into calls_ is valid only until the next call is recorded, since
// emplace_back may reallocate.
DrawCall& RecordingDevice::Record(DrawOp op) {
  DrawCall& call = calls_.emplace_back();
  call.op = op;
  call.pen = pen_;
  call.brush = brush_;
  call.font = font_;
  call.colour = textColour_;
  return call;
}

void RecordingDevice::FillRect(const PixelRect& rect, std::int32_t colour) {
  DrawCall& call = Record(DrawOp::FillRect);
  call.rect = rect;
  // Replaces the text colour that Record copied, so a FillRect's colour is its fill.
  call.colour = colour;
}

void RecordingDevice::Line(PixelPoint from, PixelPoint to) {
  Record(DrawOp::Line).points = {from, to};
}

void RecordingDevice::Polyline(std::span<const PixelPoint> points) {
  // Fewer than two points leave no record at all, as nothing is drawn.
  if (points.size() < 2) return;
  Record(DrawOp::Polyline).points.assign(points.begin(), points.end());
}

void RecordingDevice::Polygon(std::span<const PixelPoint> points) {
  Record(DrawOp::Polygon).points.assign(points.begin(), points.end());
}

void RecordingDevice::Text(PixelPoint topLeft, std::string_view text) {
  DrawCall& call = Record(DrawOp::Text);
  call.points = {topLeft};
  call.text = std::string(text);
}

PixelSize RecordingDevice::TextExtent(std::string_view text) {
  // Counts bytes, not characters: "abc" measures 18 by 13, and a multi-byte UTF-8 character counts
  // once per byte.
  return {static_cast<std::int32_t>(text.size()) * kCharWidth, kTextHeight};
}

void RecordingDevice::InvertRect(const PixelRect& rect) { Record(DrawOp::InvertRect).rect = rect; }

void RecordingDevice::SetClip(const PixelRect& rect) { Record(DrawOp::SetClip).rect = rect; }

void RecordingDevice::ClearClip() { Record(DrawOp::ClearClip); }

std::vector<DrawCall> RecordingDevice::Of(DrawOp op) const {
  std::vector<DrawCall> selected;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(selected),
               [op](const DrawCall& call) { return call.op == op; });
  return selected;
}

std::size_t RecordingDevice::Count(DrawOp op) const {
  return static_cast<std::size_t>(std::count_if(
      calls_.begin(), calls_.end(), [op](const DrawCall& call) { return call.op == op; }));
}

std::vector<std::string> RecordingDevice::Texts() const {
  std::vector<std::string> texts;
  for (const DrawCall& call : calls_)
    if (call.op == DrawOp::Text) texts.push_back(call.text);
  return texts;
}

}  // namespace orvella::platform
