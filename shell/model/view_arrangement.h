// How the data window's four views are arranged for a layout, and how the user's changes
// (a dragged splitter, a view toggled on or off) go back into the kinds' layouts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "project/data_view_layout.h"
#include "project/item_kind.h"

namespace orvella::shell {

enum class ViewId { Plot2D, Plot3D, Worksheet, Grid };
inline constexpr int kViewCount = 4;
// The order in which views are listed: the first of two goes on top.
inline constexpr ViewId kViewOrder[kViewCount] = {ViewId::Plot2D, ViewId::Plot3D,
                                                  ViewId::Worksheet, ViewId::Grid};

std::int32_t ViewBit(ViewId view);
// The layout's pane size that belongs to the view.
int PaneIndex(ViewId view);

enum class ArrangementShape { Single, Stacked, Quad };

struct ViewArrangement {
  ArrangementShape shape = ArrangementShape::Single;
  // Single: one view; Stacked: top then bottom; Quad: worksheet, 2-D plot, grid, 3-D plot
  // (top left, top right, bottom left, bottom right) whatever the flags were, so the four
  // panes are always filled.
  std::vector<ViewId> views;
  // Stacked: the top pane's height.
  std::int32_t topHeight = 0;
};

ViewArrangement ArrangeViews(const DataViewLayout& layout);

// The kinds that show the same layout: 5 and 6; 7, 8 and 9; 12, 13 and 14.
std::vector<ItemKind> KindsSharingLayout(ItemKind kind);
// Copies the flags and pane sizes of `kind`'s layout to the kinds that share it.
void ShareLayout(DataViewLayouts& layouts, ItemKind kind);

// A view of the selected kind was resized to `height`: a layout of exactly two views that
// includes it keeps the height as the view's pane size. False when nothing changed.
bool RecordPaneHeight(DataViewLayouts& layouts, ItemKind selected, ViewId view,
                      std::int32_t height);

// Flips the view's bit in the selected kind's layout; no view left means the worksheet.
void ToggleView(DataViewLayouts& layouts, ItemKind selected, ViewId view);
bool ShowsView(const DataViewLayout& layout, ViewId view);

// The status bar's angle and base panes.
std::string AnglePaneText(int angleMode);
std::string BasePaneText(int base);

}  // namespace orvella::shell
