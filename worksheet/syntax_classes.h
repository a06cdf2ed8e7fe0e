// What the worksheet colours and tips while the user types: the word around the caret, the
// class the symbol store gives it, the colour of that class and the tip it shows. Asks the
// store and the function table; no lexing of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/symbol_store.h"
#include "worksheet/workspace_settings.h"

namespace orvella {

// Words are taken up to this many bytes; lines up to kMaxSyntaxLineLength.
inline constexpr int kMaxWordLength = 100;
inline constexpr int kMaxSyntaxLineLength = 1000;

// Space, + - * / ^ ( ), line feed, tab, ; , = % !
bool IsWorksheetDelimiter(char c);

// A line whose first non-blank character is an apostrophe.
bool IsCommentLine(std::string_view line);

// Byte offsets within a line.
struct WordSpan {
  int start = 0;
  int length = 0;
};

// From `column` left to just after the nearest delimiter and right to the next one; at most
// kMaxWordLength bytes on each side are looked at.
WordSpan WordAt(std::string_view line, int column);

// The colour class of a name the store described.
SyntaxClass ClassOf(DescribedKind kind);

// The '(' minus the ')' of the line: the tip of a call stays while its parentheses are open.
int ParenthesisBalance(std::string_view line);

// The tip for a described name under the tip options; none hides the tip. Functions show
// their call text, constants their description, variables "name = " + their description.
std::optional<std::string> TipFor(std::string_view name, const Description& description,
                                  const WorkspaceSettings& settings, const CSymbolStore& store);

}  // namespace orvella
