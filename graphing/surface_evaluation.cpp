#include "graphing/surface_evaluation.h"

#include <cmath>
#include <vector>

namespace orvella {

namespace {

// The running z range of autoSize: the first valid sample sets both ends; each later one
// raises the maximum when larger, or else lowers the minimum when smaller.
struct RunningRange {
  bool any = false;
  double min = 0.0;
  double max = 0.0;

  void Add(double z) {
    if (!any) {
      min = max = z;
      any = true;
    } else if (z > max) {
      max = z;
    } else if (z < min) {
      min = z;
    }
  }
};

}  // namespace

CalcError EvaluateSurface(CGraph3D& graph, CCalcEngine& engine) {
  if (!graph.NeedMesh()) return kNoError;
  engine.SetExpression(graph.Expression());
  if (CalcError code = engine.Parse()) return code;
  graph.AllocateMesh();
  const int rows = graph.Rows();
  const int columns = graph.Columns();
  const double dx = (graph.XMax() - graph.XMin()) / (columns - 1);
  const double dy = (graph.YMax() - graph.YMin()) / (rows - 1);
  // The x and y centres are known before sampling, the z centre only after it with
  // autoSize on: x and y are made relative at once, z in a pass of its own.
  const double xc = graph.XCentre(), yc = graph.YCentre();
  // Every row has the same y, accumulated the same way: a row is one run of the engine
  // over them, which computes the parts in x alone once a row.
  std::vector<double> ys(static_cast<std::size_t>(columns));
  double y = graph.YMin();
  for (double& each : ys) {
    each = y;
    y += dy;
  }
  std::vector<double> zs(ys.size());
  std::vector<CalcError> codes(ys.size());
  RunningRange range;
  double x = graph.XMin();
  for (int i = 0; i < rows; ++i, x += dx) {
    BoundVariables()[kBoundX].value = x;
    engine.EvaluateMany(kBoundY, ys, zs, codes);
    for (int j = 0; j < columns; ++j) {
      const double z = zs[static_cast<std::size_t>(j)];
      SurfacePoint& sample = graph.Sample(i, j);
      sample.x = x - xc;
      sample.y = ys[static_cast<std::size_t>(j)] - yc;
      sample.z = z;
      // A finite value is required too: an infinity would wreck the box and the shading.
      sample.invalid = codes[static_cast<std::size_t>(j)] != kNoError || !std::isfinite(z) ? 1 : 0;
      if (!sample.invalid && graph.AutoSize()) range.Add(z);
    }
  }
  if (graph.AutoSize() && range.any) graph.SetFittedZRange(range.min, range.max);
  const double zc = graph.ZCentre();
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) graph.Sample(i, j).z -= zc;
  }
  graph.ClearNeedMesh();
  return kNoError;
}

}  // namespace orvella
