/*
 * Backs the 2-D plot view with no widget: the project's selection kind picks which of the
 * document's three plots is shown, and selected_ holds the index of the graph whose selection
 * marks are on, or -1. Paint resets every graph's mark state after drawing and then marks
 * selected_ again, while Select toggles marks straight on the screen, first off the old graph and
 * then on the new one, and selects the new graph's explorer node. RightClick selects first and
 * picks a menu from the result. Execute's zoom commands always act on the function plot.
 */
#include "project/plot_view_model.h"

#include <array>
#include <charconv>

#include "engine/locale_chars.h"
#include "project/my_document.h"

namespace orvella {
namespace {

constexpr std::string_view kPlotMenuTitle = "Plot Options";
constexpr std::string_view kAxis = "Axis";

// The function plot's menu; the four rows under kAxis form its Axis submenu.
constexpr std::array<MenuEntry, 12> kFunctionPlotMenu{{
    {"", kCommandAddGraph, "Add Graph"},
    {"", kCommandRecenter, "Recenter"},
    {"", kCommandZoomIn, "Zoom In"},
    {"", kCommandZoomOut, "Zoom Out"},
    {"", kCommandZoomOriginal, "Zoom Original"},
    {"", 32838, "Show Grid"},
    {kAxis, 32844, "Normal"},
    {kAxis, 32845, "Frame"},
    {kAxis, 32847, "None"},
    {kAxis, 32846, "Boxed"},
    {"", 32837, "Plot Options..."},
    {"", kCommandCopy, "Copy"},
}};

// The data plot's and the table preview's menu; both change the two plots alike.
constexpr std::array<MenuEntry, 8> kDataPlotMenu{{
    {"", 33029, "Graph Properties..."},
    {"", 32916, "Show Grid"},
    {kAxis, 32918, "Normal"},
    {kAxis, 32919, "Frame"},
    {kAxis, 32921, "None"},
    {kAxis, 32920, "Boxed"},
    {"", 32922, "Plot Options..."},
    {"", kCommandCopy, "Copy"},
}};

// "%.2f", independent of the process's locale.
std::string TwoDecimals(double value) {
  char text[64];
  // A fixed-format value too long for 64 characters, such as 1e100, makes to_chars report an
  // error, and the text becomes "?".
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  return result.ec == std::errc() ? std::string(text, result.ptr) : std::string("?");
}

}  // namespace

PlotWindow PlotWindowFor(ItemKind selected) {
  // Graph2D, None and every other kind fall to the default, so 2-D graphs show in the function
  // plot.
  switch (selected) {
    case ItemKind::DataGraph: return PlotWindow::Data;
    case ItemKind::DataTable: return PlotWindow::TablePreview;
    default: return PlotWindow::Function;
  }
}

PlotWindow CPlotViewModel::Shown() const { return PlotWindowFor(document_.Selection().kind); }

CPlot2D& CPlotViewModel::ShownPlot() {
  switch (Shown()) {
    case PlotWindow::Data: return document_.DataPlot();
    case PlotWindow::TablePreview: return document_.TablePreviewPlot();
    case PlotWindow::Function: break;
  }
  // Reached for Function and for any value outside the enumeration, so a plot is always returned.
  return document_.FunctionPlot();
}

void CPlotViewModel::SyncWithProject() {
  const DocumentSelection& selection = document_.Selection();
  // The selection's index counts only while the function plot is shown and the item is a 2-D
  // graph; otherwise the marks are cleared.
  const bool graphShown = Shown() == PlotWindow::Function && selection.kind == ItemKind::Graph2D;
  selected_ = graphShown ? selection.index : -1;
}

void CPlotViewModel::Paint(platform::DrawDevice& device, const PixelRect& window) {
  CPlot2D& plot = ShownPlot();
  plot.SetWindowRect(window, device);
  plot.Draw(device);
  // The picture is new: no marks are on it.
  for (const auto& graph : plot.Graphs()) graph->ForgetSelectionMarks();
  // selected_ is checked against the shown plot's graph count, so an index beyond it draws no
  // marks.
  if (selected_ >= 0 && selected_ < plot.GraphCount()) plot.Graph(selected_).ToggleSelectionMarks(device);
}

std::string CPlotViewModel::PointerMoved(PixelPoint pixel) {
  pointer_ = ShownPlot().ScreenToWorld(pixel);
  // With ',' as the argument separator the text reads " x = 1.50, y = -2.00".
  return " x = " + TwoDecimals(pointer_.x) + ExpressionChars().argumentSeparator + " y = " +
         TwoDecimals(pointer_.y);
}

void CPlotViewModel::Select(int graph, platform::DrawDevice& screen) {
  CPlot2D& plot = ShownPlot();
  const auto valid = [&](int index) { return index >= 0 && index < plot.GraphCount(); };
  // Marks are toggled, so the old graph's marks are turned off only when MarksShown says they are
  // on; toggling them when they are off would draw them.
  if (valid(selected_) && plot.Graph(selected_).MarksShown()) {
    plot.Graph(selected_).ToggleSelectionMarks(screen);
  }
  // A miss (-1 from HitTest) or any out-of-range index clears the selection and leaves nothing
  // marked.
  selected_ = valid(graph) ? graph : -1;
  if (selected_ < 0) return;
  plot.Graph(selected_).ToggleSelectionMarks(screen);
  // Only the function plot's graphs are hit, so the item is a 2-D graph.
  if (ExplorerLink* explorer = document_.Explorer()) {
    const ExplorerNodeId node =
        explorer->FindItemNode(ItemKind::Graph2D, plot.Graph(selected_).Label());
    if (node != kNoNode) explorer->SelectNode(node);
  }
}

int CPlotViewModel::LeftClick(PixelPoint pixel, platform::DrawDevice& screen) {
  Select(ShownPlot().HitTest(pixel), screen);
  return selected_;
}

PlotContextMenu CPlotViewModel::RightClick(PixelPoint pixel, platform::DrawDevice& screen) {
  // LeftClick does the selecting; a hit opens the 2-D graph item's own menu, which lists no
  // entries here.
  if (LeftClick(pixel, screen) >= 0) {
    return {KindInfo(ItemKind::Graph2D).contextMenu, {}, ItemKind::Graph2D};
  }
  if (Shown() == PlotWindow::Function) return {kPlotMenuTitle, kFunctionPlotMenu, ItemKind::None};
  return {kPlotMenuTitle, kDataPlotMenu, ItemKind::None};
}

bool CPlotViewModel::Execute(int command) {
  // Always the function plot, even while the data plot or the table preview is shown.
  CPlot2D& plot = document_.FunctionPlot();
  switch (command) {
    // With a zoomFactor of 2, Zoom In passes 0.5 and Zoom Out passes 2; Zoom Original passes 0 and
    // Recenter passes -1 with the last pointer position.
    case kCommandZoomIn: plot.Zoom(1.0 / plot.zoomFactor, 0.0, 0.0); return true;
    case kCommandZoomOut: plot.Zoom(plot.zoomFactor, 0.0, 0.0); return true;
    case kCommandZoomOriginal: plot.Zoom(0.0, 0.0, 0.0); return true;
    case kCommandRecenter: plot.Zoom(-1.0, pointer_.x, pointer_.y); return true;
    default: return false;
  }
}

}  // namespace orvella
