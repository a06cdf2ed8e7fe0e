/*
 * Helpers the colourer uses to turn a caret position into a coloured, tipped word: WordAt cuts the
 * word out with IsWorksheetDelimiter, and the store's DescribedKind is looked up in one table that
 * gives both the colour class and the PopupOptions bit. TipFor then filters by those bits and by
 * the function's argument count.
 */
#include "worksheet/syntax_classes.h"

#include <algorithm>
#include <array>

#include "library/function_table.h"

namespace orvella {
namespace {

constexpr std::string_view kDelimiters = " +-*/^()\n\t;,=%!";

// The kinds of Describe in order, with their colour class and the tip option that governs
// them.
struct KindRow {
  DescribedKind kind;
  SyntaxClass syntaxClass;
  PopupBit popup;
};
// Both variable kinds map to the same class and bit; a kind missing here makes RowOf return null,
// which ClassOf turns into kDefault and TipFor into no tip.
constexpr std::array<KindRow, 6> kKinds = {{
    {DescribedKind::kBuiltInFunction, SyntaxClass::kBuiltInFunction, kPopupBuiltInFunctions},
    {DescribedKind::kPredefinedConstant, SyntaxClass::kPredefinedConstant, kPopupBuiltInConstants},
    {DescribedKind::kUserFunction, SyntaxClass::kUserFunction, kPopupUserFunctions},
    {DescribedKind::kUserConstant, SyntaxClass::kUserConstant, kPopupUserConstants},
    {DescribedKind::kValueVariable, SyntaxClass::kVariable, kPopupVariables},
    {DescribedKind::kExpressionVariable, SyntaxClass::kVariable, kPopupVariables},
}};

const KindRow* RowOf(DescribedKind kind) {
  auto it = std::find_if(kKinds.begin(), kKinds.end(),
                         [kind](const KindRow& row) { return row.kind == kind; });
  return it == kKinds.end() ? nullptr : &*it;
}

// Arguments a function's call shows: the built-in row's text, or the user function's
// parameters.
int ArgumentCount(std::string_view name, DescribedKind kind, const CSymbolStore& store) {
  if (kind == DescribedKind::kBuiltInFunction) {
    const FunctionRow* row = LookupFunction(name);
    // An unknown built-in counts as taking no arguments.
    return row != nullptr ? ShownArgumentCount(*row) : 0;
  }
  return store.FunctionParameterCount(store.FindFunction(name));
}

}  // namespace

bool IsWorksheetDelimiter(char c) { return kDelimiters.find(c) != std::string_view::npos; }

bool IsCommentLine(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '\'';
}

WordSpan WordAt(std::string_view line, int column) {
  const int size = static_cast<int>(line.size());
  const int caret = std::clamp(column, 0, size);
  int start = caret;
  // For "x+sin(2)" with column 5, start moves left from 5 over "n", "i", "s" to 2 and stops at
  // '+', and end stops at once on '(', giving {2, 3}, the word "sin".
  while (start > 0 && caret - start < kMaxWordLength && !IsWorksheetDelimiter(line[start - 1])) {
    --start;
  }
  int end = caret;
  while (end < size && end - caret < kMaxWordLength && !IsWorksheetDelimiter(line[end])) ++end;
  return {start, end - start};
}

SyntaxClass ClassOf(DescribedKind kind) {
  const KindRow* row = RowOf(kind);
  return row != nullptr ? row->syntaxClass : SyntaxClass::kDefault;
}

int ParenthesisBalance(std::string_view line) {
  // The counts ignore order: "f(a,(b)" gives 2 - 1 = 1, and ")(" gives 0.
  return static_cast<int>(std::count(line.begin(), line.end(), '(') -
                          std::count(line.begin(), line.end(), ')'));
}

std::optional<std::string> TipFor(std::string_view name, const Description& description,
                                  const WorkspaceSettings& settings, const CSymbolStore& store) {
  const KindRow* row = RowOf(description.kind);
  if (row == nullptr || !settings.ShowsTipsFor(row->popup)) return std::nullopt;
  switch (description.kind) {
    case DescribedKind::kBuiltInFunction:
    case DescribedKind::kUserFunction:
      // Under the more-than-one-argument rule a call with zero or one argument, such as an unknown
      // built-in, shows no tip.
      if (settings.functionTips == FunctionTipRule::kMoreThanOneArgument &&
          ArgumentCount(name, description.kind, store) <= 1) {
        return std::nullopt;
      }
      return description.text;
    case DescribedKind::kValueVariable:
    case DescribedKind::kExpressionVariable:
      return std::string(name) + " = " + description.text;
    default:
      return description.text;
  }
}

}  // namespace orvella
