/*
 * Turns the command table into QActions owned by this object and puts them into a main window's
 * menu bar and tool bar, and into popups on request. The constructor makes one action per labelled
 * row, in table order. Install walks the table again and pairs rows with actions by a running
 * index, so both loops must skip exactly the same rows. Each trigger goes through Run, which asks
 * the row's rule again. UpdateStates refreshes rules after each command, before a menu opens and
 * before Trigger; the recent-file entries change only through UpdateRecentFiles.
 */
#include "shell/commands/command_set.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "shell/commands/command_ids.h"
#include "shell/model/project_session.h"
#include "shell/model/run_settings.h"
#include "shell/widgets/icon_library.h"
#include "platform/qt/qt_conversions.h"

namespace orvella::shell {
namespace {

// These are the four File entries kRecentFile to kRecentFile + 3.
bool IsRecentFile(int id) { return id >= cmd::kRecentFile && id < cmd::kRecentFile + 4; }

}  // namespace

// The constructor takes the action of each extra id without a null check, so every id there needs
// a labelled row.
CommandSet::CommandSet(CommandHost& host, QObject* parent) : QObject(parent), host_(host) {
  for (const CommandRow& row : CommandTable()) {
    if (!row.label.empty()) actions_.emplace_back(&row, MakeAction(row));
  }
  for (const ExtraShortcut& extra : ExtraShortcuts()) {
    QAction* action = Action(extra.id);
    action->setShortcuts(action->shortcuts() << QKeySequence(ToQt(extra.keys)));
  }
}

// The label is split at its tab: "&New\tCtrl+N" gives the text "&New" and the shortcut Ctrl+N. The
// tooltip turns "&Open..." into "Open". The lambdas hold the row by reference, which the static
// table outlives.
QAction* CommandSet::MakeAction(const CommandRow& row) {
  const QString label = ToQt(row.label);
  const qsizetype tab = label.indexOf('\t');
  auto* action = new QAction(tab < 0 ? label : label.left(tab), this);
  if (tab >= 0) action->setShortcut(QKeySequence(label.mid(tab + 1)));
  action->setStatusTip(ToQt(row.prompt));
  action->setToolTip(QString(action->text()).remove('&').remove("..."));
  action->setObjectName(QString::number(row.id));
  if (!row.icon.empty()) action->setIcon(ShellIcon(row.icon));
  action->setCheckable(row.checked != nullptr);
  action->setShortcutContext(Qt::WindowShortcut);
  connect(action, &QAction::triggered, this, [this, &row] { Run(row); });
  connect(action, &QAction::hovered, this, [this, &row] { emit Prompt(ToQt(row.prompt)); });
  return action;
}

// A shortcut can fire while the enabled state is stale, so the rule is asked again. The refresh
// afterwards lets check marks and labels follow the command.
void CommandSet::Run(const CommandRow& row) {
  if (row.run == nullptr) return;
  if (row.enabled != nullptr && !row.enabled(host_)) return;
  row.run(host_);
  UpdateStates();
}

bool CommandSet::Trigger(int id) {
  QAction* action = Action(id);
  if (action == nullptr) return false;
  UpdateStates();
  if (!action->isEnabled()) return false;
  action->trigger();
  return true;
}

// The first row of an id wins, so kProperties, which three rows share, yields the View menu's
// action.
QAction* CommandSet::Action(int id) const {
  for (const auto& [row, action] : actions_) {
    if (row->id == id) return action;
  }
  return nullptr;
}

// Parents are built first and every path is cached. "3D Plot/Style" looks up or creates "3D Plot",
// then adds "Style" under it. Top-level titles get a leading '&' as their mnemonic.
QMenu* CommandSet::MenuFor(QMainWindow& window, std::string_view place) {
  auto found = menus_.find(place);
  if (found != menus_.end()) return found->second;
  const std::size_t slash = place.rfind('/');
  QMenu* menu = nullptr;
  if (slash == std::string_view::npos) {
    menu = window.menuBar()->addMenu(ToQt(place).prepend('&'));
  } else {
    menu = MenuFor(window, place.substr(0, slash))->addMenu(ToQt(place.substr(slash + 1)));
  }
  connect(menu, &QMenu::aboutToShow, this, &CommandSet::UpdateStates);
  menus_.emplace(std::string(place), menu);
  return menu;
}

void CommandSet::Install(QMainWindow& window) {
  std::size_t next = 0;
  for (const CommandRow& row : CommandTable()) {
    if (row.label.empty()) {
      if (!row.place.empty()) MenuFor(window, row.place)->addSeparator();
      continue;
    }
    QAction* action = actions_[next++].second;
    if (!row.place.empty()) MenuFor(window, row.place)->addAction(action);
    // Shortcuts of actions outside the menus work only when the window holds them.
    window.addAction(action);
  }
  toolBar_ = window.addToolBar("Standard");
  toolBar_->setObjectName("StandardToolBar");
  for (int id : ToolBarCommands()) {
    if (id == 0) {
      toolBar_->addSeparator();
    } else {
      toolBar_->addAction(Action(id));
    }
  }
  UpdateRecentFiles();
  UpdateStates();
}

QMenu* CommandSet::BuildPopup(std::string_view title, QWidget* parent) const {
  const PopupMenu* popup = FindPopup(title);
  if (popup == nullptr) return nullptr;
  auto* menu = new QMenu(ToQt(title), parent);
  for (int id : popup->commands) {
    if (id == 0) {
      menu->addSeparator();
    } else {
      menu->addAction(Action(id));
    }
  }
  return menu;
}

QMenu* CommandSet::Menu(std::string_view place) const {
  const auto found = menus_.find(place);
  return found != menus_.end() ? found->second : nullptr;
}

// A row without a handler is disabled whatever its rule, and a disabled check item shows
// unchecked.
void CommandSet::UpdateStates() {
  for (const auto& [row, action] : actions_) {
    const bool enabled =
        row->run != nullptr && (row->enabled == nullptr || row->enabled(host_));
    action->setEnabled(enabled);
    if (row->checked != nullptr) action->setChecked(enabled && row->checked(host_));
    if (row->liveLabel != nullptr) {
      const std::string label = row->liveLabel(host_);
      action->setVisible(!label.empty());
      if (!label.empty()) action->setText(QString::fromStdString(label));
    }
  }
}

// With two stored paths, entries 0 and 1 show their labels, with the full path as status tip, and
// entries 2 and 3 are hidden.
void CommandSet::UpdateRecentFiles() {
  const std::vector<std::string>& paths = host_.recentFiles.Paths();
  for (const auto& [row, action] : actions_) {
    if (!IsRecentFile(row->id)) continue;
    const int index = row->id - cmd::kRecentFile;
    const bool present = index < static_cast<int>(paths.size());
    action->setVisible(present);
    if (present) {
      action->setText(QString::fromStdString(RecentFileList::MenuLabel(index, paths[index])));
      action->setStatusTip(QString::fromStdString(paths[index]));
    }
  }
  // With no recent files the menu shows the entry disabled, so the place stays visible.
  if (paths.empty()) {
    QAction* first = Action(cmd::kRecentFile);
    first->setText("Recent File");
    first->setVisible(true);
  }
}

}  // namespace orvella::shell
