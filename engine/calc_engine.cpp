/*
 * Parses the stored expression into a root tree, compiles that tree into a program only when an
 * evaluation first needs it, and drops the program whenever the expression, a parse or the angle
 * mode changes. A counter of compilations lets EvaluateGrid keep a split of the program for its
 * row and column variables and notice when it has gone stale. Settings setters clamp or replace
 * out-of-range input, and FormatResult turns the last value into worksheet text in the display or
 * input base.
 */
#include "engine/calc_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/bound_variables.h"
#include "engine/hoisted_program.h"
#include "engine/locale_chars.h"
#include "engine/parser.h"
#include "engine/program.h"
#include "engine/text_util.h"
#include "library/integer_argument.h"

namespace orvella {
namespace {

// Digits of a 32-bit value in a base; negative values show their two's complement.
std::string BaseDigits(std::int32_t n, int base) {
  // The unsigned cast gives the two's complement, so -1 in base 16 is "ffffffff". base must be 2
  // to 36 for the digit table.
  std::uint32_t u = static_cast<std::uint32_t>(n);
  if (u == 0) return "0";
  std::string digits;
  while (u != 0) {
    // Digits come out least significant first and are reversed below: 10 in base 2 yields 0,1,0,1,
    // then "1010".
    digits += "0123456789abcdefghijklmnopqrstuvwxyz"[u % static_cast<std::uint32_t>(base)];
    u /= static_cast<std::uint32_t>(base);
  }
  std::reverse(digits.begin(), digits.end());
  return digits;
}

// Bases other than 16, 8 and 2 get no prefix.
const char* BasePrefix(int base) {
  switch (base) {
    case 16: return "0x";
    case 8: return "0o";
    case 2: return "0b";
    default: return "";
  }
}

}  // namespace

// The root keeps a pointer back to its engine; a copy would point at the original, and the class
// deletes copying.
CCalcEngine::CCalcEngine() { root_.engine = this; }

CCalcEngine::~CCalcEngine() = default;

void CCalcEngine::SetAngleMode(AngleMode mode) {
  // The program has the angle mode built in, so it is dropped only when the mode really changes.
  if (mode != angleMode_) program_.reset();
  angleMode_ = mode;
}

// For example 1 becomes 2 and 40 becomes 36.
void CCalcEngine::SetInputBase(int base) { inputBase_ = std::clamp(base, 2, 36); }

void CCalcEngine::SetSolverDecimalPlaces(int places) {
  // Out-of-range input falls back to 2, not to the nearest bound: 17 gives 2 places and a
  // tolerance of 0.01, while 5 gives 1e-5.
  solverPlaces_ = (places >= 0 && places <= 16) ? places : 2;
  tolerance_ = std::pow(10.0, -solverPlaces_);
}

void CCalcEngine::SetSolverSteps(int steps) { solverSteps_ = std::clamp(steps, 1, 10000); }

// Case-insensitive linear search; the first match wins.
int CCalcEngine::FindVariable(std::string_view name) const {
  for (std::size_t i = 0; i < variables_.size(); ++i) {
    if (EqualsNoCase(variables_[i].name, name)) return static_cast<int>(i);
  }
  return -1;
}

int CCalcEngine::FindExpressionVariable(std::string_view name) const {
  for (std::size_t i = 0; i < expressionVariables_.size(); ++i) {
    if (EqualsNoCase(expressionVariables_[i].name, name)) return static_cast<int>(i);
  }
  return -1;
}

// No check for an existing name; callers look it up with FindVariable first.
int CCalcEngine::AppendVariable(std::string_view name, double value) {
  variables_.push_back(ValueVariable{std::string(name), value});
  return static_cast<int>(variables_.size()) - 1;
}

// A deque keeps its elements in place on push_back, so the returned view stays valid until
// SetExpression or Parse clears the kept texts.
std::string_view CCalcEngine::KeepText(std::string text) {
  keptTexts_.push_back(std::move(text));
  return keptTexts_.back();
}

// Tree, program and kept texts are all cleared because they refer to the old text; the root is
// given the member copy, which outlives the caller's text.
void CCalcEngine::SetExpression(std::string_view text) {
  root_.Reset();
  program_.reset();
  keptTexts_.clear();
  expression_ = std::string(text);
  root_.SetSource(expression_);
}

// The program is dropped so the next Evaluate compiles the freshly parsed tree.
CalcError CCalcEngine::Parse() {
  displayBase_ = -1;
  calledUserFunction_ = false;
  root_.expansionGuard.clear();
  root_.parsed = false;
  program_.reset();
  keptTexts_.clear();
  root_.SetSource(expression_);
  return ParseExpressionTree(*this, root_);
}

// Each compilation bumps the counter that GridProgram compares against.
void CCalcEngine::EnsureProgram() {
  if (!program_) {
    program_ = std::make_unique<Program>(Program::Compile(root_, *this));
    ++compilations_;
  }
}

// Null until a parse has succeeded. The split is rebuilt when the program was recompiled or a
// different row and column pair is asked for; Split may give no program, and then this is null
// too.
HoistedProgram* CCalcEngine::GridProgram(int row, int column) {
  if (!root_.parsed) return nullptr;
  EnsureProgram();
  if (!gridSplit_ || gridSplit_->compilation != compilations_ || gridSplit_->row != row ||
      gridSplit_->column != column) {
    gridSplit_ = std::make_unique<GridSplit>(
        GridSplit{compilations_, row, column, HoistedProgram::Split(*program_, row, column)});
  }
  return gridSplit_->program ? &*gridSplit_->program : nullptr;
}

// Samples are stored row-major: with 2 row values and 3 column values, row 1 and column 2 go to
// index 1 * 3 + 2 = 5.
void CCalcEngine::EvaluateGrid(int row, std::span<const double> rowAt, int column,
                               std::span<const double> columnAt, std::span<double> values,
                               std::span<CalcError> codes) {
  // Nothing is evaluated and the engine's state is left untouched when either axis is empty.
  if (rowAt.empty() || columnAt.empty()) return;
  auto& bound = BoundVariables();
  HoistedProgram* split = GridProgram(row, column);
  // Parts depending only on the column variable are computed once here for all rows.
  if (split != nullptr) split->PrepareColumns(*program_, *this, columnAt, column);
  std::size_t n = 0;
  for (double r : rowAt) {
    bound[static_cast<std::size_t>(row)].value = r;
    // When the split is missing or a row or column is not ready, that sample falls back to the
    // full Evaluate.
    const bool rowReady = split != nullptr && split->PrepareRow(*program_, *this);
    for (std::size_t k = 0; k < columnAt.size(); ++k, ++n) {
      bound[static_cast<std::size_t>(column)].value = columnAt[k];
      if (rowReady && split->ColumnReady(k)) {
        codes[n] = split->Run(*program_, *this, k, values[n]);
      } else {
        values[n] = Evaluate();
        codes[n] = EvaluationError();
      }
    }
  }
  if (split == nullptr) return;  // Evaluate left the state of the last sample
  // The split path does not go through Evaluate, so the root is set to the last sample here; n is
  // at least 1 because both axes are non-empty.
  root_.stringResult = false;
  root_.errorCode = codes[n - 1];
  root_.errorPosition = -1;
  root_.value = values[n - 1];
}

double CCalcEngine::Evaluate() {
  root_.stringResult = false;
  // Without a parsed tree the result is 0 and the parse error code is kept as the evaluation code.
  if (!program_) [[unlikely]] {
    if (!root_.parsed) {
      // Nothing parsed successfully: the parse failure (if any) stays the result.
      root_.value = 0.0;
      return 0.0;
    }
    EnsureProgram();
  }
  double result = 0.0;
  root_.errorCode = program_->Run(*this, result);
  // A position of -1 marks the code as an evaluation error rather than one at a place in the text.
  root_.errorPosition = -1;
  root_.value = result;
  return result;
}

std::string CCalcEngine::ErrorText(int code) { return orvella::ErrorText(code); }

int CCalcEngine::ErrorLength() { return ParseErrorLength(); }

void CCalcEngine::SetStringResult(std::string text) {
  stringResult_ = std::move(text);
  root_.stringResult = true;
}

// A text result set by SetStringResult takes precedence over the number.
std::string CCalcEngine::FormatResult() const {
  if (root_.stringResult) return stringResult_;
  const double value = root_.value;
  const int base = displayBase_ > 0 ? displayBase_ : inputBase_;
  // Decimal and non-finite values use the result format; when the input base is not 10, the "0D"
  // prefix marks the text as decimal.
  if (base == 10 || !std::isfinite(value)) {
    std::string text = resultFormat_.Format(value);
    return inputBase_ != 10 ? "0D" + text : text;
  }
  // The prefix is upper-cased with the digits, so 255 in base 16 shows as "0XFF".
  const std::int32_t n = IntegerArgument(value);  // its low 32 bits
  std::string text = ToUpperAscii(std::string(BasePrefix(base)) + BaseDigits(n, base));
  // The warning is added when the value is more than 1e-15 away from the integer shown; its
  // decimal point follows the locale characters.
  if (std::fabs(value - n) > 1e-15) {
    std::string decimal = ToUpperAscii(PrintGeneral(value, 6));
    std::replace(decimal.begin(), decimal.end(), '.', FormattingChars().decimalPoint);
    text += "  (Warning: truncated from decimal number " + decimal + ")";
  }
  return text;
}

}  // namespace orvella
