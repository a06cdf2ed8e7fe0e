/*
 * WritePicture checks the request, opens a QSaveFile and lets the writer for the format set up its
 * Qt paint target and draw through DrawInto, then commits the file, or cancels it on any failure.
 * Each failure comes back as a message naming the target path.
 */
#include "platform/qt/picture_export.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/qt/qpainter_device.h"

namespace orvella::platform {
namespace {

using Failure = std::optional<std::string>;

// A PDF page whose points are the picture's logical pixels.
constexpr int kPdfResolution = 72;
// SVG and screen pictures at the desktop's logical resolution.
constexpr int kSvgResolution = 96;

QString PathText(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

std::string Describe(const QSaveFile& file) { return file.errorString().toStdString(); }

// The device lives only in this function, so its painter ends before the caller saves or commits;
// for SVG and PDF that end completes the output.
Failure DrawInto(QPaintDevice& target, const DrawPicture& draw) {
  QPainterDevice device(target);
  if (!device.IsActive()) return std::string("the picture cannot be drawn");
  draw(device);
  return std::nullopt;
}

Failure WritePng(const PictureRequest& request, const DrawPicture& draw, QSaveFile& file) {
  // Device pixels are the logical size times the scale, rounded: 800 by 600 at 1.5 gives 1200 by
  // 900.
  const int width = static_cast<int>(std::lround(request.size.width * request.scale));
  const int height = static_cast<int>(std::lround(request.size.height * request.scale));
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return std::string("not enough memory for a picture of that size");
  // With the ratio set, drawing still uses logical pixels.
  image.setDevicePixelRatio(request.scale);
  // The picture gets a white background rather than a transparent one.
  image.fill(Qt::white);
  if (Failure failure = DrawInto(image, draw)) return failure;
  if (!image.save(&file, "PNG")) return Describe(file);
  return std::nullopt;
}

Failure WriteSvg(const PictureRequest& request, const DrawPicture& draw, QSaveFile& file) {
  QSvgGenerator generator;
  generator.setOutputDevice(&file);
  generator.setSize(QSize(request.size.width, request.size.height));
  // Size and view box both in logical pixels make one SVG unit one pixel.
  generator.setViewBox(QRect(0, 0, request.size.width, request.size.height));
  generator.setResolution(kSvgResolution);
  generator.setTitle(QStringLiteral("Orvella plot"));
  return DrawInto(generator, draw);
}

Failure WritePdf(const PictureRequest& request, const DrawPicture& draw, QSaveFile& file) {
  QPdfWriter writer(&file);
  writer.setCreator(QStringLiteral("Orvella Math Toolkit"));
  writer.setResolution(kPdfResolution);
  // At 72 dots per inch one device unit is one point, so a page of width by height points holds
  // the picture at one logical pixel per point; ExactMatch keeps this custom size rather than a
  // nearby standard paper size.
  const QPageSize page(QSizeF(request.size.width, request.size.height), QPageSize::Point,
                       QString(), QPageSize::ExactMatch);
  writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  return DrawInto(writer, draw);
}

Failure Check(const PictureRequest& request) {
  const auto inRange = [](std::int32_t side) { return side >= 1 && side <= kMaxPictureSide; };
  if (!inRange(request.size.width) || !inRange(request.size.height)) {
    return std::string("the picture size must be 1 to 16384 pixels on either side");
  }
  // Written as a negated test so that a NaN scale is refused too.
  if (!(request.scale > 0.0) || request.scale > kMaxPictureScale) {
    return std::string("the scale must be above 0 and at most 8");
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureFormat> PictureFormatOf(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // "Plot.PNG" gives Png; a path without an extension gives nothing.
  if (extension == ".png") return PictureFormat::Png;
  if (extension == ".svg") return PictureFormat::Svg;
  if (extension == ".pdf") return PictureFormat::Pdf;
  return std::nullopt;
}

std::optional<std::string> WritePicture(const PictureRequest& request, const DrawPicture& draw) {
  if (Failure failure = Check(request)) return failure;
  const std::string target = request.path.string();
  // Written beside the target and renamed over it on commit: a failure leaves no trace.
  QSaveFile file(PathText(request.path));
  if (!file.open(QIODevice::WriteOnly)) return "cannot write " + target + ": " + Describe(file);
  Failure failure;
  switch (request.format) {
    case PictureFormat::Png: failure = WritePng(request, draw, file); break;
    case PictureFormat::Svg: failure = WriteSvg(request, draw, file); break;
    case PictureFormat::Pdf: failure = WritePdf(request, draw, file); break;
  }
  // Committing renames the finished file over the target; a failed commit is reported like a
  // drawing failure.
  if (!failure && !file.commit()) failure = Describe(file);
  if (failure) {
    // Discards the temporary file, leaving the target as it was.
    file.cancelWriting();
    return "cannot write " + target + ": " + *failure;
  }
  return std::nullopt;
}

}  // namespace orvella::platform
