/*
 * Formats the graph subcommand's results that are not reports: the tangent as its label or as
 * JSON, and the value table as CSV or JSON. CSV cells pass through the settings' number format and
 * are joined with the convention's argument separator. JSON writes the raw cell values through
 * JsonNumber, ignoring the number format.
 */
#include "cli/graph_output.h"

#include "cli/json_text.h"
#include "graphing/analysis/analysis_modes.h"

namespace orvella::cli {
namespace {

std::string CsvLine(const CDataTable& table, int row, const OutputSettings& settings) {
  std::string line;
  for (int column = 0; column < table.ColumnCount(); ++column) {
    if (column > 0) line += settings.convention.argumentSeparator;
    // A row of -1 is the header line of column names.
    line += row < 0 ? table.Column(column).Name() : settings.format.Format(table.Cell(column, row));
  }
  return line + "\n";
}

std::string ValueTableJson(const CDataTable& table) {
  std::string json = "{\"name\": " + JsonString(table.Name()) + ", \"columns\": [";
  for (int column = 0; column < table.ColumnCount(); ++column) {
    json += (column > 0 ? ", " : "") + JsonString(table.Column(column).Name());
  }
  json += "], \"rows\": [";
  for (int row = 0; row < table.RowCount(); ++row) {
    json += row > 0 ? ", [" : "[";
    for (int column = 0; column < table.ColumnCount(); ++column) {
      // Unformatted numbers, so --format and --places do not change the JSON rows.
      json += (column > 0 ? ", " : "") + JsonNumber(table.Cell(column, row));
    }
    json += "]";
  }
  return json + "]}\n";
}

}  // namespace

std::string TangentOutput(const CGraph2D& tangent, const OutputSettings& settings) {
  // Plain output is the label alone on one line.
  if (!settings.json) return tangent.Label() + "\n";
  return "{\"title\": " + JsonString(ModeInfo(AnalysisMode::kTangent).title) +
         ", \"expression\": " + JsonString(tangent.Expr1()) + "}\n";
}

std::string ValueTableOutput(const CDataTable& table, const OutputSettings& settings) {
  if (settings.json) return ValueTableJson(table);
  std::string csv = CsvLine(table, -1, settings);
  for (int row = 0; row < table.RowCount(); ++row) csv += CsvLine(table, row, settings);
  return csv;
}

}  // namespace orvella::cli
