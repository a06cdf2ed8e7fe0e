/*
 * Classifies each worksheet statement and dispatches it. Blank lines and comments do nothing.
 * Command lines go to the WorkspaceCommands hook with their arguments split. Stores with "->" and
 * definitions with '=' go to the symbol store, and everything else is parsed and evaluated by the
 * engine. Classification runs on the trimmed text with a final '=' removed. Its tests run in a
 * fixed order, so a command wins over "->", which wins over '='. Of these paths, only a
 * calculation sets ANS and reports a parse error position; store and definition failures carry
 * just a code.
 */
#include "worksheet/line_execution.h"

#include <algorithm>
#include <array>

#include "engine/locale_chars.h"
#include "engine/symbol_store.h"
#include "engine/text_util.h"

namespace orvella {
namespace {

// Matched without regard to case, but CommandName returns these spellings, so the hook always
// receives upper case.
constexpr std::array<std::string_view, 4> kCommandNames = {"PLOT", "PLOT3D", "SDIFF", "FZEROS"};

// The arguments of NAME(arguments), split at the separators outside parentheses and
// string literals.
std::vector<std::string> SplitArguments(std::string_view text) {
  std::vector<std::string> arguments;
  // The separator comes from the locale's expression characters, not a fixed comma.
  const char separator = ExpressionChars().argumentSeparator;
  int depth = 0;
  bool inString = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Separators and parentheses between quotes are ignored. An unmatched quote hides the rest of
    // the text from splitting.
    if (c == '"') inString = !inString;
    if (inString) continue;
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == separator && depth == 0) {
      arguments.emplace_back(Trim(text.substr(start, i - start)));
      start = i + 1;
    }
  }
  // Empty text yields no arguments, but "a," yields "a" and an empty last argument.
  if (!Trim(text).empty()) arguments.emplace_back(Trim(text.substr(start)));
  return arguments;
}

// The name of a workspace command line, or empty.
std::string_view CommandName(std::string_view text) {
  std::size_t open = text.find('(');
  // Needs a '(' and a final ')'. back() is safe here because both callers pass only a nonempty
  // statement.
  if (open == std::string_view::npos || text.back() != ')') return {};
  std::string_view name = Trim(text.substr(0, open));
  for (std::string_view command : kCommandNames) {
    if (EqualsNoCase(name, command)) return command;
  }
  return {};
}

LineOutcome Failure(CalcError code) {
  LineOutcome outcome;
  outcome.code = code;
  return outcome;
}

}  // namespace

std::optional<LineOutcome> RefuseOverlongLine(std::string_view line, std::string_view statement) {
  const auto offset = static_cast<int>(statement.data() - line.data());
  const int end = offset + static_cast<int>(statement.size());
  // end counts from the start of line, so leading blanks count toward the limit.
  if (end <= kMaxWorksheetLineLength) return std::nullopt;
  LineOutcome outcome = Failure(kOverflow);
  // Example: a statement at offset 2 that is 1005 bytes long ends at 1007. That gives
  // errorPosition 996 and errorLength 9, which is line bytes 998 onward. The max covers a
  // statement that starts past the limit, which is marked whole.
  outcome.errorPosition = std::max(kMaxWorksheetLineLength - offset, 0);
  outcome.errorLength = static_cast<int>(statement.size()) - outcome.errorPosition;
  return outcome;
}

std::string_view StatementOf(std::string_view line) {
  line = Trim(line);
  // Only one final '=' is removed: "a==" becomes "a=".
  if (!line.empty() && line.back() == '=') line = Trim(line.substr(0, line.size() - 1));
  return line;
}

LineKind ClassifyLine(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  // A comment is recognised by its leading apostrophe before any '=' is removed.
  if (trimmed.empty() || trimmed.front() == '\'') return LineKind::kNothing;
  const std::string_view line = StatementOf(trimmed);
  if (line.empty()) return LineKind::kNothing;
  if (!CommandName(line).empty()) return LineKind::kCommand;
  if (line.find("->") != std::string_view::npos) return LineKind::kStore;
  if (std::size_t equals = line.find('='); equals != std::string_view::npos) {
    // A '=' with nothing before it, as in "=5", leaves the line a calculation.
    if (!Trim(line.substr(0, equals)).empty()) return LineKind::kDefinition;
  }
  return LineKind::kCalculation;
}

