// Tools menu: the two modeless tools and the options sheet.
#include "project/my_document.h"
#include "shell/commands/command_handlers.h"
#include "shell/main_window.h"
#include "shell/options/options_sheet.h"
#include "shell/tools/finance_box_window.h"
#include "shell/tools/tool_windows.h"
#include "shell/tools/unit_converter_window.h"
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

void ToggleFinanceBox(CommandHost& host) { host.window.Tools().Finance().Toggle(); }

bool FinanceBoxShown(const CommandHost& host) { return host.window.Tools().Finance().Shown(); }

// The converter opens on the worksheet's last answer.
void ToggleUnitConverter(CommandHost& host) {
  host.window.Tools().Converter().Toggle(host.document.Engine().Answer());
}

bool UnitConverterShown(const CommandHost& host) {
  return host.window.Tools().Converter().Shown();
}

}  // namespace orvella::shell::tool_commands
