// The property pages of the selected 2-D graph and 3-D graph (kinds 3 and 15) and the
// report of the selected data graph (kind 4). Edits go through the graphs' setters, so
// the flags that tell the views what to recompute are raised as for any other change.
#include "analysis/number_text.h"
#include "analysis/results_display.h"
#include "engine/bound_variables.h"
#include "engine/graph_expression.h"
#include "project/my_document.h"
#include "project/pages/page_kinds.h"

namespace orvella {
namespace {

// 180/pi and pi/180: the 3-D page shows view angles in degrees while the graph holds radians.
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerDegree = 0.017453292519943295;

// Caption for the first expression row. A parametric graph's second expression gets "y = " in
// Fill.
const char* EquationCaption(GraphType2D type) {
  switch (type) {
    case GraphType2D::kPolar:
      return "r = ";
    case GraphType2D::kParametric:
      return "x = ";
    case GraphType2D::kRectangular:
      break;
  }
  return "y = ";
}

// Fixed layout of rows 1 to 3: labels in columns 1 and 3, values in columns 2 and 4.
class Graph2DPage final : public GridPage {
 public:
  Graph2DPage(CMyDocument& document, CGraph2D& graph) : document_(document), graph_(graph) {}

  int EntryCount() const override { return 0; }
  bool ShowsTitleRow() const override { return false; }
  void Fill(PageTexts& texts) const override {
    texts.Set(1, 1, "Equation: ");
    texts.Set(1, 3, "Domain: ");
    texts.Set(2, 1, EquationCaption(graph_.Type()));
    texts.Set(2, 2, graph_.Expr1());
    texts.Set(2, 3, "min = ");
    texts.Set(2, 4, CellText(graph_.DomainMin()));
    // Only a parametric graph fills row 3 column 2; for other types that cell stays empty and is
    // not editable.
    if (IsParametric()) {
      texts.Set(3, 1, "y = ");
      texts.Set(3, 2, graph_.Expr2());
    }
    texts.Set(3, 3, "max = ");
    texts.Set(3, 4, CellText(graph_.DomainMax()));
  }
  bool IsCellEditable(int row, int column) const override {
    // Column 4 holds the domain: row 2 is min and row 3 is max.
    if (column == 4) return row == 2 || row == 3;
    return column == 2 && (row == 2 || (row == 3 && IsParametric()));
  }
  bool EditsProject() const override { return true; }

  GridEditOutcome Commit(const CellEntry& entry) override {
    if (entry.column == 2) return CommitExpression(entry);
    // The other end keeps its value. With a domain of 0..10, a min of 12 or of 10 fails the test
    // and is refused, and nothing changes.
    const bool isMin = entry.row == 2;
    const double min = isMin ? entry.number : graph_.DomainMin();
    const double max = isMin ? graph_.DomainMax() : entry.number;
    if (!(min < max)) return Refused();
    graph_.SetDomain(min, max);
    // The function plot's x range follows, and with it every rectangular graph's domain.
    CPlot2D& plot = document_.FunctionPlot();
    // A copy is taken before SetRange so that only the edited x end changes; the y range is passed
    // back unchanged.
    const WorldRect range = plot.range;
    plot.SetRange(isMin ? entry.number : range.xMin, isMin ? range.xMax : entry.number, range.yMin,
                  range.yMax);
    Redraw();
    return Accepted(CellText(entry.number));
  }

 private:
  bool IsParametric() const { return graph_.Type() == GraphType2D::kParametric; }

