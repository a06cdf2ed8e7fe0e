// The QActions of the command table and the menus, tool bar and popups built from it. This
// is the one place that turns commands into widgets; nothing else builds actions by hand.
#pragma once

#include <QObject>
#include <map>
#include <string_view>
#include <vector>

#include "shell/commands/command_host.h"
#include "shell/commands/command_row.h"

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QWidget;

namespace orvella::shell {

class CommandSet : public QObject {
  Q_OBJECT

 public:
  explicit CommandSet(CommandHost& host, QObject* parent = nullptr);

  // Fills the window's menu bar, adds its tool bar and makes every shortcut work in it.
  void Install(QMainWindow& window);

  // The action of the id's first row; null for an unknown id.
  QAction* Action(int id) const;
  // A popup built from the titled list; null for an unknown title.
  QMenu* BuildPopup(std::string_view title, QWidget* parent) const;
  // The menu of the menu bar at the place ("3D Plot"); null before Install or for none.
  QMenu* Menu(std::string_view place) const;
  QToolBar* ToolBar() const { return toolBar_; }

  // Asks every action's rule again, as after a selection change or a command.
  void UpdateStates();
  // The recent files changed: their menu entries follow.
  void UpdateRecentFiles();

  // Runs a command as a menu choice would; false when it is disabled.
  bool Trigger(int id);

 signals:
  void Prompt(const QString& text);

 private:
  QAction* MakeAction(const CommandRow& row);
  QMenu* MenuFor(QMainWindow& window, std::string_view place);
  void Run(const CommandRow& row);

  CommandHost& host_;
  std::vector<std::pair<const CommandRow*, QAction*>> actions_;
  std::map<std::string, QMenu*, std::less<>> menus_;
  QToolBar* toolBar_ = nullptr;
};

}  // namespace orvella::shell
