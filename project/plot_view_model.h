// What the 2-D plot view does, without its widget: which of the three plots it shows for
// the project's selection, the pointer's world position for the status bar, selecting a
// graph by clicking it, the context menus as data and the view commands. The desktop
// program's view paints what Paint draws and routes the mouse and the menus here.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "graphing/plot2d.h"
#include "project/item_kind.h"

namespace orvella {

class CMyDocument;
namespace platform {
class DrawDevice;
}

enum class PlotWindow { Function, Data, TablePreview };

// The data plot for a data graph, the table preview for a data table, else the function plot.
PlotWindow PlotWindowFor(ItemKind selected);

// Command ids of the plot view's menus.
inline constexpr int kCommandAddGraph = 32780;
inline constexpr int kCommandRecenter = 32848;
inline constexpr int kCommandZoomIn = 32839;
inline constexpr int kCommandZoomOut = 32840;
inline constexpr int kCommandZoomOriginal = 32841;
inline constexpr int kCommandCopy = 57634;

// One entry of a context menu; entries of a submenu name it.
struct MenuEntry {
  std::string_view submenu;  // empty at the top level
  int id;
  std::string_view label;
};

// The menu a right click opens: a plot's menu with its entries, or the project item's own
// menu (by its kind's popup title) when a graph was hit.
struct PlotContextMenu {
  std::string_view title;
  std::span<const MenuEntry> entries;  // empty for an item's menu
  ItemKind itemKind = ItemKind::None;  // the item whose menu it is, or None
};

class CPlotViewModel {
 public:
  explicit CPlotViewModel(CMyDocument& document) : document_(document) {}

  PlotWindow Shown() const;
  CPlot2D& ShownPlot();

  // After the project's selection changed: a selected 2-D graph is the one with marks
  // while the function plot is shown.
  void SyncWithProject();
  // Lays the shown plot out in `window` and draws it, with the marks of the selected graph.
  void Paint(platform::DrawDevice& device, const PixelRect& window);

  // Remembers the pointer's world position and returns the status bar's text for it.
  std::string PointerMoved(PixelPoint pixel);
  WorldPoint LastPointer() const { return pointer_; }

  // A graph under the pointer becomes the selected one, its marks inverted on `screen`
  // and its project item selected; a miss removes the selection. Returns the graph's
  // index, or -1.
  int LeftClick(PixelPoint pixel, platform::DrawDevice& screen);
  // Selects as a left click does and says which menu to open.
  PlotContextMenu RightClick(PixelPoint pixel, platform::DrawDevice& screen);
  // The graph whose marks are shown, -1 for none.
  int SelectedGraph() const { return selected_; }

  // Zoom In, Zoom Out, Zoom Original and Recenter (about the last pointer position) on the
  // function plot. False for another command; the view redraws after a true one.
  bool Execute(int command);

 private:
  void Select(int graph, platform::DrawDevice& screen);

  CMyDocument& document_;
  WorldPoint pointer_;
  int selected_ = -1;
};

}  // namespace orvella