  GridEditOutcome CommitExpression(const CellEntry& entry) {
    // Row 3 is the parametric y expression; the other expression keeps its current text.
    const bool second = entry.row == 3;
    const std::string expr1 = second ? graph_.Expr1() : entry.text;
    const std::string expr2 = second ? entry.text : graph_.Expr2();
    // The graph that would result must not share its label with one of the plot's graphs,
    // this one included: an unchanged expression is refused too.
    CGraph2D scratch;
    scratch.Set(expr1, expr2, graph_.Type(), graph_.DomainMin(), graph_.DomainMax());
    // The label check comes before parsing, so a clashing text reports kNameExists even if it
    // would not parse.
    if (document_.FunctionPlot().FindGraph(scratch.Label()) >= 0) return ErrorMarker(kNameExists);
    // Rectangular graphs parse with x bound, polar and parametric graphs with t. Only the edited
    // text is parsed.
    const int bound = graph_.Type() == GraphType2D::kRectangular ? kBoundX : kBoundT;
    if (CalcError code = ParseGraphExpression(document_.Engine(), entry.text, {bound})) {
      return ErrorMarker(code);
    }
    // The old label is taken before Set so that the item's tree node can still be found and
    // renamed.
    const std::string oldLabel = graph_.Label();
    graph_.Set(expr1, expr2, graph_.Type(), graph_.DomainMin(), graph_.DomainMax());
    document_.RelabelItemNode(ItemKind::Graph2D, oldLabel, graph_.Label());
    Redraw();
    return Accepted(entry.text);
  }

  void Redraw() {
    // With no frame the graph is still changed; only the redraw is skipped.
    if (FrameLink* frame = document_.Frame()) frame->Redraw2DPlotView();
  }

  CMyDocument& document_;
  CGraph2D& graph_;
};

// The fit's report, laid out as the "Results" dialog lays it out.
class DataGraphPage final : public GridPage {
 public:
  DataGraphPage(CMyDocument& document, const CGraph2D& graph) : document_(document), graph_(graph) {}

  int EntryCount() const override { return 0; }
  bool ShowsTitleRow() const override { return false; }
  // A graph without a report (only from a project file) shows an empty page.
  void Fill(PageTexts& texts) const override {
    const CResultReport* report = graph_.Results();
    if (report == nullptr) return;
    const CResultsDisplayModel model(*report, document_.Engine().ResultFormat(), false);
    // Model row k goes to grid row k, and model row 0 is not shown.
    const std::vector<ResultsGridRow> rows = model.Rows(0);
    for (std::size_t row = 1; row < rows.size(); ++row) {
      texts.Set(static_cast<int>(row), 1, rows[row].label);
      texts.Set(static_cast<int>(row), 2, rows[row].value);
    }
  }
  // Read-only: no cell is editable, and Commit refuses.
  bool IsCellEditable(int, int) const override { return false; }
  GridEditOutcome Commit(const CellEntry&) override { return Refused(); }

 private:
  CMyDocument& document_;
  const CGraph2D& graph_;
};

// The rows of the domain cells: which axis, and which end.
struct DomainCell {
  int row;
  bool yAxis;
  bool isMax;
};
// Column 2 rows 4 to 7 hold x-min, x-max, y-min and y-max, matching Fill.
constexpr DomainCell kDomainCells[] = {{4, false, false}, {5, false, true}, {6, true, false}, {7, true, true}};

class Graph3DPage final : public GridPage {
 public:
  Graph3DPage(CMyDocument& document, CGraph3D& graph) : document_(document), graph_(graph) {}

  int EntryCount() const override { return 0; }
  bool ShowsTitleRow() const override { return false; }
  void Fill(PageTexts& texts) const override {
    texts.Set(1, 1, "Equation: ");
    texts.Set(2, 1, "f(x,y) = ");
    texts.Set(2, 2, graph_.Expression());
    texts.Set(3, 1, "Domain: ");
    texts.Set(3, 3, "View Point: ");
    texts.Set(4, 1, "x-min = ");
    texts.Set(4, 2, CellText(graph_.XMin()));
    texts.Set(5, 1, "x-max = ");
    texts.Set(5, 2, CellText(graph_.XMax()));
    texts.Set(6, 1, "y-min = ");
    texts.Set(6, 2, CellText(graph_.YMin()));
    texts.Set(7, 1, "y-max = ");
    texts.Set(7, 2, CellText(graph_.YMax()));
    texts.Set(4, 3, "theta = ");
    // Example: a theta of pi/2 radians shows as about 90.
    texts.Set(4, 4, CellText(graph_.ViewTheta() * kDegreesPerRadian));
    texts.Set(5, 3, "phi = ");
    texts.Set(5, 4, CellText(graph_.ViewPhi() * kDegreesPerRadian));
    texts.Set(6, 3, "mu  = ");
    texts.Set(6, 4, CellText(graph_.ViewMu()));
  }
  bool IsCellEditable(int row, int column) const override {
    // Column 2 holds the expression in row 2 and the domain in rows 4 to 7; column 4 holds theta,
    // phi and mu in rows 4 to 6.
    if (column == 2) return row == 2 || (row >= 4 && row <= 7);
    return column == 4 && row >= 4 && row <= 6;
  }
  bool EditsProject() const override { return true; }

