// A function plot laid out in a fixed window on the recording device, with an engine of
// its own: 400 x 400 pixels for the range [-10, 10] on both axes, 20 pixels a unit.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/bound_variables.h"
#include "engine/calc_engine.h"
#include "engine/locale_chars.h"
#include "graphing/plot2d.h"
#include "platform/fake/recording_device.h"

namespace orvella::test {

class PlotFixture : public ::testing::Test {
 protected:
  static constexpr PixelRect kWindow{0, 0, 400, 400};

  PlotFixture() : convention_(kUsConvention) {
    ResetBoundVariables();
    plot_.SetEngine(&engine_);
    plot_.viewportPercent = 100;
    plot_.SetWindowRect(kWindow, device_);
  }

  CGraph2D& Add(const std::string& expr1, GraphType2D type = GraphType2D::kRectangular,
                const std::string& expr2 = "", double domainMin = -10.0, double domainMax = 10.0) {
    auto graph = std::make_unique<CGraph2D>();
    graph->Set(expr1, expr2, type, domainMin, domainMax);
    return plot_.Graph(plot_.AddOrReplace(std::move(graph)));
  }

  // Draws the plot afresh on a cleared recording.
  bool Draw() {
    device_.Clear();
    return plot_.Draw(device_);
  }

  ScopedConvention convention_;
  CCalcEngine engine_;
  CPlot2D plot_;
  platform::RecordingDevice device_;
};

}  // namespace orvella::test
