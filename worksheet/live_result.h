// "Results as you type": the value the caret line would give on Enter, shown while typing.
// Only calculations are evaluated, never a store, a definition or a command, and under a
// small evaluation budget, so a slow line cannot hold up the typing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/calc_engine.h"

namespace orvella {

// The evaluations a line may spend while the user types; Enter gives it the full budget.
inline constexpr long long kTypingEvaluationBudget = 50'000;

// The result text of the line as it stands, or none for anything but a calculation that
// succeeds. ANS and the store are left as they were.
std::optional<std::string> LiveResult(std::string_view line, CCalcEngine& engine);

}  // namespace orvella
