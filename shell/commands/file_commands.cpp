// File menu: the project's life and the recent files.
#include "shell/commands/command_handlers.h"
#include "shell/main_window.h"
#include "shell/model/project_session.h"
#include "shell/model/run_settings.h"

namespace orvella::shell::file_commands {

// The project commands forward to the session unchanged.
void New(CommandHost& host) { host.session.New(); }
void Open(CommandHost& host) { host.session.Open(); }
void Save(CommandHost& host) { host.session.Save(); }
void SaveAs(CommandHost& host) { host.session.SaveAs(); }

// The index is a fixed slot, 0 to 3, one per menu entry; with two recent files, OpenRecent<3>
// returns at once and opens nothing.
template <int index>
void OpenRecent(CommandHost& host) {
  if (!HasRecent<index>(host)) return;
  // A copy: opening reorders the list.
  const std::string path = host.recentFiles.Paths()[index];
  host.session.OpenFile(path);
}

template <int index>
bool HasRecent(const CommandHost& host) {
  // Checked against the list's size at each call; the cast keeps the comparison signed.
  return index < static_cast<int>(host.recentFiles.Paths().size());
}

// The templates are defined only in this file, so only these four slots can be linked from
// elsewhere; a fifth would need another line here.
template void OpenRecent<0>(CommandHost&);
template void OpenRecent<1>(CommandHost&);
template void OpenRecent<2>(CommandHost&);
template void OpenRecent<3>(CommandHost&);
template bool HasRecent<0>(const CommandHost&);
template bool HasRecent<1>(const CommandHost&);
template bool HasRecent<2>(const CommandHost&);
template bool HasRecent<3>(const CommandHost&);

// Closing the main window sends it a close event rather than ending the program directly.
void Exit(CommandHost& host) { host.window.close(); }

}  // namespace orvella::shell::file_commands
