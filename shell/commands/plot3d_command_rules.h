// The "3D Plot" menu's actions, enabling rules and check marks for the command table, one
// instance per command id; each is a row of the menu's table in the project.
#pragma once

#include "project/plot3d_menu.h"
#include "shell/commands/command_host.h"

namespace orvella::shell::plot3d_commands {

template <int id>
void Run(CommandHost& host) {
  RunPlot3DCommand(host.document, id);
}

template <int id>
bool Enabled(const CommandHost& host) {
  const Plot3DCommandRow* row = FindPlot3DCommand(id);
  return row != nullptr && IsPlot3DCommandEnabled(host.document, *row);
}

template <int id>
bool Checked(const CommandHost& host) {
  const Plot3DCommandRow* row = FindPlot3DCommand(id);
  return row != nullptr && IsPlot3DCommandChecked(host.document, *row);
}

}  // namespace orvella::shell::plot3d_commands
