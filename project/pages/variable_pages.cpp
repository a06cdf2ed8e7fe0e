// The worksheet's value variables and expression variables (kinds 5 and 6). Both live in
// the project, so their edits mark it modified.
#include "analysis/number_text.h"
#include "engine/symbol_store.h"
#include "project/my_document.h"
#include "project/pages/page_kinds.h"

namespace orvella {
namespace {

// List page over the engine's value variables, with the name in column 1 and the value in column
// 2. Names and additions go through the document's symbol store; value edits go straight into the
// engine.
class VariablesPage final : public GridPage {
 public:
  explicit VariablesPage(CMyDocument& document) : document_(document) {}

  int EntryCount() const override { return static_cast<int>(Variables().size()); }
  void Fill(PageTexts& texts) const override {
    FillTitles(texts, {"Name", "Value"});
    for (int i = 0; i < EntryCount(); ++i) {
      texts.Set(i + 1, 1, Variables()[i].name);
      texts.Set(i + 1, 2, CellText(Variables()[i].value));
    }
  }
  bool IsCellEditable(int row, int column) const override {
    return ListCellEditable(row, column, EntryCount(), 2);
  }
  bool EditsProject() const override { return true; }

  GridEditOutcome Commit(const CellEntry& entry) override {
    CCalcEngine& engine = document_.Engine();
    const int i = entry.row - 1;
    // The entry row takes a name and adds or sets that variable with value 0.
    if (IsEntryRow(entry.row, EntryCount())) {
      return MarkerOr(Symbols().AddOrSetVariable(engine, entry.text, 0.0, false), entry.text);
    }
    if (entry.column == 1) {
      return MarkerOr(Symbols().RenameVariable(engine, i, entry.text), entry.text);
    }
    // Column 2 is the only other editable column. The number is 0 when the text did not read, and
    // the cell then shows the stored value reformatted.
    engine.Variables()[static_cast<std::size_t>(i)].value = entry.number;
    return Accepted(CellText(entry.number));
  }

  // The index is not checked here; DeleteGridItem has already limited it to the entries.
  bool DeleteEntry(int entry) override {
    return Symbols().DeleteVariable(document_.Engine(), entry) == kNoError;
  }

 private:
  const std::vector<ValueVariable>& Variables() const { return document_.Engine().Variables(); }
  CSymbolStore& Symbols() { return document_.Symbols(); }

  CMyDocument& document_;
};

// List page over the engine's expression variables: name, formula and a computed value.
class ExpressionVariablesPage final : public GridPage {
 public:
  explicit ExpressionVariablesPage(CMyDocument& document) : document_(document) {}

  int EntryCount() const override {
    return static_cast<int>(document_.Engine().ExpressionVariables().size());
  }
  // The values are evaluated afresh at every fill; a failing one shows its error.
  void Fill(PageTexts& texts) const override {
    FillTitles(texts, {"Name", "Expression", "Value"});
    CCalcEngine& engine = document_.Engine();
    for (int i = 0; i < EntryCount(); ++i) {
      // Each row is evaluated before its cachedValue is read.
      const CalcError code = document_.Symbols().EvaluateExpressionVariable(engine, i);
      const ExpressionVariable& variable = engine.ExpressionVariables()[static_cast<std::size_t>(i)];
      texts.Set(i + 1, 1, variable.name);
      texts.Set(i + 1, 2, variable.formula);
      texts.Set(i + 1, 3,
                code != kNoError ? "Error: " + CCalcEngine::ErrorText(code) : CellText(variable.cachedValue));
    }
  }
  // Column 3 holds the computed value and never becomes editable.
  bool IsCellEditable(int row, int column) const override {
    return ListCellEditable(row, column, EntryCount(), 2);
  }
  bool EditsProject() const override { return true; }

  GridEditOutcome Commit(const CellEntry& entry) override {
    CCalcEngine& engine = document_.Engine();
    CSymbolStore& symbols = document_.Symbols();
    const int i = entry.row - 1;
    CalcError code;
    // The entry row takes only a name; the formula column of an existing row takes the text
    // itself, never the number.
    if (IsEntryRow(entry.row, EntryCount())) {
      // An empty formula reads as 0.
      code = symbols.DefineExpressionVariable(engine, entry.text, "", false);
    } else if (entry.column == 1) {
      code = symbols.RenameExpressionVariable(engine, i, entry.text);
    } else {
      code = symbols.SetExpressionVariableFormula(engine, i, entry.text);
    }
    GridEditOutcome outcome = MarkerOr(code, entry.text);
    // Every value may depend on the one changed.
    outcome.refill = code == kNoError;
    return outcome;
  }

  // Reports success only when the store returns kNoError.
  bool DeleteEntry(int entry) override {
    return document_.Symbols().DeleteExpressionVariable(document_.Engine(), entry) == kNoError;
  }

 private:
  CMyDocument& document_;
};

}  // namespace

std::unique_ptr<GridPage> MakeVariablesPage(CMyDocument& document) {
  return std::make_unique<VariablesPage>(document);
}

std::unique_ptr<GridPage> MakeExpressionVariablesPage(CMyDocument& document) {
  return std::make_unique<ExpressionVariablesPage>(document);
}

}  // namespace orvella
