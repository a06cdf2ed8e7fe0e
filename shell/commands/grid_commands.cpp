// The Data menu's commands on the selected table, list or matrix, and the grid popup's
// row, column and clipboard commands. After each the grid is filled from the item again.
#include "platform/prompter.h"
#include "project/my_document.h"
#include "shell/commands/command_handlers.h"
#include "shell/dialogs/add_matrix_dialog.h"
#include "shell/main_window.h"
#include "shell/model/grid_data_dialogs.h"
#include "shell/model/grid_data_source.h"
#include "shell/views/data_window.h"
#include "shell/views/grid/data_grid_slot.h"
#include "shell/views/grid/data_grid_view.h"
#include "shell/views/grid/sort_table_dialog.h"
#include "shell/views/grid/value_expression_dialog.h"

namespace orvella::shell::grid_commands {
namespace {

// Both helpers read the document's current selection on each call, so they always reflect the
// latest selection.
ItemKind Kind(const CommandHost& host) { return host.document.Selection().kind; }
CDataItem* Item(const CommandHost& host) { return host.document.Selection().item; }

// True only when an item exists and its kind is one of those listed; an empty list gives false.
bool Selected(const CommandHost& host, std::initializer_list<ItemKind> kinds) {
  if (Item(host) == nullptr) return false;
  for (ItemKind kind : kinds) {
    if (Kind(host) == kind) return true;
  }
  return false;
}

CDataTable* SelectedTable(const CommandHost& host) {
  // The static_cast relies on the selection's kind matching the item's real type.
  return Selected(host, {ItemKind::DataTable}) ? static_cast<CDataTable*>(Item(host)) : nullptr;
}

CDataMatrix* SelectedMatrix(const CommandHost& host) {
  return Selected(host, {ItemKind::Matrix}) ? static_cast<CDataMatrix*>(Item(host)) : nullptr;
}

// The project (and a table's preview plot) learns of the change; the grid shows it.
void Changed(CommandHost& host) {
  // The document is refreshed before the grid, so the grid is refilled from the already updated
  // item.
  host.document.RefreshSelection(true);
  host.views.RefreshGridView();
}

// The transform flag chooses the dialog's mode, which starts with an empty expression; the item
// changes only after the dialog is accepted and the yes/no question is answered yes, and either
// refusal leaves item and grid untouched.
void ValueExpression(CommandHost& host, bool transform) {
  CDataItem* item = Item(host);
  if (item == nullptr) return;
  ValueExpressionDialog dialog({transform, ""}, host.document.Engine(), host.prompter,
                               &host.window);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!host.prompter.AskYesNo(dialog.Model().Question())) return;
  ApplyValueExpression(*item, host.document.Engine());
  Changed(host);
}

void Sort(CommandHost& host, bool descending) {
  // A list sorts directly on column 0 with no dialog; a table goes through the sort dialog;
  // anything else, such as a matrix, falls out at the null table.
  if (Kind(host) == ItemKind::List) {
    Item(host)->Sort(descending, 0);
    Changed(host);
    return;
  }
  CDataTable* table = SelectedTable(host);
  if (table == nullptr) return;
  // The dialog opens with the chosen direction preset; the table is sorted only if the dialog is
  // accepted.
  SortTableDialog dialog(SortTableModel::For(*table, descending), host.prompter, &host.window);
  if (dialog.exec() != QDialog::Accepted) return;
  dialog.Model().Apply(*table);
  Changed(host);
}

template <typename Act>
void OnGrid(CommandHost& host, Act act) {
  // Runs the action only when a data grid is found among the views; otherwise nothing happens.
  if (DataGridView* grid = FindDataGrid(host.views)) act(*grid);
}

}  // namespace

bool HasDataItem(const CommandHost& host) {
  return Selected(host, {ItemKind::DataTable, ItemKind::List, ItemKind::Matrix});
}
// Matrices are left out, matching Sort, which handles only lists and tables.
bool HasSortable(const CommandHost& host) {
  return Selected(host, {ItemKind::DataTable, ItemKind::List});
}
bool HasTable(const CommandHost& host) { return SelectedTable(host) != nullptr; }
bool HasMatrix(const CommandHost& host) { return SelectedMatrix(host) != nullptr; }
bool TableHasErrorColumn(const CommandHost& host) {
  const CDataTable* table = SelectedTable(host);
  return table != nullptr && table->HasErrorColumn();
}

void Fill(CommandHost& host) { ValueExpression(host, false); }
void Transform(CommandHost& host) { ValueExpression(host, true); }
void SortAscending(CommandHost& host) { Sort(host, false); }
void SortDescending(CommandHost& host) { Sort(host, true); }

void ErrorColumn(CommandHost& host) {
  if (CDataTable* table = SelectedTable(host)) {
    // Toggles: a table with an error column loses it, one without gains it.
    table->SetErrorColumn(!table->HasErrorColumn());
    Changed(host);
  }
}

void ResizeMatrix(CommandHost& host) {
  CDataMatrix* matrix = SelectedMatrix(host);
  if (matrix == nullptr) return;
  // The dialog opens with the matrix's current values, so a 3 by 4 matrix shows 3 rows and 4
  // columns; accepting 5 and 4 makes it 5 by 4.
  AddMatrixDialog dialog({matrix->Name(), matrix->Rows(), matrix->Columns()}, &host.window);
  if (dialog.exec() != QDialog::Accepted) return;
  // The name field is shown but a changed name is not taken.
  matrix->Resize(dialog.Model().rows, dialog.Model().columns, true);
  Changed(host);
}

void TransposeMatrix(CommandHost& host) {
  if (CDataMatrix* matrix = SelectedMatrix(host)) {
    // Transposes in place, so a 2 by 3 matrix becomes 3 by 2 before the grid is refilled.
    matrix->Transpose();
    Changed(host);
  }
}

// True when a data grid exists and is bound to a source.
bool GridShowsItem(const CommandHost& host) {
  const DataGridView* grid = FindDataGrid(host.views);
  return grid != nullptr && grid->Source() != nullptr;
}
bool GridShowsMatrix(const CommandHost& host) {
  const DataGridView* grid = FindDataGrid(host.views);
  // Decided by the grid's source through HasColumnCommands, not by the selected item's kind.
  return grid != nullptr && grid->Source() != nullptr && grid->Source()->HasColumnCommands();
}
bool GridCanPaste(const CommandHost& host) {
  const DataGridView* grid = FindDataGrid(host.views);
  return grid != nullptr && grid->CanPaste();
}

// These popup commands work on the grid directly and do not call Changed.
void InsertRow(CommandHost& host) { OnGrid(host, [](DataGridView& grid) { grid.InsertRow(); }); }
void DeleteRow(CommandHost& host) { OnGrid(host, [](DataGridView& grid) { grid.DeleteRow(); }); }
void InsertColumn(CommandHost& host) {
  OnGrid(host, [](DataGridView& grid) { grid.InsertColumn(); });
}
void DeleteColumn(CommandHost& host) {
  OnGrid(host, [](DataGridView& grid) { grid.DeleteColumn(); });
}
// The grid's own clipboard commands, separate from the Edit menu's, which act on whichever view
// holds the focus.
void Cut(CommandHost& host) { OnGrid(host, [](DataGridView& grid) { grid.CutSelection(); }); }
void Copy(CommandHost& host) { OnGrid(host, [](DataGridView& grid) { grid.CopySelection(); }); }
void Paste(CommandHost& host) { OnGrid(host, [](DataGridView& grid) { grid.PasteClipboard(); }); }

}  // namespace orvella::shell::grid_commands
