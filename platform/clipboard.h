// The system clipboard: plain text for the grid and the worksheet, pictures of the plots.
// The desktop program puts it on the system's clipboard; tests and the calculator keep it
// in memory.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/draw_device.h"

namespace orvella::platform {

// A bitmap of the picture's pixels, or a vector picture (SVG) that scales without loss.
enum class PictureKind { Bitmap, Vector };

using DrawPicture = std::function<void(DrawDevice& device)>;

class Clipboard {
 public:
  virtual ~Clipboard() = default;

  // False when the clipboard cannot be taken; it is then left as it was.
  virtual bool SetText(std::string_view text) = 0;
  // The clipboard's text, or nothing when it holds none.
  virtual std::optional<std::string> Text() const = 0;
  // Makes a picture of `size` logical pixels, has `draw` draw it, and puts it on the
  // clipboard in place of what was there. False when the clipboard cannot be taken.
  virtual bool SetPicture(PictureKind kind, PixelSize size, const DrawPicture& draw) = 0;
};

}  // namespace orvella::platform
