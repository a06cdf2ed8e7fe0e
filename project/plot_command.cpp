#include "project/plot_command.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/bound_variables.h"
#include "engine/locale_chars.h"
#include "engine/number_literal.h"
#include "engine/text_util.h"
#include "project/my_document.h"

namespace orvella {
namespace {

struct PlotEquation {
  GraphType2D type = GraphType2D::kRectangular;
  std::string expr1;
  std::string expr2;
};

// One side of an equation: the name left of the first '=' and the formula right of it.
struct Assignment {
  std::string_view name;
  std::string_view formula;
};

std::optional<Assignment> SplitAssignment(std::string_view text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const Assignment side{Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
  if (side.formula.empty()) return std::nullopt;
  return side;
}

// The parametric pair joiner must differ from the argument separator, which the worksheet
// has already split the line at.
char Joiner() { return ExpressionChars().argumentSeparator == ';' ? ':' : ';'; }

std::optional<PlotEquation> SplitParametric(std::string_view text, std::size_t joiner) {
  auto first = SplitAssignment(text.substr(0, joiner));
  auto second = SplitAssignment(text.substr(joiner + 1));
  if (!first || !second) return std::nullopt;
  // Either order is one curve: x(t) first, y(t) second.
  if (EqualsNoCase(first->name, "y")) std::swap(first, second);
  if (!EqualsNoCase(first->name, "x") || !EqualsNoCase(second->name, "y")) return std::nullopt;
  return PlotEquation{GraphType2D::kParametric, std::string(first->formula),
                      std::string(second->formula)};
}

std::optional<PlotEquation> SplitEquation(std::string_view text) {
  if (const std::size_t joiner = text.find(Joiner()); joiner != std::string_view::npos) {
    return SplitParametric(text, joiner);
  }
  const auto side = SplitAssignment(text);
  if (!side) return std::nullopt;
  if (EqualsNoCase(side->name, "y")) {
    return PlotEquation{GraphType2D::kRectangular, std::string(side->formula), {}};
  }
  if (EqualsNoCase(side->name, "r")) {
    return PlotEquation{GraphType2D::kPolar, std::string(side->formula), {}};
  }
  return std::nullopt;
}

// Switches every bound variable but one off for the life of the scope; the names come
// back afterwards, the values are never touched.
class OnlyBoundVariable {
 public:
  explicit OnlyBoundVariable(int kept) {
    for (int i = 0; i < kBoundVariableCount; ++i) {
      names_[i] = BoundVariables()[i].name;
      if (i != kept) SwitchOffBoundVariable(i);
    }
  }
  ~OnlyBoundVariable() {
    for (int i = 0; i < kBoundVariableCount; ++i) BoundVariables()[i].name = names_[i];
  }
  OnlyBoundVariable(const OnlyBoundVariable&) = delete;
  OnlyBoundVariable& operator=(const OnlyBoundVariable&) = delete;

 private:
  std::array<std::string, kBoundVariableCount> names_;
};

CalcError CheckFormula(CCalcEngine& engine, const std::string& formula, int variable) {
  const OnlyBoundVariable only(variable);
  engine.SetExpression(formula);
  return engine.Parse();
}

// A plain decimal number whatever the engine's input base, else the expression's value;
// anything that fails reads as 0.
double ReadRangeArgument(CCalcEngine& engine, std::string_view text) {
  LiteralOptions options;
  options.decimalPoint = ExpressionChars().decimalPoint;
  const LiteralValue literal = ReadNumberLiteral(Trim(text), options);
  if (literal.ok && std::isfinite(literal.value)) return literal.value;
  engine.SetExpression(text);
  if (engine.Parse() != kNoError) return 0.0;
  const double value = engine.Evaluate();
  return engine.EvaluationError() == kNoError && std::isfinite(value) ? value : 0.0;
}

}  // namespace

CalcError ExecutePlot(CMyDocument& document, const std::vector<std::string>& arguments) {
  if (arguments.size() != 1 && arguments.size() != 3) return kWrongArgumentCount;
  const std::optional<PlotEquation> equation = SplitEquation(Trim(arguments[0]));
  if (!equation) return kInvalidEquation;
  CCalcEngine& engine = document.Engine();
  const int variable = equation->type == GraphType2D::kRectangular ? kBoundX : kBoundT;
  if (CalcError code = CheckFormula(engine, equation->expr1, variable)) return code;
  if (equation->type == GraphType2D::kParametric) {
    if (CalcError code = CheckFormula(engine, equation->expr2, kBoundT)) return code;
  }

  const CGraph2D& graphTemplate = document.FunctionGraphTemplate();
  auto graph = std::make_unique<CGraph2D>();
  graph->CopyFrom(graphTemplate);
  graph->Set(equation->expr1, equation->expr2, equation->type, graphTemplate.DomainMin(),
             graphTemplate.DomainMax());
  if (arguments.size() == 3) {
    double min = ReadRangeArgument(engine, arguments[1]);
    double max = ReadRangeArgument(engine, arguments[2]);
    if (max < min) std::swap(min, max);
    if (max == min) min = max - 1.0;
    // Taken only when it differs from the template's domain.
    graph->SetDomain(min, max);
  }
  graph->SetPlot(nullptr);
  // Declining to replace a graph of the same label is the user's choice, not a failure.
  document.AddGraph(ItemKind::Graph2D, std::move(graph));
  return kNoError;
}

}  // namespace orvella
