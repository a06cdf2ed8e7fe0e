// The "Recent Models" submenu: the models fitted lately, most recent first, each fitting
// the selected table again without the model dialog and with the default settings.
#pragma once

#include <string>
#include <vector>

#include "engine/calc_error.h"
#include "project/document_settings.h"

namespace orvella {
class CMyDocument;
namespace platform {
class Prompter;
}
}  // namespace orvella

namespace orvella::shell {

// The command of recent model 0; the next nine follow it.
inline constexpr int kFirstRecentFitCommand = 20020;
inline constexpr std::string_view kNoRecentFits = "None";

// "1 Exponential curve" for entry 0, with '&' doubled so that it shows as itself; "None"
// for entry 0 of an empty list; empty (no entry) beyond the list.
std::string RecentFitLabel(const std::vector<RecentFitModel>& recent, int index);

// Fits the selected table to recent model `index`, as "Select Model" would with the
// settings a new fit has. Codes as FinishNonlinearFit's; kInvalidData when there is no
// such model or no table (the too-few-data message is then shown when it applies).
CalcError RunRecentFit(CMyDocument& document, platform::Prompter& prompter, int index);

}  // namespace orvella::shell
