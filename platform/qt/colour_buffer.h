// One colour per document position, in a gap buffer: the gap sits where the last edit was,
// so typing into a long worksheet moves only the colours between two edits, not every
// colour after the caret.
#pragma once

#include <vector>

#include "platform/text_editor.h"

namespace orvella::platform {

class ColourBuffer {
 public:
  int Size() const { return static_cast<int>(data_.size()) - GapLength(); }
  TextColor At(int index) const { return data_[static_cast<std::size_t>(Slot(index))]; }

  void Erase(int position, int count);
  void Insert(int position, int count, TextColor color);
  // Fills [from, to); true when a colour changed.
  bool Fill(int from, int to, TextColor color);

 private:
  int GapLength() const { return gapEnd_ - gapStart_; }
  int Slot(int index) const { return index < gapStart_ ? index : index + GapLength(); }
  void MoveGapTo(int position);
  void Grow(int needed);

  std::vector<TextColor> data_;
  int gapStart_ = 0;
  int gapEnd_ = 0;
};

}  // namespace orvella::platform
