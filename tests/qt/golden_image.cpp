/*
 * Decides whether a rendered picture matches its golden PNG. Both pictures are first converted to
 * RGB32, so the source format and alpha never count. A pixel differs when any of red, green or
 * blue is off by more than the channel threshold, and the test fails when more pixels than allowed
 * differ. Setting ORVELLA_UPDATE_GOLDEN replaces the comparison with writing the golden file. A
 * failing comparison writes the actual picture, and a passing one deletes any left from before.
 */
#include "golden_image.h"

#include <QColor>
#include <QFile>
#include <QString>
#include <cstdlib>

namespace orvella::test {
namespace {

// ORVELLA_GOLDEN_DIR is a string macro. Name "frame_axes" with ".png" gives DIR/frame_axes.png.
QString GoldenPath(const std::string& name, const char* suffix) {
  return QString::fromStdString(std::string(ORVELLA_GOLDEN_DIR) + "/" + name + suffix);
}

// With threshold 48, red values 200 and 150 differ by 50, so the pixel counts as differing.
bool Differs(QRgb a, QRgb b, int threshold) {
  return std::abs(qRed(a) - qRed(b)) > threshold || std::abs(qGreen(a) - qGreen(b)) > threshold ||
         std::abs(qBlue(a) - qBlue(b)) > threshold;
}

}  // namespace

// Loops over the first picture's size, so the second must be at least as large. MatchesGolden
// compares sizes before calling.
int DifferingPixels(const QImage& a, const QImage& b, int channel) {
  const QImage first = a.convertToFormat(QImage::Format_RGB32);
  const QImage second = b.convertToFormat(QImage::Format_RGB32);
  int differing = 0;
  for (int y = 0; y < first.height(); ++y) {
    for (int x = 0; x < first.width(); ++x) {
      differing += Differs(first.pixel(x, y), second.pixel(x, y), channel) ? 1 : 0;
    }
  }
  return differing;
}

::testing::AssertionResult MatchesGolden(const QImage& rendered, const std::string& name,
                                         GoldenTolerance tolerance) {
  const QImage actual = rendered.convertToFormat(QImage::Format_RGB32);
  const QString goldenPath = GoldenPath(name, ".png");
  const QString actualPath = GoldenPath(name, ".actual.png");
  // Only presence is tested, so any value, even an empty one, switches to writing.
  if (std::getenv("ORVELLA_UPDATE_GOLDEN") != nullptr) {
    actual.save(goldenPath);
    return ::testing::AssertionSuccess() << "written " << goldenPath.toStdString();
  }
  // A missing or unreadable file gives a null image, caught below.
  const QImage golden = QImage(goldenPath).convertToFormat(QImage::Format_RGB32);
  const auto failure = [&](const std::string& what) {
    actual.save(actualPath);
    return ::testing::AssertionFailure() << what << "; the actual picture is "
                                         << actualPath.toStdString() << ", the expected one "
                                         << goldenPath.toStdString();
  };
  if (golden.isNull()) return failure("no golden picture");
  if (golden.size() != actual.size()) return failure("the sizes differ");
  const int differing = DifferingPixels(actual, golden, tolerance.channel);
  if (differing > tolerance.differingPixels) {
    return failure(std::to_string(differing) + " pixels differ (at most " +
                   std::to_string(tolerance.differingPixels) + " may)");
  }
  // Removes any actual picture left by an earlier failure.
  QFile::remove(actualPath);
  return ::testing::AssertionSuccess();
}

}  // namespace orvella::test
