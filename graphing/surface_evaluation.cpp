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

// count values from `first`, each the one before plus `step`.
std::vector<double> Accumulated(double first, double step, int count) {
  std::vector<double> values(static_cast<std::size_t>(count));
  double value = first;
  for (double& each : values) {
    each = value;
    value += step;
  }
  return values;
}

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
  // The coordinates accumulated step by step, once; the engine evaluates the grid of
  // them, computing the parts in x alone once a row and those in y alone once a column.
  std::vector<double> xs = Accumulated(graph.XMin(), dx, rows);
  std::vector<double> ys = Accumulated(graph.YMin(), dy, columns);
  std::vector<double> zs(xs.size() * ys.size());
  std::vector<CalcError> codes(zs.size());
  engine.EvaluateGrid(kBoundX, xs, kBoundY, ys, zs, codes);
  RunningRange range;
  std::size_t n = 0;
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j, ++n) {
      const double z = zs[n];
      SurfacePoint& sample = graph.Sample(i, j);
      sample.x = xs[static_cast<std::size_t>(i)] - xc;
      sample.y = ys[static_cast<std::size_t>(j)] - yc;
      sample.z = z;
      // A finite value is required too: an infinity would wreck the box and the shading.
      sample.invalid = codes[n] != kNoError || !std::isfinite(z) ? 1 : 0;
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
