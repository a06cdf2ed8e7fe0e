// The "3D Plot" menu as data for the desktop program's command table: every command with
// its id, label, group, status prompt, enabling rule and check mark, and what it does to
// the project's 3-D plot. The main menu, the 3-D view's context menu and the context menu
// of a 3-D graph in the explorer are built from these rows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "graphing/graph3d_dialog.h"

namespace orvella {

class CMyDocument;
class CPlot3D;
class CGraph3D;

enum class Plot3DEnabling {
  kAlways,             // "Add 3D Graph", "Plot Options..."
  kGraph3DSelected,    // everything else: the explorer's selection is a 3-D graph
};

// What the program does when the command is chosen: one of the two dialogs (their models
// are graph3d_dialog.h and plot3d_options_page.h) or an action of this table.
enum class Plot3DHandler { kAddGraphDialog, kGraphPropertiesDialog, kPlotOptionsDialog, kAction };

struct Plot3DCommandRow {
  std::int32_t id;
  std::string_view group;  // the submenu: "", "Style", "Axes", "Resolution", "Projection", "Views"
  std::string_view label;
  std::string_view prompt;  // the status bar's text; empty for none
  Plot3DEnabling enabling;
  Plot3DHandler handler;
  // The check mark, from the plot and the selected graph; null for never checked.
  bool (*checked)(const CPlot3D& plot, const CGraph3D& graph);
  // The action on the plot and the selected graph; null for the dialogs.
  void (*act)(CMyDocument& document, CPlot3D& plot, CGraph3D& graph);
};

std::span<const Plot3DCommandRow> Plot3DMenu();
const Plot3DCommandRow* FindPlot3DCommand(std::int32_t id);

// The 3-D graph the commands act on: the 3-D plot's graph at the selection's index, when
// the selection is a 3-D graph.
CGraph3D* SelectedGraph3D(CMyDocument& document);

bool IsPlot3DCommandEnabled(CMyDocument& document, const Plot3DCommandRow& row);
// False when the command has no check mark or the selection is no 3-D graph.
bool IsPlot3DCommandChecked(CMyDocument& document, const Plot3DCommandRow& row);

// Runs an action row on the selected graph, then has the 3-D view redrawn and marks the
// project modified. False (nothing done) when the row is disabled or a dialog.
bool RunPlot3DCommand(CMyDocument& document, std::int32_t id);

// The dialogs' OK for the document: a new graph added (after the overwrite question), or
// the selected graph given the fields, its explorer node relabelled and, when something
// changed, the view redrawn and the project marked modified.
bool AddGraph3DFromDialog(CMyDocument& document, const Graph3DDialogFields& fields);
bool ApplyGraph3DProperties(CMyDocument& document, const Graph3DDialogFields& fields);

}  // namespace orvella
