// The user's own constants, functions and conversions (kinds 7, 8 and 9). They live in the
// user store file, not in the project, so their edits leave the project's modified flag.
#include "analysis/number_text.h"
#include "engine/symbol_store.h"
#include "library/unit_relations.h"
#include "project/document_settings.h"
#include "project/my_document.h"
#include "project/pages/page_kinds.h"

namespace orvella {
namespace {

// Lists the user constants one per row and edits them in the symbol store that the document holds.
class UserConstantsPage final : public GridPage {
 public:
  explicit UserConstantsPage(CMyDocument& document) : document_(document) {}

  int EntryCount() const override { return static_cast<int>(Constants().size()); }
  void Fill(PageTexts& texts) const override {
    FillTitles(texts, {"Name", "Symbol", "Value", "Unit"});
    // Entry i goes to row i + 1 because row 0 holds the titles.
    for (int i = 0; i < EntryCount(); ++i) {
      const UserConstant& constant = Constants()[static_cast<std::size_t>(i)];
      texts.Set(i + 1, 1, constant.name);
      texts.Set(i + 1, 2, constant.symbol);
      texts.Set(i + 1, 3, CellText(constant.value));
      texts.Set(i + 1, 4, constant.unit);
    }
  }
  bool IsCellEditable(int row, int column) const override {
    return ListCellEditable(row, column, EntryCount(), 4);
  }

  GridEditOutcome Commit(const CellEntry& entry) override {
    CSymbolStore& symbols = document_.Symbols();
    const CCalcEngine& engine = document_.Engine();
    // Text typed in the entry row becomes the name of a new constant with an empty symbol and unit
    // and a value of 0. A store error becomes the cell's marker.
    if (IsEntryRow(entry.row, EntryCount())) {
      // Without a symbol the constant cannot be named in expressions until one is given.
      return MarkerOr(symbols.AddUserConstant(engine, entry.text, "", "", 0.0), entry.text);
    }
    const int i = entry.row - 1;
    // Name, value and unit are written straight into the store's vector through this reference;
    // only a symbol change goes through the store, which returns an error code.
    UserConstant& constant = symbols.UserConstants()[static_cast<std::size_t>(i)];
    switch (entry.column) {
      case 1:
        constant.name = entry.text;
        return Accepted(entry.text);
      case 2:
        return MarkerOr(symbols.RenameUserConstant(engine, i, entry.text), entry.text);
      case 3:
        constant.value = entry.number;
        return Accepted(CellText(entry.number));
      // Any column other than 1 to 3 sets the unit.
      default:
        constant.unit = entry.text;
        return Accepted(entry.text);
    }
  }

  // Its symbol, or its value when it has none.
  std::string EntryTypingText(int entry) const override {
    const UserConstant& constant = Constants()[static_cast<std::size_t>(entry)];
    // A constant with no symbol types its value as CellText formats it.
    return constant.symbol.empty() ? CellText(constant.value) : constant.symbol;
  }
  bool AddToFavorites(int entry) override {
    // Append pushes a copy, so later edits to the constant do not reach the favourite.
    AddFavouriteConstant(document_.Favourites(), Constants()[static_cast<std::size_t>(entry)]);
    return true;
  }
  // Succeeds only when the store returns kNoError.
  bool DeleteEntry(int entry) override { return document_.Symbols().DeleteUserConstant(entry) == kNoError; }

 private:
  const std::vector<UserConstant>& Constants() const { return document_.Symbols().UserConstants(); }

  CMyDocument& document_;
};

// Lists the user functions, with the definition text in column 1 and the usage note in column 2.
class UserFunctionsPage final : public GridPage {
 public:
  explicit UserFunctionsPage(CMyDocument& document) : document_(document) {}

  int EntryCount() const override { return static_cast<int>(Functions().size()); }
  void Fill(PageTexts& texts) const override {
    FillTitles(texts, {"Definition", "Usage Note"});
    for (int i = 0; i < EntryCount(); ++i) {
      texts.Set(i + 1, 1, Functions()[static_cast<std::size_t>(i)]->Definition());
      texts.Set(i + 1, 2, Functions()[static_cast<std::size_t>(i)]->usageNote);
    }
  }
  bool IsCellEditable(int row, int column) const override {
    return ListCellEditable(row, column, EntryCount(), 2);
  }

