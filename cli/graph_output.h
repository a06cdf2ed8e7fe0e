// How the graph subcommand prints what is not a report: the tangent's line and the value
// table.
#pragma once

#include <string>

#include "analysis/data_table.h"
#include "cli/output_settings.h"
#include "graphing/graph2d.h"

namespace orvella::cli {

// The tangent's label ("y = 2*x-1"), or {"title", "expression"} as JSON.
std::string TangentOutput(const CGraph2D& tangent, const OutputSettings& settings);

// The table as CSV: the column names, then one row per line in the number format, fields
// separated by the list separator of the convention (',' or ';'). As JSON:
// {"name", "columns", "rows": [[x, y], ...]}.
std::string ValueTableOutput(const CDataTable& table, const OutputSettings& settings);

}  // namespace orvella::cli
