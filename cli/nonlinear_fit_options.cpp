/*
 * Turns the options of a nonlinear fit into settings on a NonlinearFit. ChooseFitModel looks the
 * text up among the built-in equations by name; failing that, it treats the text as a typed
 * equation with any leading "y =" removed. ApplyFitOptions then applies --method, each --start and
 * --constant list, and finally --iterations. It stops at the first error and returns its message;
 * an empty string means everything was applied. Parameters are looked up by case-insensitive name
 * among those the fit already has.
 */
#include "cli/nonlinear_fit_options.h"

#include <array>
#include <optional>

#include "analysis/builtin_equations.h"
#include "analysis/initial_values_model.h"
#include "cli/named_choices.h"
#include "cli/typed_number.h"
#include "engine/text_util.h"

namespace orvella::cli {
namespace {

// The option values accepted by --method, and the FitMethod each one selects.
constexpr std::array<NamedChoice<FitMethod>, 2> kMethods{{
    {"lm", FitMethod::kLevenbergMarquardt},
    {"trust-region", FitMethod::kTrustRegion},
}};

// " Y = a*x + b " becomes "a*x + b". "z = 3" keeps its left side because it is not y. Text with no
// '=' is only trimmed.
std::string_view WithoutLeftSide(std::string_view equation) {
  const std::string_view trimmed = Trim(equation);
  const std::size_t equals = trimmed.find('=');
  if (equals != std::string_view::npos && EqualsNoCase(Trim(trimmed.substr(0, equals)), "y")) {
    return Trim(trimmed.substr(equals + 1));
  }
  return trimmed;
}

// The index counts from 0, and the first case-insensitive match wins.
std::optional<int> FindParameter(const NonlinearFit& fit, std::string_view name) {
  for (int i = 0; i < fit.ParameterCount(); ++i) {
    if (EqualsNoCase(fit.ParameterName(i), name)) return i;
  }
  return std::nullopt;
}

std::string UnknownParameter(std::string_view name) {
  return "the model has no parameter " + std::string(name);
}

// The item "a = 1.5" sets parameter a to 1.5 and turns its Auto off. The value is read with the
// convention's decimal point. An item with no '=', an unknown name or an unreadable value gives a
// message.
std::string ApplyStartValue(std::string_view item, char decimalPoint, NonlinearFit& fit) {
  const std::size_t equals = item.find('=');
  if (equals == std::string_view::npos) return "--start wants name=value: " + std::string(item);
  const std::string_view name = Trim(item.substr(0, equals));
  const std::string_view text = Trim(item.substr(equals + 1));
  const std::optional<int> index = FindParameter(fit, name);
  if (!index) return UnknownParameter(name);
  const std::optional<double> value = ReadFiniteNumber(text, decimalPoint);
  if (!value) return "bad start value for " + std::string(name) + ": " + std::string(text);
  fit.SetInitialValue(*index, *value);
  fit.SetAuto(*index, false);
  return {};
}

std::string ApplyMethod(const std::string& name, NonlinearFit& fit) {
  const std::optional<FitMethod> method = FindChoice<FitMethod>(kMethods, name);
  if (!method) {
    return "unknown method: " + name + " (one of " + ChoiceNames<FitMethod>(kMethods) + ")";
  }
  fit.SetMethod(*method);
  return {};
}

// The limit must be a whole number from kMinFitIterationLimit to kMaxFitIterationLimit. Otherwise
// the message states that range and repeats the text.
std::string ApplyIterationLimit(const std::string& text, NonlinearFit& fit) {
  const std::optional<int> limit =
      ReadIntegerInRange(text, kMinFitIterationLimit, kMaxFitIterationLimit);
  if (!limit) {
    return "--iterations must be " + std::to_string(kMinFitIterationLimit) + " to " +
           std::to_string(kMaxFitIterationLimit) + ": " + text;
  }
  fit.SetIterationLimit(*limit);
  return {};
}

}  // namespace

FitModelChoice ChooseFitModel(std::string_view text) {
  for (const BuiltInEquation& model : BuiltInEquations()) {
    // The trimmed text is compared with each built-in name regardless of case, and the first match
    // supplies both name and equation.
    if (EqualsNoCase(model.name, Trim(text))) {
      return {std::string(model.name), std::string(model.equation)};
    }
  }
  // Anything else is reported under kTypedModelName.
  return {std::string(kTypedModelName), std::string(WithoutLeftSide(text))};
}

std::string ApplyFitOptions(const CommandLine& line, const LocaleCharacters& convention,
                            NonlinearFit& fit) {
  // First, so that --iterations limits the method chosen.
  if (auto method = line.Value("--method")) {
    if (std::string error = ApplyMethod(*method, fit); !error.empty()) return error;
  }
  // --start may be given more than once, and each one holds a list.
  for (const std::string& list : line.Values("--start")) {
    for (const std::string& item : SplitList(list, convention.argumentSeparator)) {
      if (std::string error = ApplyStartValue(item, convention.decimalPoint, fit); !error.empty()) {
        return error;
      }
    }
  }
  // Listed names are held constant one by one, so an unknown name stops the rest. Any that came
  // before it are already set.
  for (const std::string& list : line.Values("--constant")) {
    for (const std::string& name : SplitList(list, convention.argumentSeparator)) {
      const std::optional<int> index = FindParameter(fit, name);
      if (!index) return UnknownParameter(name);
      fit.SetConstant(*index, true);
    }
  }
  // Applied last, after the method has been set. Its message, or an empty string, is the result.
  if (auto limit = line.Value("--iterations")) return ApplyIterationLimit(*limit, fit);
  return {};
}

}  // namespace orvella::cli
