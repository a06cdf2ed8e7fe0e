// The worksheet's own commands: Insert Function, Select All and its page of the options.
#include "shell/commands/command_handlers.h"
#include "shell/main_window.h"
#include "shell/views/data_window.h"
#include "shell/views/worksheet/worksheet_view.h"
#include "shell/views/worksheet_slot.h"

namespace orvella::shell::worksheet_commands {

// The options sheet's page of the worksheet.
constexpr int kWorkspacePage = 1;

void InsertFunction(CommandHost& host) {
  if (CRichWorkspace* view = WorksheetView(host.views)) view->InsertFunction();
}

void SelectAll(CommandHost& host) {
  if (CRichWorkspace* view = WorksheetView(host.views)) view->selectAll();
}

void WorksheetOptions(CommandHost& host) { tool_commands::OptionsFrom(host, kWorkspacePage); }

bool WorksheetShown(const CommandHost& host) {
  return WorksheetView(host.views) != nullptr && host.views.IsShown(ViewId::Worksheet);
}

}  // namespace orvella::shell::worksheet_commands
