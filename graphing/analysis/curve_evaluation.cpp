/*
 * Connects the project engine to the calculus library. ParseCurve loads and parses an expression,
 * and CurveValue evaluates whatever the engine last parsed. Each command-level function parses
 * first, opens an EvaluationBudgetScope, and passes the library a RealFunction from BudgetedCurve.
 * That function charges each call before evaluating and answers kMaxIterationsExceeded once
 * ChargeEvaluation returns false, so the routine stops through its own error path.
 * SymbolicDerivative works in a scratch engine and leaves the project engine's expression as it
 * was.
 */
#include "graphing/analysis/curve_evaluation.h"


#include "engine/calc_engine.h"
#include "engine/evaluation_budget.h"
#include "library/adaptive_integration.h"
#include "library/find_zeros.h"
#include "library/integration.h"
#include "library/ridders.h"

namespace orvella {
namespace {

// The engine's parsed expression as a function of x for the calculus routines.
RealFunction BudgetedCurve(CCalcEngine& engine) {
  // The lambda holds the engine by reference, so the function must not outlive the engine. It
  // evaluates the engine's current parsed expression, which is why every caller parses before
  // building it.
  return [&engine](double x, double& y) {
    if (!ChargeEvaluation()) return kMaxIterationsExceeded;
    return CurveValue(engine, x, y);
  };
}

// Evaluates once, discards y and compares only the error code. The probe is charged to the budget
// like any other evaluation.
bool FailsWith(const RealFunction& f, double x, CalcError code) {
  double y = 0.0;
  return f(x, y) == code;
}

// AdaptiveFinite is always given ascending ends. For a > b the ends are swapped and the result
// negated: a = 1, b = 0 gives minus the integral over [0, 1].
CalcError IntegrateWithoutEnds(const RealFunction& f, double a, double b, double eps,
                               double& result) {
  if (a <= b) return AdaptiveFinite(f, a, b, eps, result);
  const CalcError code = AdaptiveFinite(f, b, a, eps, result);
  result = -result;
  return code;
}

}  // namespace

CalcError ParseCurve(CCalcEngine& engine, std::string_view expression) {
  engine.SetExpression(expression);
  return engine.Parse();
}

CalcError CurveValue(CCalcEngine& engine, double x, double& y) {
  y = engine.EvaluateAt(x);
  return engine.EvaluationError();
}

CalcError SymbolicDerivative(std::string_view expression, std::string& derivative) {
  CCalcEngine scratch;
  scratch.Modes().lenientNames = true;
  scratch.SetExpression(expression);
  // On failure the function returns before the assignment, so `derivative` keeps its previous
  // content.
  if (CalcError code = scratch.Differentiate("x")) return code;
  derivative = scratch.FormatExpression();
  return kNoError;
}

CalcError NumericDerivative(CCalcEngine& engine, std::string_view expression, double x,
                            double& result) {
  if (CalcError code = ParseCurve(engine, expression)) return code;
  // The scope covers only the derivative routine's evaluations and ends when the function returns.
  EvaluationBudgetScope budget;
  return RiddersDerivative(BudgetedCurve(engine), x, engine.Tolerance(), result);
}

CalcError IntegrateCurve(CCalcEngine& engine, std::string_view integrand, double a, double b,
                         double& result) {
  if (CalcError code = ParseCurve(engine, integrand)) return code;
  EvaluationBudgetScope budget;
  const RealFunction f = BudgetedCurve(engine);
  // Both end points are probed, and either one dividing by zero switches to the adaptive routine.
  // The probe at `a` short-circuits the one at `b`.
  if (FailsWith(f, a, kDivisionByZero) || FailsWith(f, b, kDivisionByZero)) {
    return IntegrateWithoutEnds(f, a, b, engine.Tolerance(), result);
  }
  return Integrate(f, a, b, engine.Tolerance(), result);
}

CalcError CurveRoots(CCalcEngine& engine, std::string_view expression, double a, double b,
                     std::vector<double>& roots) {
  if (CalcError code = ParseCurve(engine, expression)) return code;
  EvaluationBudgetScope budget;
  CalcError code =
      FindZerosOf(BudgetedCurve(engine), a, b, engine.SolverSteps(), engine.Tolerance(), roots);
  // Sub-intervals that failed for want of budget were skipped, not searched.
  if (EvaluationBudgetSpent()) code = kMaxIterationsExceeded;
  // RemoveRepeatedRoots runs even when `code` reports an error, so callers still get the roots
  // found so far, without repeats, together with the failure.
  RemoveRepeatedRoots(roots, engine.Tolerance());
  return code;
}

}  // namespace orvella
