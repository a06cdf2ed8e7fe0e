// The numerical steps the graph-analysis commands share, done with the project engine:
// each puts an expression into the engine, parses it and runs one routine of the calculus
// library on it. Every evaluation is charged to the engine's evaluation budget, so that a
// command over a costly expression ends with 35 instead of running on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/calc_error.h"

namespace orvella {

class CCalcEngine;

// The expression becomes the engine's and is parsed. Codes: those of Parse.
CalcError ParseCurve(CCalcEngine& engine, std::string_view expression);

// The parsed expression at x. Codes: those of the evaluation.
CalcError CurveValue(CCalcEngine& engine, double x, double& y);

// The derivative of an expression of x, worked out by a separate engine in which unknown
// names are constants, printed as expression text. Codes: those of Differentiate.
CalcError SymbolicDerivative(std::string_view expression, std::string& derivative);

// d/dx of the expression at x to the engine's tolerance (FDIFF's method).
CalcError NumericDerivative(CCalcEngine& engine, std::string_view expression, double x,
                            double& result);

// The integral of the integrand over [a, b] to the engine's tolerance (FINT's method). A
// division by zero at an end point is taken, like a value out of range there, for a
// singularity that the integration must not sample: the surface of a sphere drawn as
// sqrt(r^2-x^2) divides by zero at its rim, where its integrand has a finite limit.
CalcError IntegrateCurve(CCalcEngine& engine, std::string_view integrand, double a, double b,
                         double& result);

// The roots of the expression in [a, b] by the all-roots search with the engine's steps
// and tolerance, in the order found; a root found on both sides of a sub-interval
// boundary is listed once. Codes: those of the search (13, 36), 35 when the evaluation
// budget ran out.
CalcError CurveRoots(CCalcEngine& engine, std::string_view expression, double a, double b,
                     std::vector<double>& roots);

}  // namespace orvella
