/*
 * Keeps text or a picture but never both: each successful set clears the other kind first, and an
 * unavailable clipboard returns false and changes nothing.
 */
#include "platform/fake/memory_clipboard.h"

namespace orvella::platform {

bool MemoryClipboard::SetText(std::string_view text) {
  if (!available_) return false;
  picture_.reset();
  text_ = std::string(text);
  return true;
}

bool MemoryClipboard::SetPicture(PictureKind kind, PixelSize size, const DrawPicture& draw) {
  if (!available_) return false;
  text_.reset();
  picture_.emplace();
  picture_->kind = kind;
  picture_->size = size;
  draw(picture_->drawing);
  return true;
}

}  // namespace orvella::platform
