/*
 * A table maps each ViewId to its flag bit and its paneSize index. ArrangeViews turns a layout's
 * flags into a single, stacked or quad arrangement. ToggleView and RecordPaneHeight edit the
 * selected kind's layout and then call ShareLayout, which copies it to every kind in the same
 * sharing group.
 */
#include "shell/model/view_arrangement.h"

#include <bit>

namespace orvella::shell {
namespace {

struct ViewRow {
  ViewId view;
  std::int32_t bit;
  int pane;
};
// RowOf indexes this table by the ViewId's value, so the rows must stay in enum order.
constexpr ViewRow kViewRows[kViewCount] = {
    {ViewId::Plot2D, kView2DPlot, 1},
    {ViewId::Plot3D, kView3DPlot, 3},
    {ViewId::Worksheet, kViewWorkspace, 0},
    {ViewId::Grid, kViewGrid, 2},
};

const ViewRow& RowOf(ViewId view) { return kViewRows[static_cast<int>(view)]; }

const std::vector<std::vector<ItemKind>> kSharingGroups = {
    {ItemKind::Variables, ItemKind::ExpressionVariables},
    {ItemKind::UserConstants, ItemKind::UserFunctions, ItemKind::UserConversions},
    {ItemKind::PredefinedConstants, ItemKind::PredefinedFunctions,
     ItemKind::PredefinedConversions},
};

// Only the low four bits are counted as views.
int ViewCountOf(std::int32_t flags) { return std::popcount(static_cast<unsigned>(flags & 0xF)); }

}  // namespace

std::int32_t ViewBit(ViewId view) { return RowOf(view).bit; }
int PaneIndex(ViewId view) { return RowOf(view).pane; }

bool ShowsView(const DataViewLayout& layout, ViewId view) {
  return (layout.viewFlags & ViewBit(view)) != 0;
}

ViewArrangement ArrangeViews(const DataViewLayout& layout) {
  ViewArrangement arrangement;
  for (ViewId view : kViewOrder) {
    if (ShowsView(layout, view)) arrangement.views.push_back(view);
  }
  // One view is shown alone, two are stacked, and any other count, including none, gives the quad.
  if (arrangement.views.size() == 1) return arrangement;
  if (arrangement.views.size() == 2) {
    arrangement.shape = ArrangementShape::Stacked;
    // The top view is the first in kViewOrder. For example, with Plot2D and Grid shown, Plot2D
    // goes on top with the height from paneSize[1].
    arrangement.topHeight = layout.paneSize[PaneIndex(arrangement.views.front())];
    return arrangement;
  }
  arrangement.shape = ArrangementShape::Quad;
  arrangement.views = {ViewId::Worksheet, ViewId::Plot2D, ViewId::Grid, ViewId::Plot3D};
  return arrangement;
}

std::vector<ItemKind> KindsSharingLayout(ItemKind kind) {
  for (const auto& group : kSharingGroups) {
    for (ItemKind member : group) {
      if (member == kind) return group;
    }
  }
  // A kind that is in no group shares its layout with nobody.
  return {kind};
}

void ShareLayout(DataViewLayouts& layouts, ItemKind kind) {
  // The group includes the kind itself, so the source is also copied onto itself.
  const DataViewLayout& source = layouts[ItemKindCode(kind)];
  for (ItemKind other : KindsSharingLayout(kind)) {
    DataViewLayout& target = layouts[ItemKindCode(other)];
    target.viewFlags = source.viewFlags;
    target.paneSize = source.paneSize;
  }
}

bool RecordPaneHeight(DataViewLayouts& layouts, ItemKind selected, ViewId view,
                      std::int32_t height) {
  // No selection and non-positive heights are ignored.
  if (selected == ItemKind::None || height <= 0) return false;
  DataViewLayout& layout = layouts[ItemKindCode(selected)];
  // Heights are recorded only while exactly two views are shown and one of them is this view.
  if (ViewCountOf(layout.viewFlags) != 2 || !ShowsView(layout, view)) return false;
  std::int32_t& size = layout.paneSize[PaneIndex(view)];
  // An unchanged height returns false and does not share the layout.
  if (size == height) return false;
  size = height;
  ShareLayout(layouts, selected);
  return true;
}

void ToggleView(DataViewLayouts& layouts, ItemKind selected, ViewId view) {
  if (selected == ItemKind::None) return;
  DataViewLayout& layout = layouts[ItemKindCode(selected)];
  // XOR flips the view's bit; turning off the only view shown leaves zero, which the next line
  // resets to the worksheet.
  layout.viewFlags ^= ViewBit(view);
  if ((layout.viewFlags & 0xF) == 0) layout.viewFlags = kViewWorkspace;
  ShareLayout(layouts, selected);
}

std::string AnglePaneText(int angleMode) {
  // Mode 0 is DEG and mode 2 is GRAD; every other value, including 1, shows RAD.
  switch (angleMode) {
    case 0:
      return "DEG";
    case 2:
      return "GRAD";
    default:
      return "RAD";
  }
}

std::string BasePaneText(int base) {
  switch (base) {
    case 10:
      return "DEC";
    case 16:
      return "HEX";
    case 8:
      return "OCT";
    case 2:
      return "BIN";
    default:
      // Other bases show their number, so base 5 gives "B-5".
      return "B-" + std::to_string(base);
  }
}

}  // namespace orvella::shell