  GridEditOutcome Commit(const CellEntry& entry) override {
    // Row 2 of column 2 is the expression, the rest of column 2 is the domain, and any other
    // editable cell is the view point.
    if (entry.column == 2 && entry.row == 2) return CommitExpression(entry.text);
    if (entry.column == 2) return CommitDomain(entry);
    return CommitViewPoint(entry);
  }

 private:
  // Not tested: a formula that does not parse draws nothing.
  GridEditOutcome CommitExpression(const std::string& text) {
    const std::string oldLabel = graph_.Label();
    graph_.SetExpression(text);
    document_.RelabelItemNode(ItemKind::Graph3D, oldLabel, graph_.Label());
    Redraw();
    return Accepted(text);
  }

  GridEditOutcome CommitDomain(const CellEntry& entry) {
    for (const DomainCell& cell : kDomainCells) {
      if (cell.row != entry.row) continue;
      double min = cell.yAxis ? graph_.YMin() : graph_.XMin();
      double max = cell.yAxis ? graph_.YMax() : graph_.XMax();
      (cell.isMax ? max : min) = entry.number;
      if (!(min < max)) return Refused();
      if (cell.yAxis) {
        graph_.SetYRange(min, max);
      } else {
        graph_.SetXRange(min, max);
      }
      Redraw();
      return Accepted(CellText(entry.number));
    }
    // Rows outside 4 to 7 match no cell and are refused.
    return Refused();
  }

  GridEditOutcome CommitViewPoint(const CellEntry& entry) {
    switch (entry.row) {
      case 4:
        // Typed in degrees, stored in radians: 90 becomes about 1.5708.
        graph_.SetViewTheta(entry.number * kRadiansPerDegree);
        break;
      case 5:
        graph_.SetViewPhi(entry.number * kRadiansPerDegree);
        break;
      // Row 6 is mu. The negated test also refuses NaN.
      default:
        // The projection divides by the distance: a viewer at or behind the centre is
        // refused, as the graph's dialog refuses it.
        if (!(entry.number > 0)) return Refused();
        graph_.SetViewMu(entry.number);
        break;
    }
    Redraw();
    return Accepted(CellText(entry.number));
  }

  void Redraw() {
    if (FrameLink* frame = document_.Frame()) frame->Redraw3DPlotView();
  }

  CMyDocument& document_;
  CGraph3D& graph_;
};

// -1 when the selection's index is negative or not below count; only the index is checked here.
int SelectedIndex(const CMyDocument& document, int count) {
  const int index = document.Selection().index;
  return index >= 0 && index < count ? index : -1;
}

}  // namespace

std::unique_ptr<GridPage> MakeGraph2DPage(CMyDocument& document) {
  // No page when the index is out of range.
  const int index = SelectedIndex(document, document.FunctionPlot().GraphCount());
  if (index < 0) return nullptr;
  return std::make_unique<Graph2DPage>(document, document.FunctionPlot().Graph(index));
}

std::unique_ptr<GridPage> MakeDataGraphPage(CMyDocument& document) {
  const int index = SelectedIndex(document, document.DataPlot().GraphCount());
  if (index < 0) return nullptr;
  return std::make_unique<DataGraphPage>(document, document.DataPlot().Graph(index));
}

std::unique_ptr<GridPage> MakeGraph3DPage(CMyDocument& document) {
  const int index = SelectedIndex(document, document.Plot3D().GraphCount());
  if (index < 0) return nullptr;
  return std::make_unique<Graph3DPage>(document, document.Plot3D().Graph(index));
}

}  // namespace orvella
