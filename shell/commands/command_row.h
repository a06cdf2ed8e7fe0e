// One command of the program as data: where it shows, what it says, what it does and when
// it may be chosen. The menus, the tool bar, the context menus and the accelerators are all
// built from one table of these (command_table.cpp).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/commands/command_host.h"

namespace orvella::shell {

using CommandAction = void (*)(CommandHost& host);
using CommandTest = bool (*)(const CommandHost& host);
using CommandLabel = std::string (*)(const CommandHost& host);

struct CommandRow {
  int id;
  // The menu path, "File" or "3D Plot/Style"; empty for a command outside the menu bar.
  // A row whose label is empty is a separator in that menu.
  std::string_view place;
  // With its '&' mnemonic and, after a tab, the shortcut ("&New\tCtrl+N").
  std::string_view label;
  std::string_view prompt = {};  // the status bar's line while the command is highlighted
  std::string_view icon = {};    // a name of the icon library; empty for none
  // Null while the part of the program that carries the command is still missing: the
  // command is then shown disabled, never as a silent no-op.
  CommandAction run = nullptr;
  CommandTest enabled = nullptr;  // null: enabled whenever it can run
  CommandTest checked = nullptr;  // null: not a check item
  // Null for a fixed label; otherwise the label asked again with the enabling, an empty
  // one hiding the entry (lists of recent things).
  CommandLabel liveLabel = nullptr;
};

std::span<const CommandRow> CommandTable();
// The first row of the id; null for an unknown id.
const CommandRow* FindCommand(int id);

// The tool bar, in order; 0 is a separator.
std::span<const int> ToolBarCommands();

// Keys that reach a command besides the one in its label.
struct ExtraShortcut {
  int id;
  std::string_view keys;
};
std::span<const ExtraShortcut> ExtraShortcuts();

// The popup menus by title: the explorer's, the kinds' and the views'. 0 is a separator.
struct PopupMenu {
  std::string_view title;
  std::span<const int> commands;
};
std::span<const PopupMenu> PopupMenus();
const PopupMenu* FindPopup(std::string_view title);

}  // namespace orvella::shell
