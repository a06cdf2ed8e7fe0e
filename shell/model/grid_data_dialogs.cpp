/*
 * Backs the Fill/Transform and Sort dialogs. Check parses the expression into the engine that
 * ApplyValueExpression then evaluates, so Check must succeed on the same engine first.
 * SortTableModel gathers the column names and picks one of the table's two sorts.
 */
#include "shell/model/grid_data_dialogs.h"

#include "analysis/data_table.h"
#include "engine/calc_engine.h"
#include "engine/text_util.h"

namespace orvella::shell {

std::string_view ValueExpressionModel::Check(CCalcEngine& engine) const {
  // Only Transform trims its text and insists on one; Fill hands its text to the parser as typed,
  // so an empty Fill text is judged by Parse alone.
  const std::string_view expression = transform ? Trim(text) : std::string_view(text);
  if (transform && expression.empty()) return kExpressionMissing;
  engine.SetExpression(expression);
  return engine.Parse() == kNoError ? std::string_view() : kExpressionInvalid;
}

CalcError ApplyValueExpression(CDataItem& item, CCalcEngine& engine) {
  return item.Transform(engine);
}

SortTableModel SortTableModel::For(const CDataTable& table, bool descending) {
  SortTableModel model;
  for (const CDataList& column : table.Columns()) model.columnNames.push_back(column.Name());
  model.descending = descending;
  return model;
}

CalcError SortTableModel::Apply(CDataTable& table) const {
  // With selectedColumnOnly, only the key column is reordered; otherwise whole rows follow the key
  // column.
  return selectedColumnOnly ? table.SortColumn(descending, keyColumn)
                            : table.Sort(descending, keyColumn);
}

}  // namespace orvella::shell
