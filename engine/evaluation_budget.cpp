/*
 * Counts evaluations in shared globals: only the outermost EvaluationBudgetScope zeroes the count,
 * and ChargeEvaluation increments it against the budget.
 */
#include "engine/evaluation_budget.h"

namespace orvella {
namespace {

long long gBudget = kDefaultEvaluationBudget;
long long gUsed = 0;
int gDepth = 0;

}  // namespace

void SetEvaluationBudget(long long evaluations) { gBudget = evaluations; }
long long EvaluationBudget() { return gBudget; }

EvaluationBudgetScope::EvaluationBudgetScope() {
  if (gDepth++ == 0) gUsed = 0;
}

EvaluationBudgetScope::~EvaluationBudgetScope() { --gDepth; }

// With a budget of 3, the third charge passes and the fourth fails.
bool ChargeEvaluation() { return ++gUsed <= gBudget; }

bool EvaluationBudgetSpent() { return gUsed >= gBudget; }

}  // namespace orvella
