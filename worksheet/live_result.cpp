/*
 * Evaluates a line for display only: after ContinueFromAnswer, anything but a calculation, and any
 * parse or evaluation error, yields no result; otherwise the engine's formatted result is
 * returned.
 */
#include "worksheet/live_result.h"

#include "engine/evaluation_budget.h"
#include "engine/text_util.h"
#include "worksheet/line_execution.h"

namespace orvella {
namespace {

class ScopedEvaluationBudget {
 public:
  explicit ScopedEvaluationBudget(long long evaluations) : saved_(EvaluationBudget()) {
    SetEvaluationBudget(evaluations);
  }
  ~ScopedEvaluationBudget() { SetEvaluationBudget(saved_); }
  ScopedEvaluationBudget(const ScopedEvaluationBudget&) = delete;
  ScopedEvaluationBudget& operator=(const ScopedEvaluationBudget&) = delete;

 private:
  long long saved_;
};

}  // namespace

std::optional<std::string> LiveResult(std::string_view line, CCalcEngine& engine) {
  const std::string statement = ContinueFromAnswer(Trim(line));
  if (ClassifyLine(statement) != LineKind::kCalculation) return std::nullopt;
  // The typing budget holds only until this function returns; the destructor restores the saved
  // budget on every return path below.
  ScopedEvaluationBudget budget(kTypingEvaluationBudget);
  engine.SetExpression(StatementOf(statement));
  if (engine.Parse() != kNoError) return std::nullopt;
  engine.Evaluate();
  if (engine.EvaluationError() != kNoError) return std::nullopt;
  return engine.FormatResult();
}

}  // namespace orvella
