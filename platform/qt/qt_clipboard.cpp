/*
 * QtClipboard passes text to and from the session clipboard in its mode; SetPicture always puts a
 * bitmap on the clipboard and, for a vector picture, SVG data beside it, each drawn through a
 * device from the factory.
 */
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_conversions.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QScreen>
#include <QSvgGenerator>

namespace orvella::platform {
namespace {

// Pictures beyond this many pixels a side are refused rather than allocated.
constexpr int kMaxPictureSide = 16384;

qreal ScreenRatio() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, pictures get one pixel per logical pixel.
  return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

}  // namespace

QtClipboard::QtClipboard(PaintDeviceFactory factory, QClipboard::Mode mode)
    : factory_(std::move(factory)), mode_(mode) {}

bool QtClipboard::SetText(std::string_view text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // A missing clipboard is reported as false.
  if (clipboard == nullptr) return false;
  clipboard->setText(ToQt(text), mode_);
  return true;
}

std::optional<std::string> QtClipboard::Text() const {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard != nullptr ? clipboard->mimeData(mode_) : nullptr;
  if (data == nullptr || !data->hasText()) return std::nullopt;
  return data->text().toStdString();
}

bool QtClipboard::SetPicture(PictureKind kind, PixelSize size, const DrawPicture& draw) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr || factory_ == nullptr || !draw) return false;
  if (size.width <= 0 || size.height <= 0 || size.width > kMaxPictureSide ||
      size.height > kMaxPictureSide) {
    return false;
  }
  const qreal ratio = ScreenRatio();
  // At a screen ratio of 2, a 400 by 300 picture gets 800 by 600 pixels, still drawn in logical
  // pixels.
  QImage image(QSize(size.width, size.height) * ratio, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return false;
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  {
    // The device is destroyed at the end of this scope, ending its painting before the image is
    // used.
    std::unique_ptr<DrawDevice> device = factory_(image);
    draw(*device);
  }
  // setMimeData hands this object to the clipboard, which owns it from then on.
  auto* data = new QMimeData;
  data->setImageData(image);
  if (kind == PictureKind::Vector) {
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(size.width, size.height));
    generator.setViewBox(QRect(0, 0, size.width, size.height));
    {
      std::unique_ptr<DrawDevice> device = factory_(generator);
      draw(*device);
    }
    // The device's scope has closed, so the buffer holds the finished SVG.
    data->setData("image/svg+xml", svg.data());
  }
  clipboard->setMimeData(data, mode_);
  return true;
}

}  // namespace orvella::platform
