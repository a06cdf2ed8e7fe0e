// The solver models (kind 10) and one model with its variables and search settings
// (kind 11). Models live in the user store file, not in the project.
#include "analysis/number_text.h"
#include "project/my_document.h"
#include "project/pages/page_kinds.h"
#include "project/solver_commands.h"

namespace orvella {
namespace {

// List page over the document's solver models: column 1 holds the equation and column 2 a free
// note. The entry row below them adds a model from a typed equation.
class SolverModelsPage final : public GridPage {
 public:
  explicit SolverModelsPage(CMyDocument& document) : document_(document) {}

  int EntryCount() const override { return static_cast<int>(Models().size()); }
  void Fill(PageTexts& texts) const override {
    FillTitles(texts, {"Equation", "Note"});
    for (int i = 0; i < EntryCount(); ++i) {
      texts.Set(i + 1, 1, Models()[static_cast<std::size_t>(i)]->Equation());
      texts.Set(i + 1, 2, Models()[static_cast<std::size_t>(i)]->note);
    }
  }
  bool IsCellEditable(int row, int column) const override {
    return ListCellEditable(row, column, EntryCount(), 2);
  }

  // Once AddSolverModel succeeds, the new model is taken to be the last of the list. Its explorer
  // node is added only then, and only when an explorer exists.
  GridEditOutcome Commit(const CellEntry& entry) override {
    ExplorerLink* explorer = document_.Explorer();
    if (IsEntryRow(entry.row, EntryCount())) {
      const CalcError code = AddSolverModel(document_, entry.text, "");
      if (code == kNoError && explorer != nullptr) {
        explorer->AddItemNode(ItemKind::SolverModel, Models().back()->Equation());
      }
      return MarkerOr(code, entry.text);
    }
    const int i = entry.row - 1;
    CSolverModel& model = *Models()[static_cast<std::size_t>(i)];
    // Notes are stored exactly as typed, with no check.
    if (entry.column == 2) {
      model.note = entry.text;
      return Accepted(entry.text);
    }
    // Refused when another model already has this equation; retyping a model's own equation passes
    // because the index matches.
    const int other = FindSolverModel(document_, entry.text);
    if (other >= 0 && other != i) return Refused();
    // Kept before SetEquation so the explorer node can still be found by its old label.
    const std::string oldEquation = model.Equation();
    // On failure the model keeps its equation and its node is not relabelled.
    if (CalcError code = model.SetEquation(entry.text)) return ErrorMarker(code);
    document_.RelabelItemNode(ItemKind::SolverModel, oldEquation, model.Equation());
    return Accepted(entry.text);
  }

  // The model goes with its explorer node.
  bool DeleteEntry(int entry) override {
    if (entry < 0 || entry >= EntryCount()) return false;
    // Read before the erase, which would leave nothing to find the node by.
    const std::string equation = Models()[static_cast<std::size_t>(entry)]->Equation();
    if (ExplorerLink* explorer = document_.Explorer()) {
      const ExplorerNodeId node = explorer->FindItemNode(ItemKind::SolverModel, equation);
      if (node != kNoNode) explorer->DeleteNode(node);
    }
    // The model is erased even when no explorer or node was found.
    document_.Solvers().erase(document_.Solvers().begin() + entry);
    return true;
  }

 private:
  const SolverModels& Models() const { return document_.Solvers(); }

  CMyDocument& document_;
};

// Column 4 and 5 of rows 3 to 6: the search settings beside the variables.
constexpr int kMinRow = 3;
constexpr int kMaxRow = 4;
constexpr int kStepsRow = 5;
constexpr int kPlacesRow = 6;
// Variables start on the same row as Min, so variable i sits in row 3 + i beside the settings.
// With 2 variables they take rows 3 and 4, while the settings run to row 6.
constexpr int kFirstVariableRow = 3;

// Page of one model, held by reference into the document's solvers. Row 1 holds the equation and
// row 2 the headings. Each variable then gets a row with its value and a Calculate button, and
// columns 4 and 5 hold the interval, steps and accuracy.
class SolverModelPage final : public GridPage {
 public:
  SolverModelPage(CMyDocument& document, CSolverModel& model) : document_(document), model_(model) {}

