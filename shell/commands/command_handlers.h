// The handlers and enabling rules the command table names, grouped by topic; each group
// lives in a file of its own (file_commands.cpp, view_commands.cpp, ...).
#pragma once

#include <string>

#include "shell/commands/command_host.h"

namespace orvella::shell {

namespace file_commands {
void New(CommandHost& host);
void Open(CommandHost& host);
void Save(CommandHost& host);
void SaveAs(CommandHost& host);
template <int index>
void OpenRecent(CommandHost& host);
template <int index>
bool HasRecent(const CommandHost& host);
void Exit(CommandHost& host);
}  // namespace file_commands

namespace print_commands {
void PrintSetup(CommandHost& host);
void Print(CommandHost& host);
void PrintPreview(CommandHost& host);
bool CanPrintWorksheet(const CommandHost& host);
}  // namespace print_commands

namespace view_commands {
void ToggleExplorer(CommandHost& host);
bool ExplorerShown(const CommandHost& host);
template <int viewId>
void ToggleView(CommandHost& host);
template <int viewId>
bool ViewShown(const CommandHost& host);
bool HasSelection(const CommandHost& host);
void ToggleToolBar(CommandHost& host);
bool ToolBarShown(const CommandHost& host);
void ToggleStatusBar(CommandHost& host);
bool StatusBarShown(const CommandHost& host);
template <int bits>
void ShowSingleView(CommandHost& host);
void NextPane(CommandHost& host);
void PreviousPane(CommandHost& host);
}  // namespace view_commands

namespace data_commands {
void AddDataTable(CommandHost& host);
void AddList(CommandHost& host);
void AddMatrix(CommandHost& host);
void Rename(CommandHost& host);
bool CanRename(const CommandHost& host);
void Remove(CommandHost& host);
bool CanRemove(const CommandHost& host);
bool HasProperties(const CommandHost& host);
}  // namespace data_commands

namespace analysis_commands {
void Analyze(CommandHost& host);
bool CanAnalyze(const CommandHost& host);
void Options(CommandHost& host);
void CompareLists(CommandHost& host);
bool CanCompareLists(const CommandHost& host);
template <int commandId>
void LinearFit(CommandHost& host);
bool CanFit(const CommandHost& host);
void NonlinearFit(CommandHost& host);
template <int commandId>
void MatrixCommand(CommandHost& host);
bool CanUseMatrix(const CommandHost& host);
void MatrixOperations(CommandHost& host);
template <int index>
void RecentFit(CommandHost& host);
template <int index>
bool HasRecentFit(const CommandHost& host);
template <int index>
std::string RecentFitLabel(const CommandHost& host);
}  // namespace analysis_commands

namespace tool_commands {
void Options(CommandHost& host);
// The options sheet opened on one of its pages.
void OptionsFrom(CommandHost& host, int firstPage);
void ToggleFinanceBox(CommandHost& host);
bool FinanceBoxShown(const CommandHost& host);
void ToggleUnitConverter(CommandHost& host);
bool UnitConverterShown(const CommandHost& host);
}  // namespace tool_commands

namespace worksheet_commands {
void InsertFunction(CommandHost& host);
void SelectAll(CommandHost& host);
void WorksheetOptions(CommandHost& host);
bool WorksheetShown(const CommandHost& host);
}  // namespace worksheet_commands

namespace page_commands {
void DeleteItem(CommandHost& host);
bool CanDeleteItem(const CommandHost& host);
void AddToFavorites(CommandHost& host);
bool CanAddToFavorites(const CommandHost& host);
}  // namespace page_commands
namespace plot3d_commands {
void AddGraph(CommandHost& host);
void GraphProperties(CommandHost& host);
bool HasGraph(const CommandHost& host);
void PlotOptions(CommandHost& host);
}  // namespace plot3d_commands
namespace edit_commands {
// On the view that holds the focus.
void Cut(CommandHost& host);
void Copy(CommandHost& host);
void Paste(CommandHost& host);
void Undo(CommandHost& host);
bool CanCut(const CommandHost& host);
bool CanCopy(const CommandHost& host);
bool CanPaste(const CommandHost& host);
bool CanUndo(const CommandHost& host);
}  // namespace edit_commands

namespace grid_commands {
bool HasDataItem(const CommandHost& host);
bool HasSortable(const CommandHost& host);
bool HasTable(const CommandHost& host);
bool HasMatrix(const CommandHost& host);
bool TableHasErrorColumn(const CommandHost& host);
void Fill(CommandHost& host);
void Transform(CommandHost& host);
void SortAscending(CommandHost& host);
void SortDescending(CommandHost& host);
void ErrorColumn(CommandHost& host);
void ResizeMatrix(CommandHost& host);
void TransposeMatrix(CommandHost& host);
// The grid's popup, at the grid's focus cell.
bool GridShowsItem(const CommandHost& host);
bool GridShowsMatrix(const CommandHost& host);
bool GridCanPaste(const CommandHost& host);
void InsertRow(CommandHost& host);
void DeleteRow(CommandHost& host);
void InsertColumn(CommandHost& host);
void DeleteColumn(CommandHost& host);
void Cut(CommandHost& host);
void Copy(CommandHost& host);
void Paste(CommandHost& host);
}  // namespace grid_commands

namespace help_commands {
void Contents(CommandHost& host);
void Homepage(CommandHost& host);
void About(CommandHost& host);
}  // namespace help_commands

namespace plot2d_commands {
void Add2DGraph(CommandHost& host);
// Graph Properties of a selected 2-D graph or data graph.
void GraphProperties(CommandHost& host);
bool HasGraphProperties(const CommandHost& host);
void PlotOptions(CommandHost& host);
void DataPlotOptions(CommandHost& host);
// Zoom In, Zoom Out, Zoom Original and Recenter of the plot view.
template <int command>
void ViewCommand(CommandHost& host);
bool HasPlotView(const CommandHost& host);
// The function plot's (false) or the data plot's (true) grid and axes.
template <bool dataPlot>
void ToggleGrid(CommandHost& host);
template <bool dataPlot>
bool GridShown(const CommandHost& host);
template <bool dataPlot>
void ToggleBoxed(CommandHost& host);
template <bool dataPlot>
bool Boxed(const CommandHost& host);
template <bool dataPlot, int type>
void SetAxisType(CommandHost& host);
template <bool dataPlot, int type>
bool IsAxisType(const CommandHost& host);
// The graph analyses: each opens its dialog; enabled while a 2-D graph is selected.
template <int command>
void Analyse(CommandHost& host);
bool CanAnalyse(const CommandHost& host);
void DrawDerivative(CommandHost& host);
}  // namespace plot2d_commands

}  // namespace orvella::shell
