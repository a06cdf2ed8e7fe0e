// The nonlinear fit against NIST's Statistical Reference Datasets for nonlinear regression:
// every one-predictor problem, from both of NIST's starting points, unweighted (an error
// column of ones), compared with the certified parameter values.
//
// Digits are NIST's log relative error, -log10(|fitted - certified| / |certified|), the
// smallest over the parameters. The files print the certified values to 11 digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/data_table.h"
#include "analysis/nonlinear_fit.h"
#include "engine/bound_variables.h"

namespace orvella {
namespace {

enum class Difficulty { kLower, kAverage, kHigher };

// What a start leads to with the method's stopping rule and the limit below.
//
// From MGH17's start 1 the method stalls far from the minimum (chi-square near 9e4), where
// the curvature is singular to working precision: that is reported rather than a fit. From
// BoxBOD's start 1 a step takes b2 to about 8e47, where exp(-b2*x) is 0 for every x: the
// curvature has a zero column. From MGH10's and Eckerle4's first starts the method is still
// descending when the limit is reached.
enum class Expect {
  kCertified,    // the certified solution, to the difficulty's digits
  kStopsShort,   // code 0 with a chi-square above the certified minimum
  kSingular,     // code 34
  kOutOfSteps,   // code 35
};

struct NistCase {
  const char* name;
  // The model in the program's syntax (NIST writes ** and [ ]).
  const char* equation;
  Difficulty difficulty;
  Expect start1;
  Expect start2;
};

constexpr Expect kC = Expect::kCertified;
constexpr Expect kL = Expect::kOutOfSteps;

// clang-format off
constexpr NistCase kCases[] = {
    {"Misra1a",  "b1*(1-exp(-b2*x))", Difficulty::kLower, kC, kC},
    {"Chwirut2", "exp(-b1*x)/(b2+b3*x)", Difficulty::kLower, kC, kC},
    {"Chwirut1", "exp(-b1*x)/(b2+b3*x)", Difficulty::kLower, kC, kC},
    {"Lanczos3", "b1*exp(-b2*x)+b3*exp(-b4*x)+b5*exp(-b6*x)", Difficulty::kLower, kC, kC},
    {"Gauss1",   "b1*exp(-b2*x)+b3*exp(-(x-b4)^2/b5^2)+b6*exp(-(x-b7)^2/b8^2)", Difficulty::kLower, kC, kC},
    {"Gauss2",   "b1*exp(-b2*x)+b3*exp(-(x-b4)^2/b5^2)+b6*exp(-(x-b7)^2/b8^2)", Difficulty::kLower, kC, kC},
    {"DanWood",  "b1*x^b2", Difficulty::kLower, kC, kC},
    {"Misra1b",  "b1*(1-(1+b2*x/2)^(-2))", Difficulty::kLower, kC, kC},
    {"Kirby2",   "(b1+b2*x+b3*x^2)/(1+b4*x+b5*x^2)", Difficulty::kAverage, kC, kC},
    {"Hahn1",    "(b1+b2*x+b3*x^2+b4*x^3)/(1+b5*x+b6*x^2+b7*x^3)", Difficulty::kAverage, kC, kC},
    {"MGH17",    "b1+b2*exp(-x*b4)+b3*exp(-x*b5)", Difficulty::kAverage, Expect::kSingular, kC},
    {"Lanczos1", "b1*exp(-b2*x)+b3*exp(-b4*x)+b5*exp(-b6*x)", Difficulty::kAverage, kC, kC},
    {"Lanczos2", "b1*exp(-b2*x)+b3*exp(-b4*x)+b5*exp(-b6*x)", Difficulty::kAverage, kC, kC},
    {"Gauss3",   "b1*exp(-b2*x)+b3*exp(-(x-b4)^2/b5^2)+b6*exp(-(x-b7)^2/b8^2)", Difficulty::kAverage, kC, kC},
    {"Misra1c",  "b1*(1-(1+2*b2*x)^(-0.5))", Difficulty::kAverage, kC, kC},
    {"Misra1d",  "b1*b2*x*((1+b2*x)^(-1))", Difficulty::kAverage, kC, kC},
    {"Roszman1", "b1-b2*x-atan(b3/(x-b4))/pi", Difficulty::kAverage, kC, kC},
    {"ENSO",     "b1+b2*cos(2*pi*x/12)+b3*sin(2*pi*x/12)+b5*cos(2*pi*x/b4)+b6*sin(2*pi*x/b4)+b8*cos(2*pi*x/b7)+b9*sin(2*pi*x/b7)", Difficulty::kAverage, kC, kC},
    {"MGH09",    "b1*(x^2+x*b2)/(x^2+x*b3+b4)", Difficulty::kHigher, kC, kC},
    {"Thurber",  "(b1+b2*x+b3*x^2+b4*x^3)/(1+b5*x+b6*x^2+b7*x^3)", Difficulty::kHigher, kC, kC},
    {"BoxBOD",   "b1*(1-exp(-b2*x))", Difficulty::kHigher, Expect::kSingular, kC},
    {"Rat42",    "b1/(1+exp(b2-b3*x))", Difficulty::kHigher, kC, kC},
    {"MGH10",    "b1*exp(b2/(x+b3))", Difficulty::kHigher, kL, kC},
    {"Eckerle4", "(b1/b2)*exp(-0.5*((x-b3)/b2)^2)", Difficulty::kHigher, kL, kC},
    {"Rat43",    "b1/((1+exp(b2-b3*x))^(1/b4))", Difficulty::kHigher, kC, kC},
    {"Bennett5", "b1*(b2+x)^(-1/b3)", Difficulty::kHigher, kC, kC},
};
// clang-format on

// One limit for every problem, as a user would set it in the "Initial Values" dialog.
constexpr int kIterationLimit = 1000;
constexpr double kAllDigits = 11.0;

double RequiredDigits(Difficulty difficulty) {
  return difficulty == Difficulty::kHigher ? 4.0 : 6.0;
}

struct NistProblem {
  std::vector<double> x;
  std::vector<double> y;
  std::vector<double> start[2];
  std::vector<double> certified;
  double residualSumOfSquares = 0.0;
};

bool ReadProblem(const std::string& path, NistProblem& problem) {
  std::ifstream in(path);
  if (!in) return false;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const std::regex dataLines(R"(Data\s+\(lines\s+(\d+)\s+to\s+(\d+)\))");
  const std::regex parameter(R"(^\s*b\d+\s*=\s*(\S+)\s+(\S+)\s+(\S+)\s+(\S+))");
  const std::regex residual(R"(Residual Sum of Squares:\s*(\S+))");
  int first = 0;
  int last = 0;
  std::smatch match;
  for (const std::string& line : lines) {
    if (std::regex_search(line, match, dataLines)) {
      first = std::stoi(match[1]);
      last = std::stoi(match[2]);
    } else if (std::regex_search(line, match, parameter)) {
      problem.start[0].push_back(std::strtod(match[1].str().c_str(), nullptr));
      problem.start[1].push_back(std::strtod(match[2].str().c_str(), nullptr));
      problem.certified.push_back(std::strtod(match[3].str().c_str(), nullptr));
    } else if (std::regex_search(line, match, residual)) {
      problem.residualSumOfSquares = std::strtod(match[1].str().c_str(), nullptr);
    }
  }
  if (first < 1 || last > static_cast<int>(lines.size())) return false;
  for (int number = first; number <= last; ++number) {
    std::istringstream row(lines[number - 1]);
    double y = 0.0;
    double x = 0.0;
    if (!(row >> y >> x)) return false;
    problem.y.push_back(y);
    problem.x.push_back(x);
  }
  return !problem.certified.empty();
}

// Unweighted: NIST's values are ordinary least squares.
CDataTable UnitErrorTable(const NistProblem& problem) {
  CDataTable table;
  table.SetUpColumns(TableLayout::kXYError, 3, static_cast<int>(problem.x.size()));
  for (int row = 0; row < static_cast<int>(problem.x.size()); ++row) {
    table.SetCell(0, row, problem.x[row]);
    table.SetCell(1, row, problem.y[row]);
    table.SetCell(2, row, 1.0);
  }
  return table;
}

double CorrectDigits(double fitted, double certified) {
  const double error = std::fabs(fitted - certified) / std::fabs(certified);
  if (!std::isfinite(error)) return 0.0;
  return error == 0.0 ? kAllDigits : std::clamp(-std::log10(error), 0.0, kAllDigits);
}

struct FitOutcome {
  CalcError code = kNoError;
  double digits = 0.0;
  int iterations = 0;
  double chiSquare = 0.0;
};

FitOutcome FitFromStart(const NistCase& nist, const NistProblem& problem, int start) {
  const CDataTable table = UnitErrorTable(problem);
  NonlinearFit fit;
  fit.SetTable(&table);
  FitOutcome outcome;
  outcome.code = fit.SetEquation(nist.equation);
  if (outcome.code != kNoError) return outcome;
  EXPECT_EQ(fit.ParameterCount(), static_cast<int>(problem.certified.size()));
  // The fit numbers parameters by first appearance (MGH17 has b4 before b3).
  std::vector<double> certified;
  for (int i = 0; i < fit.ParameterCount(); ++i) {
    const int k = std::stoi(fit.ParameterName(i).substr(1)) - 1;
    fit.SetAuto(i, false);
    fit.SetInitialValue(i, problem.start[start][k]);
    certified.push_back(problem.certified[k]);
  }
  fit.SetIterationLimit(kIterationLimit);
  outcome.code = fit.Run();
  outcome.iterations = fit.Iterations();
  outcome.chiSquare = fit.ChiSquare();
  outcome.digits = kAllDigits;
  for (int i = 0; i < fit.ParameterCount(); ++i) {
    outcome.digits = std::min(outcome.digits, CorrectDigits(fit.FittedValue(i), certified[i]));
  }
  return outcome;
}

// Set ORVELLA_NIST_TABLE=1 to print the digits of every case.
bool PrintTable() { return std::getenv("ORVELLA_NIST_TABLE") != nullptr; }

TEST(NistNonlinearTest, FitsCertifiedValuesFromBothStarts) {
  ResetBoundVariables();
  for (const NistCase& nist : kCases) {
    NistProblem problem;
    const std::string path = std::string(ORVELLA_TEST_DATA) + "/strd/nls/" + nist.name + ".dat";
    ASSERT_TRUE(ReadProblem(path, problem)) << path;
    for (int start = 0; start < 2; ++start) {
      SCOPED_TRACE(std::string(nist.name) + " start " + std::to_string(start + 1));
      const FitOutcome outcome = FitFromStart(nist, problem, start);
      if (PrintTable()) {
        std::printf("%-9s start%d code %2d iterations %4d digits %5.2f chi2 %.10g (certified %.10g)\n",
                    nist.name, start + 1, outcome.code, outcome.iterations, outcome.digits,
                    outcome.chiSquare, problem.residualSumOfSquares);
      }
      const Expect expected = start == 0 ? nist.start1 : nist.start2;
      switch (expected) {
        case Expect::kCertified:
          EXPECT_EQ(outcome.code, kNoError);
          EXPECT_GE(outcome.digits, RequiredDigits(nist.difficulty));
          break;
        case Expect::kStopsShort:
          EXPECT_EQ(outcome.code, kNoError);
          EXPECT_GT(outcome.chiSquare, problem.residualSumOfSquares * (1.0 - 1e-9));
          break;
        case Expect::kSingular:
          EXPECT_EQ(outcome.code, kSingularMatrix);
          break;
        case Expect::kOutOfSteps:
          EXPECT_EQ(outcome.code, kMaxIterationsExceeded);
          break;
      }
    }
  }
}

}  // namespace
}  // namespace orvella
