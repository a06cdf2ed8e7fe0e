// The Edit menu's Cut, Copy, Paste and Undo act on the view that holds the focus.
#include "shell/commands/command_handlers.h"
#include "shell/views/data_window.h"

namespace orvella::shell::edit_commands {
namespace {

// Gives the focused view's editing actions, or null when no view has the focus; callers also treat
// a null from Editing() as nothing to act on.
EditActions* Focused(const CommandHost& host) {
  ViewProvider* view = host.views.FocusedProvider();
  return view != nullptr ? view->Editing() : nullptr;
}

}  // namespace

// Each action does nothing when Focused gives null, so it is harmless to call while no editor has
// the focus.
void Cut(CommandHost& host) {
  if (EditActions* edit = Focused(host)) edit->Cut();
}
void Copy(CommandHost& host) {
  if (EditActions* edit = Focused(host)) edit->Copy();
}
void Paste(CommandHost& host) {
  if (EditActions* edit = Focused(host)) edit->Paste();
}
void Undo(CommandHost& host) {
  if (EditActions* edit = Focused(host)) edit->Undo();
}

// Each check is false without a focused editor; otherwise the view itself decides, for example
// whether it holds a selection to cut.
bool CanCut(const CommandHost& host) {
  const EditActions* edit = Focused(host);
  return edit != nullptr && edit->CanCut();
}
bool CanCopy(const CommandHost& host) {
  const EditActions* edit = Focused(host);
  return edit != nullptr && edit->CanCopy();
}
bool CanPaste(const CommandHost& host) {
  const EditActions* edit = Focused(host);
  return edit != nullptr && edit->CanPaste();
}
bool CanUndo(const CommandHost& host) {
  const EditActions* edit = Focused(host);
  return edit != nullptr && edit->CanUndo();
}

}  // namespace orvella::shell::edit_commands
