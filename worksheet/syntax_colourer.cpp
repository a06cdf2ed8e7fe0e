/*
 * Colours worksheet text from the symbol store's verdicts: OnCharTyped recolours only the comment
 * line or the single word around the caret and drives the tip, while ColourLines recolours whole
 * lines run by run. Both ask CSymbolStore::Describe on the engine for each name and take the
 * colour of its class from the settings.
 */
#include "worksheet/syntax_colourer.h"

#include <algorithm>
#include <string>

#include "worksheet/syntax_classes.h"

namespace orvella {

platform::TextColor SyntaxColourer::ColorOfWord(std::string_view word) const {
  return settings_.Color(ClassOf(store_.Describe(engine_, word).kind));
}

void SyntaxColourer::OnCharTyped(bool showTips) {
  const int caret = editor_.Caret();
  const int line = editor_.LineFromOffset(caret);
  const int lineStart = editor_.LineStart(line);
  std::string text = editor_.LineText(line);
  const int fullLength = static_cast<int>(text.size());
  // Only the first kMaxSyntaxLineLength bytes are scanned, but a comment line is still coloured
  // over fullLength.
  if (text.size() > static_cast<std::size_t>(kMaxSyntaxLineLength)) text.resize(kMaxSyntaxLineLength);
  // With all parentheses closed the tip goes; while one is open it stays, unless the word at the
  // caret below replaces or hides it.
  if (showTips && ParenthesisBalance(text) == 0) tip_.HideTip();

  if (IsCommentLine(text)) {
    editor_.SetColor(lineStart, fullLength, settings_.Color(SyntaxClass::kComment));
    return;
  }
  const int column = caret - lineStart;
  // A caret past the truncated text yields an empty span, so only the colour at the caret is
  // reset.
  const WordSpan word = column <= static_cast<int>(text.size()) ? WordAt(text, column) : WordSpan{};
  const platform::TextColor plain = settings_.Color(SyntaxClass::kDefault);
  if (word.length == 0) {
    // A typed operator must not keep the colour of the name before it, and what is typed
    // next starts plain.
    if (column > 0 && column <= static_cast<int>(text.size()) &&
        IsWorksheetDelimiter(text[column - 1])) {
      editor_.SetColor(caret - 1, 1, plain);
    }
    editor_.SetColor(caret, 0, plain);
    return;
  }
  const std::string_view name = std::string_view(text).substr(word.start, word.length);
  const Description description = store_.Describe(engine_, name);
  editor_.SetColor(lineStart + word.start, word.length,
                   settings_.Color(ClassOf(description.kind)));
  if (!showTips) return;
  if (auto tip = TipFor(name, description, settings_, store_)) {
    tip_.ShowTip(*tip, line);
  } else {
    tip_.HideTip();
  }
}

void SyntaxColourer::ColourLines(int first, int last) {
  const int from = std::max(first, 0);
  const int to = std::min(last, editor_.LineCount() - 1);
  for (int line = from; line <= to; ++line) ColourLine(line);
}

void SyntaxColourer::ColourLine(int line) {
  const int lineStart = editor_.LineStart(line);
  const std::string text = editor_.LineText(line);
  const int size = static_cast<int>(text.size());
  if (IsCommentLine(text)) {
    editor_.SetColor(lineStart, size, settings_.Color(SyntaxClass::kComment));
    return;
  }
  for (int start = 0; start < size;) {
    const bool delimiter = IsWorksheetDelimiter(text[start]);
    int end = start + 1;
    while (end < size && IsWorksheetDelimiter(text[end]) == delimiter) ++end;
    const platform::TextColor color =
        delimiter ? settings_.Color(SyntaxClass::kDefault)
                  : ColorOfWord(std::string_view(text).substr(start, end - start));
    editor_.SetColor(lineStart + start, end - start, color);
    start = end;
  }
}

}  // namespace orvella
