/*
 * Drives the 3-D plot menu from one table, kRows. Each row gives an id, a group, a caption, status
 * text, an enabling rule, a handler kind, an optional check predicate and an optional action. The
 * templates above stamp out each row's action and predicate, with the row's setting as a template
 * argument. Enabling, check marks and running all look a row up and find the selected 3-D graph
 * from the document's selection; a run acts, redraws and marks the project modified. Rows without
 * an action are left to their handler kind, and the two functions at the end add a graph or apply
 * dialog fields to the selected one.
 */
#include "project/plot3d_menu.h"

#include <array>
#include <memory>

#include "graphing/plot3d.h"
#include "project/my_document.h"

namespace orvella {

namespace {

using Enable = Plot3DEnabling;
using Handler = Plot3DHandler;

// --- actions and check marks, one template per family of rows ---

template <int Sign, bool Theta>
void Rotate(CMyDocument& document, CPlot3D&, CGraph3D& graph) {
  // Theta rows turn by the document's theta step and the others by the phi step; Sign 1 is Left or
  // Up. With theta 30 and a step of 10, Rotate Left sets 40.
  if (Theta) {
    graph.SetViewTheta(graph.ViewTheta() + Sign * document.thetaRotationStep);
  } else {
    graph.SetViewPhi(graph.ViewPhi() + Sign * document.phiRotationStep);
  }
}

template <std::int32_t Style>
void SetStyle(CMyDocument&, CPlot3D&, CGraph3D& graph) {
  graph.SetFillStyle(Style);
}
template <std::int32_t Style>
bool IsStyle(const CPlot3D&, const CGraph3D& graph) {
  return graph.FillStyle() == Style;
}

// Axis type lives on the plot, not the graph, so it is shared by all of the plot's graphs, while
// fill style and resolution belong to the selected graph.
template <AxisType3D Type>
void SetAxes(CMyDocument&, CPlot3D& plot, CGraph3D&) {
  plot.axisType = Type;
}
template <AxisType3D Type>
bool IsAxes(const CPlot3D& plot, const CGraph3D&) {
  return plot.axisType == Type;
}

// Boxed is a toggle, so its row is checked while the flag is on rather than when a value matches.
void ToggleBoxed(CMyDocument&, CPlot3D& plot, CGraph3D&) { plot.boxed = !plot.boxed; }
bool IsBoxed(const CPlot3D& plot, const CGraph3D&) { return plot.boxed; }

// The menu's resolutions, each checked over a band of the slider: (Low, High].
template <int Resolution>
void SetResolution(CMyDocument&, CPlot3D&, CGraph3D& graph) {
  graph.SetResolution(Resolution);
}
// Low covers up to 30, Medium 31 to 60, High 61 to 95 and Maximum above 95. Each setter's value
// (30, 50, 75, 100) falls in its own band, so a choice checks its own row.
template <int Low, int High>
bool ResolutionIn(const CPlot3D&, const CGraph3D& graph) {
  return graph.Resolution() > Low && graph.Resolution() <= High;
}

// Distances in units of the box's diagonal; the bands of the check marks likewise, in
// tenths so that they fit a template argument.
template <int Tenths>
void SetDistance(CMyDocument&, CPlot3D&, CGraph3D& graph) {
  // Tenths 7 with a diagonal of 2 sets ViewMu to 1.4; 1000 puts it at 100 diagonals.
  graph.SetViewMu(Tenths / 10.0 * graph.BoxDiagonal());
}
// Near covers up to 0.8 diagonals, Medium 0.8 to 2.0 and Far beyond 2.0. No Perspective sets the
// same distance as Far but has no predicate, so only Far shows checked.
template <int LowTenths, int HighTenths>
bool DistanceIn(const CPlot3D&, const CGraph3D& graph) {
  const double d = graph.BoxDiagonal();
  return graph.ViewMu() > LowTenths / 10.0 * d && graph.ViewMu() <= HighTenths / 10.0 * d;
}

template <std::int32_t Views>
void SetViews(CMyDocument&, CPlot3D& plot, CGraph3D&) {
  plot.views = Views;
}
template <std::int32_t Views>
bool IsViews(const CPlot3D& plot, const CGraph3D&) {
  return plot.views == Views;
}

// Also used negated for the bottom band, which still fits in int.
constexpr int kNever = 1 << 30;  // a band edge beyond any value

constexpr Plot3DCommandRow kRows[] = {
    {32788, "", "Add 3D Graph", "Add a 3D graph to the current project", Enable::kAlways,
     Handler::kAddGraphDialog, nullptr, nullptr},
    {32989, "", "Rotate Left", "Rotate the graph to the left", Enable::kGraph3DSelected,
     Handler::kAction, nullptr, &Rotate<1, true>},
    {32990, "", "Rotate Right", "Rotate the graph to the right", Enable::kGraph3DSelected,
     Handler::kAction, nullptr, &Rotate<-1, true>},
    {32991, "", "Rotate Up", "Rotate the graph upwards", Enable::kGraph3DSelected,
     Handler::kAction, nullptr, &Rotate<1, false>},
    {32992, "", "Rotate Down", "Rotate the graph downwards", Enable::kGraph3DSelected,
     Handler::kAction, nullptr, &Rotate<-1, false>},
    {32997, "Style", "Wireframe", "Draw the graph with hidden lines", Enable::kGraph3DSelected,
     Handler::kAction, &IsStyle<kFillWireframe>, &SetStyle<kFillWireframe>},
    {32998, "Style", "Hidden Line", "Draw the graph without hidden lines",
     Enable::kGraph3DSelected, Handler::kAction, &IsStyle<kFillHiddenLine>,
     &SetStyle<kFillHiddenLine>},
    {33031, "Style", "Solid with grid", "Draw the graph without lighting",
     Enable::kGraph3DSelected, Handler::kAction, &IsStyle<kFillSolidWithGrid>,
     &SetStyle<kFillSolidWithGrid>},
    {33034, "Style", "Solid without grid", "Draw the graph without grid or lighting",
     Enable::kGraph3DSelected, Handler::kAction, &IsStyle<kFillSolidWithoutGrid>,
     &SetStyle<kFillSolidWithoutGrid>},
    {33032, "Style", "Light gradient with grid", "Draw the graph with lighting",
     Enable::kGraph3DSelected, Handler::kAction, &IsStyle<kFillLitWithGrid>,
     &SetStyle<kFillLitWithGrid>},
    {33033, "Style", "Light gradient without grid",
     "Draw the graph with lighting and without grid", Enable::kGraph3DSelected,
     Handler::kAction, &IsStyle<kFillLitWithoutGrid>, &SetStyle<kFillLitWithoutGrid>},
    {33002, "Axes", "Normal", "Draw normal axes", Enable::kGraph3DSelected, Handler::kAction,
     &IsAxes<AxisType3D::kNormal>, &SetAxes<AxisType3D::kNormal>},
    {33003, "Axes", "Framed", "Draw framed axes", Enable::kGraph3DSelected, Handler::kAction,
     &IsAxes<AxisType3D::kFramed>, &SetAxes<AxisType3D::kFramed>},
    {33004, "Axes", "None", "Draw no axes", Enable::kGraph3DSelected, Handler::kAction,
     &IsAxes<AxisType3D::kNone>, &SetAxes<AxisType3D::kNone>},
    {33005, "Axes", "Boxed", "Puts a cube around the graph", Enable::kGraph3DSelected,
     Handler::kAction, &IsBoxed, &ToggleBoxed},
    {33008, "Resolution", "Low", "", Enable::kGraph3DSelected, Handler::kAction,
     &ResolutionIn<-kNever, 30>, &SetResolution<30>},
    {33009, "Resolution", "Medium", "", Enable::kGraph3DSelected, Handler::kAction,
     &ResolutionIn<30, 60>, &SetResolution<50>},
    {33010, "Resolution", "High", "", Enable::kGraph3DSelected, Handler::kAction,
     &ResolutionIn<60, 95>, &SetResolution<75>},
    {33011, "Resolution", "Maximum", "", Enable::kGraph3DSelected, Handler::kAction,
     &ResolutionIn<95, kNever>, &SetResolution<100>},
    {32993, "Projection", "No Perspective", "", Enable::kGraph3DSelected, Handler::kAction,
     nullptr, &SetDistance<1000>},
    {32994, "Projection", "Near Perspective", "", Enable::kGraph3DSelected, Handler::kAction,
     &DistanceIn<-kNever, 8>, &SetDistance<7>},
    {32995, "Projection", "Medium Perspective", "", Enable::kGraph3DSelected, Handler::kAction,
     &DistanceIn<8, 20>, &SetDistance<11>},
    {32996, "Projection", "Far Perspective", "", Enable::kGraph3DSelected, Handler::kAction,
     &DistanceIn<20, kNever>, &SetDistance<1000>},
    {33013, "Views", "One", "", Enable::kGraph3DSelected, Handler::kAction, &IsViews<1>,
     &SetViews<1>},
    {33014, "Views", "Two", "", Enable::kGraph3DSelected, Handler::kAction, &IsViews<2>,
     &SetViews<2>},
    {33015, "Views", "Four", "", Enable::kGraph3DSelected, Handler::kAction, &IsViews<4>,
     &SetViews<4>},
    {33016, "Views", "Six", "", Enable::kGraph3DSelected, Handler::kAction, &IsViews<6>,
     &SetViews<6>},
    {33017, "Views", "Eight", "", Enable::kGraph3DSelected, Handler::kAction, &IsViews<8>,
     &SetViews<8>},
    {33029, "", "Graph Properties...", "", Enable::kGraph3DSelected,
     Handler::kGraphPropertiesDialog, nullptr, nullptr},
    {32804, "", "Plot Options...", "Set the options for the 3D Plot", Enable::kAlways,
     Handler::kPlotOptionsDialog, nullptr, nullptr},
};

// The view is redrawn only when a frame exists, but the project is marked modified either way.
void Redraw(CMyDocument& document) {
  if (document.Frame() != nullptr) document.Frame()->Redraw3DPlotView();
  document.SetModifiedFlag(true);
}

}  // namespace

std::span<const Plot3DCommandRow> Plot3DMenu() { return kRows; }

// Linear search; an unknown id gives null.
const Plot3DCommandRow* FindPlot3DCommand(std::int32_t id) {
  for (const Plot3DCommandRow& row : kRows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// Null unless a 3-D graph is selected and its index lies within the plot's graphs.
CGraph3D* SelectedGraph3D(CMyDocument& document) {
  const DocumentSelection& selection = document.Selection();
  CPlot3D& plot = document.Plot3D();
  if (selection.kind != ItemKind::Graph3D) return nullptr;
  if (selection.index < 0 || selection.index >= plot.GraphCount()) return nullptr;
  return &plot.Graph(selection.index);
}

// Any enabling other than kAlways is treated as needing a selected graph.
bool IsPlot3DCommandEnabled(CMyDocument& document, const Plot3DCommandRow& row) {
  return row.enabling == Enable::kAlways || SelectedGraph3D(document) != nullptr;
}

// Rows without a predicate, and all rows while no graph is selected, are unchecked.
bool IsPlot3DCommandChecked(CMyDocument& document, const Plot3DCommandRow& row) {
  const CGraph3D* graph = SelectedGraph3D(document);
  return row.checked != nullptr && graph != nullptr && row.checked(document.Plot3D(), *graph);
}

bool RunPlot3DCommand(CMyDocument& document, std::int32_t id) {
  const Plot3DCommandRow* row = FindPlot3DCommand(id);
  CGraph3D* graph = SelectedGraph3D(document);
  // Dialog rows have no action, so running them here returns false; action rows also return false
  // without a selected graph.
  if (row == nullptr || row->act == nullptr || graph == nullptr) return false;
  row->act(document, document.Plot3D(), *graph);
  Redraw(document);
  return true;
}

// False when the document does not take the graph; on success only the view is redrawn.
bool AddGraph3DFromDialog(CMyDocument& document, const Graph3DDialogFields& fields) {
  if (!document.AddGraph3D(MakeGraph3D(fields))) return false;
  if (document.Frame() != nullptr) document.Frame()->Redraw3DPlotView();
  return true;
}

// The modified flag is cleared before the fields are applied, so after[0] shows only this apply.
// The other flags count only when they rise from false to true: NeedMesh raised both before and
// after is no change, while NeedShading rising is one.
bool ApplyGraph3DProperties(CMyDocument& document, const Graph3DDialogFields& fields) {
  CGraph3D* graph = SelectedGraph3D(document);
  if (graph == nullptr) return false;
  const std::string oldLabel = graph->Label();
  // The setters only raise flags; a flag raised now is a change the user made.
  auto flags = [graph] {
    return std::array<bool, 5>{graph->IsModified(), graph->NeedMesh(), graph->NeedProjection(),
                               graph->NeedShading(), graph->AppearanceChanged()};
  };
  const auto before = flags();
  const bool wasModified = graph->IsModified();
  graph->SetModified(false);
  ApplyGraph3DFields(fields, *graph);
  const auto after = flags();
  bool changed = after[0];
  for (std::size_t k = 1; k < after.size(); ++k) changed = changed || (after[k] && !before[k]);
  // The graph stays modified if it was before or became so now.
  graph->SetModified(wasModified || after[0]);
  // Relabelled even when nothing changed.
  document.RelabelItemNode(ItemKind::Graph3D, oldLabel, graph->Label());
  // Only a change redraws the view and marks the project modified.
  if (changed) Redraw(document);
  return true;
}

}  // namespace orvella
