// A clipboard held in memory: what the calculator and the tests use. A picture is kept as
// the drawing calls that made it.
#pragma once

#include <optional>
#include <string>

#include "platform/clipboard.h"
#include "platform/fake/recording_device.h"

namespace orvella::platform {

struct ClipboardPicture {
  PictureKind kind = PictureKind::Bitmap;
  PixelSize size;
  RecordingDevice drawing;
};

class MemoryClipboard final : public Clipboard {
 public:
  bool SetText(std::string_view text) override;
  std::optional<std::string> Text() const override { return text_; }
  bool SetPicture(PictureKind kind, PixelSize size, const DrawPicture& draw) override;

  // A clipboard that another program holds open refuses to be taken.
  void SetAvailable(bool available) { available_ = available; }
  const std::optional<ClipboardPicture>& Picture() const { return picture_; }

 private:
  bool available_ = true;
  std::optional<std::string> text_;
  std::optional<ClipboardPicture> picture_;
};

}  // namespace orvella::platform
