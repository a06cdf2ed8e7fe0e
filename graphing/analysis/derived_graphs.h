// The graphs the analysis adds to the function plot: the tangent at a point and the
// derivative of a rectangular graph.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/calc_error.h"
#include "graphing/graph2d.h"

namespace orvella {

inline constexpr std::string_view kNotDifferentiableMessage = "The function is not differentiable";

// "%g*x+%g" of slope and intercept, or "%g*x-%g" with |intercept| when it is negative,
// with the expressions' decimal point, so that the text parses again.
std::string TangentExpression(double slope, double intercept);

// A rectangular graph of the tangent over [domainMin, domainMax] with automatic
// appearance.
std::unique_ptr<CGraph2D> MakeTangentGraph(double slope, double intercept, double domainMin,
                                           double domainMax);

// The derivative of a rectangular graph as a new graph: the symbolic derivative's text,
// the graph's appearance drawn dotted, its domain. A named graph's derivative is named
// with a prime after the name: under the same name it would take the graph's place.
// Codes: those of the symbolic differentiation (for example 29).
CalcError MakeDerivativeGraph(const CGraph2D& graph, std::unique_ptr<CGraph2D>& derivative);

}  // namespace orvella
