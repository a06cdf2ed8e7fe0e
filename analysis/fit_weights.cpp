/*
 * Produces one sigma per table row under each weighting rule. kRelative falls back from the error
 * column to 5% of the row's y, and then to 5% of the mean |y|. kNone gives 1 everywhere. kColumn
 * demands a positive, finite error in column 2 for every row. The report texts are indexed by the
 * enum's value, so their order must match FitWeights.
 */
#include "analysis/fit_weights.h"

#include <array>
#include <cmath>

namespace orvella {
namespace {

constexpr double kRelativeError = 0.05;
constexpr double kTiny = 1e-30;

double MeanAbsoluteY(const CDataList& y) {
  // An empty column returns 0, which makes the fallback 1 rather than dividing by zero.
  if (y.Count() == 0) return 0.0;
  double sum = 0.0;
  for (int row = 1; row <= y.Count(); ++row) sum += std::fabs(y.Value(row));
  return sum / y.Count();
}

// Indexed by FitWeights.
constexpr std::array<std::string_view, 3> kWeightsTexts = {
    "relative: sigma = 5% of |y| where the table gives no error",
    "none: unweighted least squares",
    "error column: sigma from the third column",
};

bool HasErrorColumn(const CDataTable& table) {
  // Both the table's flag and a third column are required, because the error is read from column
  // 2.
  return table.HasErrorColumn() && table.ColumnCount() > 2;
}

}  // namespace

std::string_view FitWeightsText(FitWeights weights) {
  return kWeightsTexts[static_cast<std::size_t>(weights)];
}

CalcError FitSigmas(const CDataTable& table, FitWeights weights, std::vector<double>& sigmas) {
  switch (weights) {
    case FitWeights::kRelative:
      sigmas = FitSigmas(table);
      return kNoError;
    case FitWeights::kNone:
      sigmas.assign(static_cast<std::size_t>(table.RowCount()), 1.0);
      return kNoError;
    case FitWeights::kColumn:
      break;
  }
  if (!HasErrorColumn(table)) return kInvalidData;
  sigmas.clear();
  for (int row = 0; row < table.RowCount(); ++row) {
    const double sigma = table.Cell(2, row);
    // The negated comparison also rejects NaN, for which sigma > 0.0 is false.
    if (!(sigma > 0.0) || !std::isfinite(sigma)) return kInvalidData;
    sigmas.push_back(sigma);
  }
  return kNoError;
}

std::vector<double> FitSigmas(const CDataTable& table) {
  const int rows = table.RowCount();
  std::vector<double> sigmas(rows, 0.0);
  if (table.ColumnCount() < 2) return sigmas;
  const CDataList& y = table.Column(1);
  const bool hasErrors = HasErrorColumn(table);
  const double meanY = MeanAbsoluteY(y);
  // For example, a mean |y| of 4 gives a fallback of 0.2.
  const double fallback = meanY > 0.0 ? kRelativeError * meanY : 1.0;
  for (int row = 0; row < rows; ++row) {
    double sigma = hasErrors ? table.Cell(2, row) : 0.0;
    // Rows here are 0-based but the list counts from 1, hence row + 1.
    if (sigma < kTiny) sigma = kRelativeError * y.Value(row + 1);
    if (std::fabs(sigma) < kTiny) sigma = fallback;
    sigmas[row] = sigma;
  }
  return sigmas;
}

}  // namespace orvella
