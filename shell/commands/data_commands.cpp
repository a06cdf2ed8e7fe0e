// The item commands: add, rename and remove the project's items.
#include "project/my_document.h"
#include "shell/commands/command_handlers.h"
#include "shell/dialogs/add_matrix_dialog.h"
#include "shell/main_window.h"
#include "shell/model/explorer_rules.h"
#include "shell/widgets/project_explorer.h"

namespace orvella::shell::data_commands {
namespace {

// Reads the kind from the document's current selection; the kind alone does not show whether an
// item is chosen, which is why the checks below pair it with HasItem.
ItemKind SelectedKind(const CommandHost& host) { return host.document.Selection().kind; }
// An index below zero counts as no item selected.
bool HasItem(const CommandHost& host) { return host.document.Selection().index >= 0; }

}  // namespace

void AddDataTable(CommandHost& host) { host.document.NewEmptyItem(ItemKind::DataTable); }
void AddList(CommandHost& host) { host.document.NewEmptyItem(ItemKind::List); }

// The dialog's model is seeded from the document; the matrix is built and added only when the
// dialog is accepted, so cancelling leaves the document unchanged.
void AddMatrix(CommandHost& host) {
  AddMatrixDialog dialog(AddMatrixModel::For(host.document), &host.window);
  if (dialog.exec() == QDialog::Accepted) host.document.AddMatrix(dialog.Model().Make());
}

// Only starts in-place editing of the selected label in the explorer.
void Rename(CommandHost& host) { host.explorer.EditSelectedLabel(); }
// Needs a selected item and an explorer rule that allows renaming its kind; an index below zero
// gives false whatever the kind.
bool CanRename(const CommandHost& host) {
  return HasItem(host) && shell::CanRename(SelectedKind(host));
}

void Remove(CommandHost& host) { host.document.RemoveSelectedItem(); }
bool CanRemove(const CommandHost& host) {
  return HasItem(host) && shell::CanRemove(SelectedKind(host));
}

bool HasProperties(const CommandHost& host) {
  return HasItem(host) && shell::HasProperties(SelectedKind(host));
}

}  // namespace orvella::shell::data_commands