LineOutcome LineExecutor::Execute(std::string_view text) {
  // Same trimming as ClassifyLine applies, so line is exactly the statement that was classified.
  const std::string_view line = StatementOf(text);
  switch (ClassifyLine(text)) {
    case LineKind::kNothing:
      return LineOutcome{};
    case LineKind::kCommand: {
      if (commands_ == nullptr) return Failure(kOperationNotSupported);
      LineOutcome outcome;
      const std::size_t open = line.find('(');
      const std::vector<std::string> arguments =
          SplitArguments(line.substr(open + 1, line.size() - open - 2));
      commands_->Execute(CommandName(line), arguments, outcome);
      return outcome;
    }
    case LineKind::kStore: {
      const std::size_t arrow = line.find("->");
      // Only the target name is trimmed; the expression goes to the parser as written.
      return StoreIntoVariable(line.substr(0, arrow), Trim(line.substr(arrow + 2)));
    }
    case LineKind::kDefinition: {
      const std::size_t equals = line.find('=');
      // A variable gets its left side and formula text, while a function needs the whole
      // statement.
      return Define(line, Trim(line.substr(0, equals)), line.substr(equals + 1));
    }
    case LineKind::kCalculation:
      break;
  }
  // offset is where the statement starts inside text, so parse error positions refer to the
  // caller's text.
  return Calculate(line, static_cast<int>(line.data() - text.data()));
}

LineOutcome LineExecutor::StoreIntoVariable(std::string_view expression, std::string_view name) {
  engine_.SetExpression(expression);
  CalcError code = engine_.Parse();
  double value = 0.0;
  if (code == kNoError) {
    value = engine_.Evaluate();
    code = engine_.EvaluationError();
  }
  if (code == kNoError) code = store_.AddOrSetVariable(engine_, name, value, true);
  // On success Failure(kNoError) returns an empty report, so a store writes nothing.
  return Failure(code);
}

LineOutcome LineExecutor::Define(std::string_view line, std::string_view left,
                                 std::string_view formula) {
  // A '(' on the left side marks a function definition, handed to the store whole.
  if (left.find('(') != std::string_view::npos) {
    return Failure(store_.DefineUserFunction(engine_, line, true));
  }
  if (CalcError code = store_.DefineExpressionVariable(engine_, left, formula, true)) {
    return Failure(code);
  }
  // The index is looked up after the definition, since defining may have just created the
  // variable.
  const int index = engine_.FindExpressionVariable(left);
  if (CalcError code = store_.EvaluateExpressionVariable(engine_, index)) return Failure(code);
  // The value alone, in the number format: no base display, and ANS stays.
  LineOutcome outcome;
  outcome.report.resultText = engine_.ResultFormat().Format(
      engine_.ExpressionVariables()[static_cast<std::size_t>(index)].cachedValue);
  return outcome;
}

LineOutcome LineExecutor::Calculate(std::string_view text, int offset) {
  LineOutcome outcome;
  engine_.SetExpression(text);
  if (CalcError code = engine_.Parse()) {
    outcome.code = code;
    // The engine's position is within the statement; adding offset makes it relative to the
    // executed text.
    outcome.errorPosition = engine_.ErrorPosition() + offset;
    outcome.errorLength = CCalcEngine::ErrorLength();
    return outcome;
  }
  double value = engine_.Evaluate();
  if (CalcError code = engine_.EvaluationError()) return Failure(code);
  // Only a calculation that parsed and evaluated without error updates ANS.
  engine_.SetAnswer(value);
  outcome.report.resultText = engine_.FormatResult();
  return outcome;
}

std::string ContinueFromAnswer(std::string_view trimmedLine) {
  // Example: "*2" becomes "ANS*2", while "-3" and "2+1" are returned unchanged.
  if (!trimmedLine.empty() && std::string_view("!%*+/^").find(trimmedLine.front()) !=
                                  std::string_view::npos) {
    return "ANS" + std::string(trimmedLine);
  }
  return std::string(trimmedLine);
}

}  // namespace orvella
