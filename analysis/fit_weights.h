// The standard deviation each point of a fitted table is weighted by (weight 1/sigma^2).
#pragma once

#include <string_view>
#include <vector>

#include "analysis/data_table.h"
#include "engine/calc_error.h"

namespace orvella {

// How the points of a fit are weighted.
enum class FitWeights {
  kRelative,  // the error column where it gives one, else 5% of |y| (the program's rule)
  kNone,      // every point alike: ordinary least squares
  kColumn,    // the error column as sigma, required for every row
};

// What the reports say of the weights.
std::string_view FitWeightsText(FitWeights weights);

// Unknown sigmas (no weights) are estimated from the scatter about the fit: the parameter
// covariance is then scaled by chi-square over the degrees of freedom.
inline bool EstimatesScaleFromResiduals(FitWeights weights) { return weights == FitWeights::kNone; }

// One sigma per row, 0-based, for the relative rule: a table without an error column, and any
// row whose error is zero or negative, take 5% of the row's y: the fit then weighs relative
// errors. A point where that is zero too (y = 0) would get an infinite weight and pull the
// curve through itself, so it takes 5% of the mean |y| of the table instead (1 when every y
// is 0).
std::vector<double> FitSigmas(const CDataTable& table);

// The sigmas for the chosen weights. Codes: kInvalidData for kColumn on a table without an
// error column or with an error that is not a positive number.
CalcError FitSigmas(const CDataTable& table, FitWeights weights, std::vector<double>& sigmas);

}  // namespace orvella
