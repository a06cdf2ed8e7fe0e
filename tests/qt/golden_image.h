// Comparing a rendered picture with a golden one in tests/data/golden. Small differences
// of antialiasing and font rasterisation between machines are tolerated: a pixel differs
// only when a channel is off by more than a threshold, and a few such pixels may differ.
// On a failure the actual picture is written beside the golden one as NAME.actual.png.
// ORVELLA_UPDATE_GOLDEN=1 writes the golden pictures instead (look at each before
// committing it).
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <string>

namespace orvella::test {

struct GoldenTolerance {
  int channel = 48;             // per channel, of 255
  int differingPixels = 250;
};

// The pixels of two pictures of one size that differ beyond `channel` in some channel.
int DifferingPixels(const QImage& a, const QImage& b, int channel);

::testing::AssertionResult MatchesGolden(const QImage& actual, const std::string& name,
                                         GoldenTolerance tolerance = {});

}  // namespace orvella::test
