/*
 * Runs the worksheet's calculation commands: SDIFF differentiates a formula symbolically on a
 * throwaway engine, FZEROS finds the zeros of a formula on the workspace engine, and any other
 * name is handed to graphs_ when it is set. A successful command leaves its text as the outcome's
 * result text.
 */
#include "worksheet/workspace_commands.h"

#include "engine/locale_chars.h"
#include "engine/text_util.h"
#include "library/find_zeros.h"

namespace orvella {
namespace {

// An interval end: a number, or an expression evaluated by the workspace engine.
CalcError EvaluateArgument(CCalcEngine& engine, std::string_view text, double& value) {
  engine.SetExpression(text);
  if (CalcError code = engine.Parse()) return code;
  value = engine.Evaluate();
  return engine.EvaluationError();
}

}  // namespace

void CalculationCommands::Execute(std::string_view name,
                                  const std::vector<std::string>& arguments,
                                  LineOutcome& outcome) {
  std::string text;
  // Stays as the outcome when the name matches neither command and graphs_ is null.
  CalcError code = kOperationNotSupported;
  if (EqualsNoCase(name, "SDIFF")) {
    code = Differentiate(arguments, text);
  } else if (EqualsNoCase(name, "FZEROS")) {
    code = Zeros(arguments, text);
  } else if (graphs_ != nullptr) {
    graphs_->Execute(name, arguments, outcome);
    return;
  }
  outcome.code = code;
  if (code == kNoError) outcome.report.resultText = std::move(text);
}

CalcError CalculationCommands::Differentiate(const std::vector<std::string>& arguments,
                                             std::string& text) {
  if (arguments.empty() || arguments.size() > 2) return kWrongArgumentCount;
  // One argument differentiates by x; the variable text is trimmed before use, so "x^2, t" names
  // t.
  const std::string variable = arguments.size() == 2 ? arguments[1] : std::string("x");
  // A temporary engine: free names of the formula are symbols, not errors.
  CCalcEngine engine;
  engine.Modes().lenientNames = true;
  engine.SetExpression(arguments[0]);
  if (CalcError code = engine.Differentiate(Trim(variable))) return code;
  text = engine.FormatExpression();
  return kNoError;
}

CalcError CalculationCommands::Zeros(const std::vector<std::string>& arguments,
                                     std::string& text) {
  if (arguments.size() != 3) return kWrongArgumentCount;
  double a = 0.0;
  double b = 0.0;
  // Both interval ends are evaluated before the formula is set, since evaluating them calls
  // SetExpression on the same engine and would replace it.
  if (CalcError code = EvaluateArgument(workspace_, arguments[1], a)) return code;
  if (CalcError code = EvaluateArgument(workspace_, arguments[2], b)) return code;
  workspace_.SetExpression(arguments[0]);
  if (CalcError code = workspace_.Parse()) return code;
  std::vector<double> roots;
  if (CalcError code = workspace_.FindZeros(a, b, roots)) return code;
  RemoveRepeatedRoots(roots, workspace_.Tolerance());
  // Roots are joined by the locale's argument separator and a space, for example "1; 2" where that
  // separator is ';'.
  const std::string separator = std::string(1, FormattingChars().argumentSeparator) + " ";
  for (double root : roots) {
    if (!text.empty()) text += separator;
    text += workspace_.ResultFormat().Format(root);
  }
  return kNoError;
}

}  // namespace orvella
