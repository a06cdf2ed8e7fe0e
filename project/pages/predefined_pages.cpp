// The built-in tables: constants, functions and conversions (kinds 12, 13 and 14). Read
// only; a double-click types an entry into the worksheet.
#include "analysis/number_text.h"
#include "library/constant_table.h"
#include "library/function_table.h"
#include "library/unit_table.h"
#include "project/document_settings.h"
#include "project/my_document.h"
#include "project/pages/page_kinds.h"

namespace orvella {
namespace {

// Written below the constants table, two rows past the last entry.
constexpr const char* kConstantsSource = "Source: National Institute of Standards and Technology";

// Read-only page over the built-in constants; entry i is row i + 1, and column 3 shows the value
// as CellText formats it.
class PredefinedConstantsPage final : public GridPage {
 public:
  explicit PredefinedConstantsPage(CMyDocument& document) : document_(document) {}

  int EntryCount() const override { return static_cast<int>(ConstantRows().size()); }
  // With 10 constants the entries fill rows 1 to 10, row 11 stays empty and the source line goes
  // into row 12, column 1.
  void Fill(PageTexts& texts) const override {
    FillTitles(texts, {"Name", "Symbol", "Value", "Unit"});
    for (int i = 0; i < EntryCount(); ++i) {
      const ConstantRow& row = ConstantRows()[static_cast<std::size_t>(i)];
      texts.Set(i + 1, 1, row.name);
      texts.Set(i + 1, 2, row.symbol);
      texts.Set(i + 1, 3, CellText(row.value));
      texts.Set(i + 1, 4, row.unit);
    }
    // One empty row between the table and its source.
    texts.Set(EntryCount() + 2, 1, kConstantsSource);
  }
  // Nothing here is editable, and Commit refuses even when it is reached directly.
  bool IsCellEditable(int, int) const override { return false; }
  GridEditOutcome Commit(const CellEntry&) override { return Refused(); }

  // entry is 0-based and not checked here; GridEntryTypingText has already limited it to the
  // table.
  std::string EntryTypingText(int entry) const override {
    return ConstantRows()[static_cast<std::size_t>(entry)].symbol;
  }
  // Copies the row's name, unit, symbol and value into a user constant for the document's
  // favourites, and reports success whatever the favourites do with it.
  bool AddToFavorites(int entry) override {
    const ConstantRow& row = ConstantRows()[static_cast<std::size_t>(entry)];
    AddFavouriteConstant(document_.Favourites(), UserConstant{row.name, row.unit, row.symbol, row.value, 0.0});
    return true;
  }

 private:
  CMyDocument& document_;
};

// Read-only page over the built-in functions; column 2 shows the call form built by
// FunctionCallText.
class PredefinedFunctionsPage final : public GridPage {
 public:
  explicit PredefinedFunctionsPage(CMyDocument& document) : document_(document) {}

  int EntryCount() const override { return static_cast<int>(FunctionRows().size()); }
  void Fill(PageTexts& texts) const override {
    FillTitles(texts, {"Name", "Syntax", "Usage"});
    for (int i = 0; i < EntryCount(); ++i) {
      const FunctionRow& row = FunctionRows()[static_cast<std::size_t>(i)];
      texts.Set(i + 1, 1, row.name);
      texts.Set(i + 1, 2, FunctionCallText(row));
      texts.Set(i + 1, 3, row.description);
    }
  }
  bool IsCellEditable(int, int) const override { return false; }
  GridEditOutcome Commit(const CellEntry&) override { return Refused(); }

  std::string EntryTypingText(int entry) const override {
    return FunctionRows()[static_cast<std::size_t>(entry)].name;
  }
  // Stores the function by the same name a double-click would type, in the settings' favourite
  // function list rather than in Favourites().
  bool AddToFavorites(int entry) override {
    AddFavouriteFunction(document_.Settings().favouriteFunctions, EntryTypingText(entry));
    return true;
  }

 private:
  CMyDocument& document_;
};

// Read-only page over the built-in unit relations, one relation per row with its factor in column
// 3.
class PredefinedConversionsPage final : public GridPage {
 public:
  explicit PredefinedConversionsPage(CMyDocument& document) : document_(document) {}

  int EntryCount() const override { return static_cast<int>(Relations().size()); }
  void Fill(PageTexts& texts) const override {
    FillTitles(texts, {"From", "To", "Conversion Factor"});
    for (int i = 0; i < EntryCount(); ++i) {
      const UnitRelationRow& row = Relations()[static_cast<std::size_t>(i)];
      texts.Set(i + 1, 1, std::string(row.from));
      texts.Set(i + 1, 2, std::string(row.to));
      texts.Set(i + 1, 3, CellText(row.factor));
    }
  }
  bool IsCellEditable(int, int) const override { return false; }
  GridEditOutcome Commit(const CellEntry&) override { return Refused(); }

  std::string EntryTypingText(int entry) const override {
    // The typed text is '*' followed by the factor as CellText writes it.
    return "*" + CellText(Relations()[static_cast<std::size_t>(entry)].factor);
  }
  // Copies from, to and factor into a unit relation for the document's favourites; always reports
  // success.
  bool AddToFavorites(int entry) override {
    const UnitRelationRow& row = Relations()[static_cast<std::size_t>(entry)];
    AddFavouriteConversion(document_.Favourites(),
                           UnitRelation{std::string(row.from), std::string(row.to), row.factor});
    return true;
  }

 private:
  // Fill, typing and favourites all index this one span, so row i + 1 names the same relation in
  // each of them.
  static std::span<const UnitRelationRow> Relations() { return PredefinedRelationsByFrom(); }

  CMyDocument& document_;
};

}  // namespace

std::unique_ptr<GridPage> MakePredefinedConstantsPage(CMyDocument& document) {
  return std::make_unique<PredefinedConstantsPage>(document);
}

std::unique_ptr<GridPage> MakePredefinedFunctionsPage(CMyDocument& document) {
  return std::make_unique<PredefinedFunctionsPage>(document);
}

std::unique_ptr<GridPage> MakePredefinedConversionsPage(CMyDocument& document) {
  return std::make_unique<PredefinedConversionsPage>(document);
}

}  // namespace orvella
