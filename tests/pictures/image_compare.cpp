/*
 * Compares a rendered picture with a stored PNG. CompareWithGolden loads the golden picture and
 * counts differing pixels through DifferingPixels. A count within the tolerance passes with an
 * empty message. Otherwise the actual picture is saved beside the golden and the message names
 * both files. With the update variable set, the golden is rewritten and nothing is compared.
 */
#include "image_compare.h"

#include <cstdlib>
#include <filesystem>

namespace orvella::test {

int DifferingPixels(const QImage& actual, const QImage& expected, int channelThreshold) {
  // The count uses the actual picture's area, so a 10x20 picture against any other size gives 200
  // and fails every tolerance below that.
  if (actual.size() != expected.size()) return actual.width() * actual.height();
  // Both copies are converted to ARGB32 so each scan line can be read as QRgb values whatever the
  // source formats were.
  const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
  const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = rowA[x], q = rowB[x];
      // Alpha is compared like the colour channels, and the threshold is inclusive: with 48, red
      // 100 against 148 still matches, 149 does not.
      const bool same = std::abs(qRed(p) - qRed(q)) <= channelThreshold &&
                        std::abs(qGreen(p) - qGreen(q)) <= channelThreshold &&
                        std::abs(qBlue(p) - qBlue(q)) <= channelThreshold &&
                        std::abs(qAlpha(p) - qAlpha(q)) <= channelThreshold;
      differing += same ? 0 : 1;
    }
  }
  return differing;
}

std::string CompareWithGolden(const QImage& actual, const std::string& goldenPath,
                              const Tolerance& tolerance) {
  const char* update = std::getenv("ORVELLA_UPDATE_GOLDEN");
  // Only the exact value "1" updates; any other value compares as usual.
  if (update != nullptr && std::string(update) == "1") {
    actual.save(QString::fromStdString(goldenPath), "PNG");
    return {};
  }
  const QImage golden(QString::fromStdString(goldenPath));
  // -1 marks a golden that could not be loaded, so a missing file fails even with a generous pixel
  // allowance.
  const int differing = golden.isNull() ? -1 : DifferingPixels(actual, golden, tolerance.channel);
  if (differing >= 0 && differing <= tolerance.differingPixels) return {};
  const std::filesystem::path path(goldenPath);
  // For "dir/button.png" this writes "dir/button.actual.png", replacing any earlier one.
  const std::string written =
      (path.parent_path() / (path.stem().string() + ".actual.png")).string();
  actual.save(QString::fromStdString(written), "PNG");
  const std::string what = differing < 0 ? "no golden picture at " + goldenPath
                                         : std::to_string(differing) + " pixels differ from " +
                                               goldenPath;
  return what + "; the actual picture is at " + written;
}

}  // namespace orvella::test
