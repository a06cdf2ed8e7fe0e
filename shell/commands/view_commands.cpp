// View menu and the panes: the explorer, the views of the selected kind, the bars.
#include <QApplication>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

#include "project/my_document.h"
#include "shell/commands/command_handlers.h"
#include "shell/commands/command_set.h"
#include "shell/main_window.h"
#include "shell/views/data_window.h"
#include "shell/widgets/project_explorer.h"

namespace orvella::shell::view_commands {
namespace {

ItemKind SelectedKind(const CommandHost& host) { return host.document.Selection().kind; }

// Cycles focus through the visible panes, with the explorer first when shown. A pane counts as
// focused if it, or a widget inside it, has focus. The double modulo is needed because `%` of a
// negative value is negative in C++: with 3 panes and focus on pane 0, a step of -1 gives
// ((0-1)%3+3)%3 = 2, the last pane.
void MoveFocus(CommandHost& host, int step) {
  std::vector<QWidget*> panes = host.views.VisiblePanes();
  if (host.window.ExplorerShown()) panes.insert(panes.begin(), &host.explorer);
  if (panes.empty()) return;
  auto at = std::find_if(panes.begin(), panes.end(), [](QWidget* pane) {
    return pane->hasFocus() || pane->isAncestorOf(QApplication::focusWidget());
  });
  const int count = static_cast<int>(panes.size());
  // With no focused pane, `current` is -step, so both directions land on index 0. For example,
  // step -1 gives (1-1)%count = 0.
  const int current = at == panes.end() ? -step : static_cast<int>(at - panes.begin());
  panes[static_cast<std::size_t>(((current + step) % count + count) % count)]->setFocus(
      Qt::ShortcutFocusReason);
}

}  // namespace

void ToggleExplorer(CommandHost& host) { host.window.ShowExplorer(!host.window.ExplorerShown()); }
bool ExplorerShown(const CommandHost& host) { return host.window.ExplorerShown(); }

bool HasSelection(const CommandHost& host) { return SelectedKind(host) != ItemKind::None; }

// Flips the view in the selected kind's layout, which lives in the document's settings, then
// applies that layout. With nothing selected it does nothing.
template <int viewId>
void ToggleView(CommandHost& host) {
  const ItemKind kind = SelectedKind(host);
  if (kind == ItemKind::None) return;
  DataViewLayouts& layouts = host.document.Settings().viewLayouts;
  shell::ToggleView(layouts, kind, static_cast<ViewId>(viewId));
  host.views.ApplyLayout(kind, layouts[ItemKindCode(kind)]);
}

template <int viewId>
bool ViewShown(const CommandHost& host) {
  const ItemKind kind = SelectedKind(host);
  // False whenever nothing is selected. Otherwise it is read from the same per-kind layout that
  // `ToggleView` changes.
  return kind != ItemKind::None &&
         ShowsView(host.document.Settings().viewLayouts[ItemKindCode(kind)],
                   static_cast<ViewId>(viewId));
}

template void ToggleView<0>(CommandHost&);
template void ToggleView<1>(CommandHost&);
template void ToggleView<2>(CommandHost&);
template void ToggleView<3>(CommandHost&);
template bool ViewShown<0>(const CommandHost&);
template bool ViewShown<1>(const CommandHost&);
template bool ViewShown<2>(const CommandHost&);
template bool ViewShown<3>(const CommandHost&);

void ToggleToolBar(CommandHost& host) {
  // The toggle reads `isVisible`, which is also false while a parent is hidden. `ToolBarShown`
  // reads the bar's own hidden flag instead.
  QToolBar* bar = host.window.Commands().ToolBar();
  bar->setVisible(!bar->isVisible());
}
bool ToolBarShown(const CommandHost& host) {
  return !host.window.Commands().ToolBar()->isHidden();
}
void ToggleStatusBar(CommandHost& host) {
  // `isHidden()` is true exactly when the bar should now be shown, so passing it to `setVisible`
  // flips the bar.
  host.window.statusBar()->setVisible(host.window.statusBar()->isHidden());
}
bool StatusBarShown(const CommandHost& host) { return !host.window.statusBar()->isHidden(); }

// The template value is handed unchanged to the views as the set of views to show.
template <int bits>
void ShowSingleView(CommandHost& host) {
  host.views.ShowSingleView(bits);
}
template void ShowSingleView<kViewWorkspace>(CommandHost&);
template void ShowSingleView<kView2DPlot>(CommandHost&);
template void ShowSingleView<kView3DPlot>(CommandHost&);
template void ShowSingleView<kViewGrid>(CommandHost&);
template void ShowSingleView<15>(CommandHost&);

void NextPane(CommandHost& host) { MoveFocus(host, 1); }
void PreviousPane(CommandHost& host) { MoveFocus(host, -1); }

}  // namespace orvella::shell::view_commands
