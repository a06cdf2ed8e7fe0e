// A 3-D plot with an engine and one graph, drawn on the recording device, on the common
// 768-pixel screen (resolution 0 gives a 10 x 10 mesh there).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/bound_variables.h"
#include "engine/calc_engine.h"
#include "engine/locale_chars.h"
#include "graphing/plot3d.h"
#include "platform/fake/recording_device.h"
#include "platform/screen_metrics.h"

namespace orvella::test {

class SurfaceTest : public ::testing::Test {
 protected:
  SurfaceTest() {
    ResetBoundVariables();
    plot_.SetEngine(&engine_);
    plot_.axisType = AxisType3D::kNone;
  }

  // Replaces the plot's graph with z = expression at the given resolution and style.
  CGraph3D& Graph(const std::string& expression, int resolution = 0,
                  std::int32_t style = kFillSolidWithGrid) {
    plot_.DeleteGraphs();
    auto graph = std::make_unique<CGraph3D>();
    graph->SetExpression(expression);
    graph->SetResolution(resolution);
    graph->SetFillStyle(style);
    plot_.AddOrReplace(std::move(graph));
    return plot_.Graph(0);
  }

  // Draws the plot directly; the calls are in device_.
  bool Draw() {
    device_.Clear();
    return plot_.Draw(device_);
  }

  std::vector<platform::DrawCall> Polygons() const { return device_.Of(platform::DrawOp::Polygon); }

  platform::ScopedPrimaryScreen screen_{{.height = 768, .verticalDpi = 96}};
  ScopedConvention convention_{kUsConvention};
  CCalcEngine engine_;
  CPlot3D plot_;
  platform::RecordingDevice device_;
};

}  // namespace orvella::test
