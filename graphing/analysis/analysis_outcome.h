// What a graph-analysis command produced: a report, a graph or a table to add to the
// project, or the engine failure to show in their place.
#pragma once

#include <memory>

#include "analysis/data_table.h"
#include "engine/calc_error.h"
#include "graphing/graph2d.h"
#include "worksheet/result_report.h"

namespace orvella {

struct AnalysisOutcome {
  // The failure to show; the command then produced nothing else.
  CalcError code = kNoError;
  // Filled by the commands that report.
  CResultReport report;
  // The tangent of Draw Tangent.
  std::unique_ptr<CGraph2D> graph;
  // The table of Value Table.
  std::unique_ptr<CDataTable> table;
};

}  // namespace orvella
