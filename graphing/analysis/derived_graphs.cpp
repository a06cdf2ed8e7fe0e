/*
 * Builds the tangent line and the derivative graph. Numbers are printed with six significant
 * digits and the expressions' decimal point, so the generated text parses back. The derivative
 * graph takes SymbolicDerivative's text and the source graph's appearance and domain, then is
 * switched to a dotted pen.
 */
#include "graphing/analysis/derived_graphs.h"

#include <cmath>

#include "engine/locale_chars.h"
#include "engine/text_util.h"
#include "graphing/analysis/curve_evaluation.h"

namespace orvella {
namespace {

// "%g" in the expressions' convention.
std::string ShortNumber(double value) {
  // Six significant digits: a slope of 0.333333333 prints as 0.333333. Only '.' is replaced, so
  // exponent text is kept as printed.
  std::string text = PrintGeneral(value, 6);
  for (char& c : text) {
    if (c == '.') c = ExpressionChars().decimalPoint;
  }
  return text;
}

}  // namespace

std::string TangentExpression(double slope, double intercept) {
  // A negative zero would print "+-0", which does not parse.
  intercept += 0.0;
  // Adding 0.0 turns -0.0 into +0.0, so a zero slope prints as "0" and not "-0".
  slope += 0.0;
  // A slope of 2 and an intercept of -3 give "2*x-3" rather than "2*x+-3".
  if (intercept < 0) return ShortNumber(slope) + "*x-" + ShortNumber(-intercept);
  return ShortNumber(slope) + "*x+" + ShortNumber(intercept);
}

std::unique_ptr<CGraph2D> MakeTangentGraph(double slope, double intercept, double domainMin,
                                           double domainMax) {
  auto graph = std::make_unique<CGraph2D>();
  graph->Set(TangentExpression(slope, intercept), "", GraphType2D::kRectangular, domainMin,
             domainMax);
  return graph;
}

CalcError MakeDerivativeGraph(const CGraph2D& graph, std::unique_ptr<CGraph2D>& derivative) {
  std::string text;
  if (CalcError code = SymbolicDerivative(graph.Expr1(), text)) return code;
  derivative = std::make_unique<CGraph2D>();
  derivative->CopyAppearance(graph);
  // The pen is set after CopyAppearance so that the copy does not overwrite the dotted style.
  derivative->SetStyle(kPenDot);
  if (!graph.Name().empty()) derivative->SetName(graph.Name() + "'");
  derivative->Set(text, "", GraphType2D::kRectangular, graph.DomainMin(), graph.DomainMax());
  return kNoError;
}

}  // namespace orvella
