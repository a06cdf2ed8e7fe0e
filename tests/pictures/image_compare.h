// Pictures compared with a tolerance: a pixel differs when one of its channels differs by
// more than a threshold, and two pictures match when few enough pixels differ. Font
// rasterising and antialiasing vary a little between library versions; geometry errors
// change far more pixels than that.
#pragma once

#include <QImage>
#include <QString>
#include <string>

namespace orvella::test {

struct Tolerance {
  int channel = 48;         // largest difference of a channel that still counts as equal
  int differingPixels = 0;  // how many pixels may differ
};

// The number of pixels that differ beyond the channel threshold; pictures of different
// sizes differ everywhere.
int DifferingPixels(const QImage& actual, const QImage& expected, int channelThreshold);

// Compares `actual` with the PNG at `goldenPath`. On a mismatch (or a missing golden) the
// actual picture is written beside it as NAME.actual.png, and the message says where;
// empty when they match. With ORVELLA_UPDATE_GOLDEN=1 set the golden is (re)written.
std::string CompareWithGolden(const QImage& actual, const std::string& goldenPath,
                              const Tolerance& tolerance);

}  // namespace orvella::test
