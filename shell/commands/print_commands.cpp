// Printing the worksheet: the views that print hand the print loop their pages.
#include "shell/commands/command_handlers.h"
#include "shell/main_window.h"
#include "shell/printing/print_runner.h"
#include "shell/views/data_window.h"

namespace orvella::shell::print_commands {
namespace {

// The focused view's pages when it prints (the grid), otherwise the worksheet's.
PrintSource* WorksheetPages(const CommandHost& host) {
  if (ViewProvider* focused = host.views.FocusedProvider()) {
    if (PrintSource* pages = focused->Printing()) return pages;
  }
  ViewProvider* worksheet = host.views.Provider(ViewId::Worksheet);
  return worksheet != nullptr ? worksheet->Printing() : nullptr;
}

}  // namespace

void PrintSetup(CommandHost& host) { host.printing.Setup(&host.window); }

void Print(CommandHost& host) {
  if (PrintSource* pages = WorksheetPages(host)) host.printing.Print(*pages, &host.window);
}

void PrintPreview(CommandHost& host) {
  if (PrintSource* pages = WorksheetPages(host)) host.printing.Preview(*pages, &host.window);
}

bool CanPrintWorksheet(const CommandHost& host) { return WorksheetPages(host) != nullptr; }

}  // namespace orvella::shell::print_commands
