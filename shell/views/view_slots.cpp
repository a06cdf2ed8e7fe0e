// The views of the data window. A view that lands puts its factory here.
#include "shell/views/pages/page_grid_slot.h"
#include "shell/views/view_provider.h"
#include "shell/views/plot2d/plot2d_slot.h"
#include "shell/views/worksheet_slot.h"

namespace orvella::shell {
namespace {

constexpr ViewSlot kSlots[] = {
    {ViewId::Plot2D, "The 2-D plot will be shown here.", MakePlot2DView},
    {ViewId::Plot3D, "The 3-D plot will be shown here.", nullptr},
    {ViewId::Worksheet, "The worksheet will be shown here.", MakeWorksheetView},
    {ViewId::Grid, "The grid will be shown here.", MakePageGridView},
};

}  // namespace

std::span<const ViewSlot> ViewSlots() { return kSlots; }

}  // namespace orvella::shell
