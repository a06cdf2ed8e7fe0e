// The graph-analysis commands that integrate: between two curves (Integrate, Find Area,
// Find Volume of Revolution, Find Center of Mass) and along one curve with its symbolic
// derivative (Find Arc Length, Find Surface Area). Each fills the outcome's report or
// returns the engine's failure.
#pragma once

#include "graphing/analysis/analysis_outcome.h"
#include "graphing/analysis/analysis_request.h"

namespace orvella {

class CCalcEngine;

// Integrate, Find Area and Find Volume of Revolution, chosen by the request's mode.
CalcError RunTwoCurveIntegral(CCalcEngine& engine, const AnalysisRequest& request,
                              AnalysisOutcome& outcome);

// The centroid of the area between the curves: 38 when that area's signed integral is 0,
// where the centre is undefined.
CalcError RunCenterOfMass(CCalcEngine& engine, const AnalysisRequest& request,
                          AnalysisOutcome& outcome);

// Find Arc Length and Find Surface Area, chosen by the request's mode. A surface takes
// parts where the curve lies below the axis as negative.
CalcError RunDerivativeIntegral(CCalcEngine& engine, const AnalysisRequest& request,
                                AnalysisOutcome& outcome);

}  // namespace orvella
