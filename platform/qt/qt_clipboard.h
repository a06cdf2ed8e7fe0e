// The clipboard of the desktop session. Pictures are drawn through a drawing device on a
// QImage (bitmap) or an SVG generator (vector); the device is made by the factory given, so
// the clipboard needs to know no renderer.
#pragma once

#include <QClipboard>
#include <functional>
#include <memory>

#include "platform/clipboard.h"

class QPaintDevice;

namespace orvella::platform {

// A drawing device painting on the target until it is destroyed.
using PaintDeviceFactory = std::function<std::unique_ptr<DrawDevice>(QPaintDevice& target)>;

class QtClipboard final : public Clipboard {
 public:
  // Without a factory SetPicture refuses (false) and leaves the clipboard as it was.
  explicit QtClipboard(PaintDeviceFactory factory = nullptr,
                       QClipboard::Mode mode = QClipboard::Clipboard);

  bool SetText(std::string_view text) override;
  std::optional<std::string> Text() const override;
  bool SetPicture(PictureKind kind, PixelSize size, const DrawPicture& draw) override;

 private:
  PaintDeviceFactory factory_;
  QClipboard::Mode mode_;
};

}  // namespace orvella::platform
