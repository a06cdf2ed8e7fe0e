// Tools menu: the options sheet.
#include "project/my_document.h"
#include "shell/commands/command_handlers.h"
#include "shell/main_window.h"
#include "shell/options/options_sheet.h"
#include "shell/views/data_window.h"
#include "shell/widgets/status_panes.h"

namespace orvella::shell::tool_commands {

void Options(CommandHost& host) { OptionsFrom(host, 0); }

void OptionsFrom(CommandHost& host, int firstPage) {
  OptionsSheet sheet(host, firstPage, &host.window);
  const bool accepted = sheet.exec() == QDialog::Accepted;
  // View changes apply at once, so the selected kind is shown anew either way.
  const ItemKind kind = host.document.Selection().kind;
  if (kind != ItemKind::None) {
    host.views.ApplyLayout(kind, host.document.Settings().viewLayouts[ItemKindCode(kind)]);
  }
  if (accepted) {
    host.views.RefreshGridView();
    host.status.ShowCalculationSettings(host.document.Engine());
  }
}

}  // namespace orvella::shell::tool_commands