  int EntryCount() const override { return 1; }
  bool ShowsTitleRow() const override { return false; }
  void Fill(PageTexts& texts) const override {
    texts.Set(1, 1, "Equation: ");
    texts.Set(1, 2, model_.Equation());
    texts.Set(2, 1, "Variable");
    texts.Set(2, 2, "Value");
    texts.Set(2, 4, "    Interval: ");
    for (int i = 0; i < VariableCount(); ++i) {
      texts.Set(kFirstVariableRow + i, 1, model_.Variables()[static_cast<std::size_t>(i)].name);
      texts.Set(kFirstVariableRow + i, 2, CellText(model_.Variables()[static_cast<std::size_t>(i)].value));
      texts.Set(kFirstVariableRow + i, 3, "Calculate");
    }
    texts.Set(kMinRow, 4, "        Min: ");
    texts.Set(kMinRow, 5, CellText(model_.min));
    texts.Set(kMaxRow, 4, "        Max: ");
    texts.Set(kMaxRow, 5, CellText(model_.max));
    texts.Set(kStepsRow, 4, "    Steps:  ");
    texts.Set(kStepsRow, 5, std::to_string(model_.SolverSteps()));
    texts.Set(kPlacesRow, 4, "    Accuracy: ");
    texts.Set(kPlacesRow, 5, std::to_string(model_.SolverDecimalPlaces()));
  }
  // With 2 variables the editable cells are (3,2), (4,2) and column 5 of rows 3 to 6.
  bool IsCellEditable(int row, int column) const override {
    if (column == 2) return IsVariableRow(row);
    return column == 5 && row >= kMinRow && row <= kPlacesRow;
  }

  GridEditOutcome Commit(const CellEntry& entry) override {
    if (entry.column == 2) {
      // The variable index is row - 3; a text that did not read as a number sets 0.
      model_.Variables()[static_cast<std::size_t>(entry.row - kFirstVariableRow)].value = entry.number;
      return Accepted(CellText(entry.number));
    }
    switch (entry.row) {
      case kMinRow:
        // Written as a negation so that a NaN is refused too. Min must stay strictly below Max,
        // e.g. with Max 10 a typed 10 is refused.
        if (!(entry.number < model_.max)) return Refused();
        model_.min = entry.number;
        return Accepted(CellText(entry.number));
      case kMaxRow:
        if (!(model_.min < entry.number)) return Refused();
        model_.max = entry.number;
        return Accepted(CellText(entry.number));
      case kStepsRow:
        // The cell shows what the setter kept, which may differ from the typed number.
        model_.SetSolverSteps(ClampToInt(entry.number));
        return Accepted(std::to_string(model_.SolverSteps()));
      // CommitGridEdit only lets rows 3 to 6 of column 5 through, so this case is the accuracy
      // row.
      default:
        model_.SetSolverDecimalPlaces(ClampToInt(entry.number));
        return Accepted(std::to_string(model_.SolverDecimalPlaces()));
    }
  }

  bool IsButtonCell(int row, int column) const override { return column == 3 && IsVariableRow(row); }
  // Solves for the row's variable: the page is filled again with the root, or the error's
  // message goes into the value cell.
  ButtonOutcome PressButton(int row, int column) override {
    if (!IsButtonCell(row, column)) return {};
    const CalcError code = SolveFor(document_, row - kFirstVariableRow);
    // Column 2 is the Value column of the pressed row.
    if (code != kNoError) return {false, 2, CCalcEngine::ErrorText(code)};
    return {true, 0, {}};
  }

 private:
  int VariableCount() const { return static_cast<int>(model_.Variables().size()); }
  bool IsVariableRow(int row) const {
    return row >= kFirstVariableRow && row < kFirstVariableRow + VariableCount();
  }
  // A typed number far outside int's range must not overflow the conversion; the setters
  // clamp or replace what is left.
  static int ClampToInt(double number) {
    // A NaN makes !(number > -1e9) true and yields -1000000000. Otherwise 2.9 truncates to 2, -2.9
    // to -2, and 5e12 caps at 1000000000.
    if (!(number > -1e9)) return -1000000000;
    return number < 1e9 ? static_cast<int>(number) : 1000000000;
  }

  CMyDocument& document_;
  CSolverModel& model_;
};

}  // namespace

std::unique_ptr<GridPage> MakeSolverModelsPage(CMyDocument& document) {
  return std::make_unique<SolverModelsPage>(document);
}

// An index outside the solver list gives null, which MakeGridPage passes on, so every grid call
// then refuses.
std::unique_ptr<GridPage> MakeSolverModelPage(CMyDocument& document) {
  const int index = document.Selection().index;
  if (index < 0 || index >= static_cast<int>(document.Solvers().size())) return nullptr;
  return std::make_unique<SolverModelPage>(document, *document.Solvers()[static_cast<std::size_t>(index)]);
}

}  // namespace orvella
