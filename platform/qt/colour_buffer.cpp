/*
 * Keeps the logical positions contiguous around a movable gap: MoveGapTo shifts colours across it,
 * Grow widens it, Erase swallows colours into it and Insert writes new ones at its start, while
 * Slot maps each logical index past the gap.
 */
#include "platform/qt/colour_buffer.h"

#include <algorithm>

namespace orvella::platform {

void ColourBuffer::MoveGapTo(int position) {
  // With gapStart_ 4 and gapEnd_ 7, moving to 2 shifts slots 2 and 3 up to 5 and 6, leaving the
  // gap at [2, 5); moving to 6 instead pulls slots 7 and 8 down to 4 and 5, leaving [6, 9).
  if (position < gapStart_) {
    std::move_backward(data_.begin() + position, data_.begin() + gapStart_, data_.begin() + gapEnd_);
  } else if (position > gapStart_) {
    std::move(data_.begin() + gapEnd_, data_.begin() + gapEnd_ + (position - gapStart_),
              data_.begin() + gapStart_);
  }
  gapEnd_ += position - gapStart_;
  gapStart_ = position;
}

void ColourBuffer::Grow(int needed) {
  // With 1000 colours and no gap, needing 5 makes a gap of 125 slots; the added slots hold
  // kAutomaticColor until written.
  if (GapLength() >= needed) return;
  // The gap grows with the text, so a run of insertions costs amortised constant time.
  const int gap = std::max(needed, std::max(Size() / 8, 64));
  const int tail = static_cast<int>(data_.size()) - gapEnd_;
  data_.insert(data_.begin() + gapEnd_, static_cast<std::size_t>(gap - GapLength()), kAutomaticColor);
  // The colours after the gap keep their count, so the new gap end is found from the end of the
  // vector.
  gapEnd_ = static_cast<int>(data_.size()) - tail;
}

void ColourBuffer::Erase(int position, int count) {
  position = std::clamp(position, 0, Size());
  count = std::clamp(count, 0, Size() - position);
  MoveGapTo(position);
  // The count is already clamped, so widening the gap never passes the end.
  gapEnd_ += count;
}

void ColourBuffer::Insert(int position, int count, TextColor color) {
  if (count <= 0) return;
  MoveGapTo(std::clamp(position, 0, Size()));
  Grow(count);
  std::fill(data_.begin() + gapStart_, data_.begin() + gapStart_ + count, color);
  gapStart_ += count;
}

bool ColourBuffer::Fill(int from, int to, TextColor color) {
  from = std::clamp(from, 0, Size());
  to = std::clamp(to, from, Size());
  bool changed = false;
  for (int i = from; i < to; ++i) {
    TextColor& slot = data_[static_cast<std::size_t>(Slot(i))];
    changed = changed || slot != color;
    slot = color;
  }
  return changed;
}

}  // namespace orvella::platform