  GridEditOutcome Commit(const CellEntry& entry) override {
    CSymbolStore& symbols = document_.Symbols();
    const CCalcEngine& engine = document_.Engine();
    if (IsEntryRow(entry.row, EntryCount())) {
      return MarkerOr(symbols.DefineUserFunction(engine, entry.text, false), entry.text);
    }
    const int i = entry.row - 1;
    if (entry.column == 1) {
      // The replacement starts without a note; the old one is kept over it.
      std::string note = Functions()[static_cast<std::size_t>(i)]->usageNote;
      const CalcError code = symbols.ReplaceUserFunction(engine, i, entry.text);
      // The function is looked up again after the replace instead of through a pointer taken
      // before it.
      if (code == kNoError) symbols.UserFunctions()[static_cast<std::size_t>(i)]->usageNote = std::move(note);
      return MarkerOr(code, entry.text);
    }
    // Any column other than 1 edits only the note, with no check.
    symbols.UserFunctions()[static_cast<std::size_t>(i)]->usageNote = entry.text;
    return Accepted(entry.text);
  }

  std::string EntryTypingText(int entry) const override {
    return Functions()[static_cast<std::size_t>(entry)]->Name();
  }
  bool AddToFavorites(int entry) override {
    // Functions are kept as favourites by name in the settings, not in the document's Favourites
    // lists.
    AddFavouriteFunction(document_.Settings().favouriteFunctions, EntryTypingText(entry));
    return true;
  }
  bool DeleteEntry(int entry) override {
    // The range is checked here because the store's delete result is not used. Any index in range
    // returns true.
    if (entry < 0 || entry >= EntryCount()) return false;
    document_.Symbols().DeleteUserFunction(entry);
    return true;
  }

 private:
  const std::vector<std::unique_ptr<CUserFunction>>& Functions() const {
    return document_.Symbols().UserFunctions();
  }

  CMyDocument& document_;
};

// Lists the user conversions, which come from the free conversion functions; document_ serves only
// the favourites.
class UserConversionsPage final : public GridPage {
 public:
  explicit UserConversionsPage(CMyDocument& document) : document_(document) {}

  int EntryCount() const override { return UserConversionCount(); }
  void Fill(PageTexts& texts) const override {
    FillTitles(texts, {"From", "To", "Conversion Factor"});
    const auto conversions = UserConversions();
    for (int i = 0; i < EntryCount(); ++i) {
      texts.Set(i + 1, 1, conversions[static_cast<std::size_t>(i)].from);
      texts.Set(i + 1, 2, conversions[static_cast<std::size_t>(i)].to);
      texts.Set(i + 1, 3, CellText(conversions[static_cast<std::size_t>(i)].factor));
    }
  }
  // A new conversion may be started only once the last one has both its units.
  bool IsCellEditable(int row, int column) const override {
    const int n = EntryCount();
    if (row >= 1 && row <= n) return column >= 1 && column <= 3;
    // Example: if the last conversion has from "ft" and an empty to, the entry row stays locked
    // until its to unit is given.
    if (!IsEntryRow(row, n) || column != 1) return false;
    if (n == 0) return true;
    const UnitRelation& last = UserConversions()[static_cast<std::size_t>(n - 1)];
    return !last.from.empty() && !last.to.empty();
  }

  GridEditOutcome Commit(const CellEntry& entry) override {
    if (IsEntryRow(entry.row, EntryCount())) {
      // A new conversion starts with only its from unit, an empty to unit and a factor of 0.
      AddUserConversion(entry.text, "", 0.0);
      return Accepted(entry.text);
    }
    const int i = entry.row - 1;
    switch (entry.column) {
      case 1:
        return MarkerOr(SetConversionFrom(i, entry.text), entry.text);
      case 2:
        return MarkerOr(SetConversionTo(i, entry.text), entry.text);
      default:
        // The factor cell shows the number as CellText formats it, not the text that was typed.
        return MarkerOr(SetConversionFactor(i, entry.number), CellText(entry.number));
    }
  }

  std::string EntryTypingText(int entry) const override {
    // The factor's text prefixed with '*'.
    return "*" + CellText(UserConversions()[static_cast<std::size_t>(entry)].factor);
  }
  bool AddToFavorites(int entry) override {
    // Copied; a conversion with the same from and to units, ignoring case, is not added twice.
    AddFavouriteConversion(document_.Favourites(), UserConversions()[static_cast<std::size_t>(entry)]);
    return true;
  }
  bool DeleteEntry(int entry) override { return DeleteUserConversion(entry) == kNoError; }

 private:
  CMyDocument& document_;
};

}  // namespace

std::unique_ptr<GridPage> MakeUserConstantsPage(CMyDocument& document) {
  return std::make_unique<UserConstantsPage>(document);
}

std::unique_ptr<GridPage> MakeUserFunctionsPage(CMyDocument& document) {
  return std::make_unique<UserFunctionsPage>(document);
}

std::unique_ptr<GridPage> MakeUserConversionsPage(CMyDocument& document) {
  return std::make_unique<UserConversionsPage>(document);
}

}  // namespace orvella
