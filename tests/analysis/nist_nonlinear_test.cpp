// The nonlinear fit against NIST's Statistical Reference Datasets for nonlinear regression:
// every one-predictor problem, from both of NIST's starting points, unweighted (an error
// column of ones), by both methods, compared with the certified parameter values.
//
// Digits are NIST's log relative error, -log10(|fitted - certified| / |certified|), the
// smallest over the parameters; a fit that ends with an error has 0. The files print the
// certified values to 11 digits.
//
// The table of solved problem-starts and average digits for both methods at 100 and 1000
// iterations is printed by the disabled test at the end:
//   data_analysis_tests --gtest_also_run_disabled_tests --gtest_filter='*SolvedTable*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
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

// What a start leads to with each method's stopping rule at 1000 iterations.
//
// Classic method: from MGH17's start 1 it stalls far from the minimum (chi-square near
// 9e4), where the curvature is singular to working precision: that is reported rather than
// a fit. From BoxBOD's start 1 a step takes b2 to about 8e47, where exp(-b2*x) is 0 for
// every x: the curvature has a zero column. From MGH10's and Eckerle4's first starts it is
// still descending when the limit is reached.
//
// Trust region: from BoxBOD's start 1 it settles on the plateau b2 -> infinity (b1 the
// mean of y), where b2 no longer changes the curve: singular, like the classic method.
// MGH10's start 1 still needs more than 1000 iterations.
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
  Expect classic[2];      // from start 1 and start 2
  Expect trustRegion[2];
};

constexpr Expect kC = Expect::kCertified;
constexpr Expect kL = Expect::kOutOfSteps;

// clang-format off
constexpr NistCase kCases[] = {
    {"Misra1a",  "b1*(1-exp(-b2*x))", Difficulty::kLower, {kC, kC}, {kC, kC}},
    {"Chwirut2", "exp(-b1*x)/(b2+b3*x)", Difficulty::kLower, {kC, kC}, {kC, kC}},
    {"Chwirut1", "exp(-b1*x)/(b2+b3*x)", Difficulty::kLower, {kC, kC}, {kC, kC}},
    {"Lanczos3", "b1*exp(-b2*x)+b3*exp(-b4*x)+b5*exp(-b6*x)", Difficulty::kLower, {kC, kC}, {kC, kC}},
    {"Gauss1",   "b1*exp(-b2*x)+b3*exp(-(x-b4)^2/b5^2)+b6*exp(-(x-b7)^2/b8^2)", Difficulty::kLower, {kC, kC}, {kC, kC}},
    {"Gauss2",   "b1*exp(-b2*x)+b3*exp(-(x-b4)^2/b5^2)+b6*exp(-(x-b7)^2/b8^2)", Difficulty::kLower, {kC, kC}, {kC, kC}},
    {"DanWood",  "b1*x^b2", Difficulty::kLower, {kC, kC}, {kC, kC}},
    {"Misra1b",  "b1*(1-(1+b2*x/2)^(-2))", Difficulty::kLower, {kC, kC}, {kC, kC}},
    {"Kirby2",   "(b1+b2*x+b3*x^2)/(1+b4*x+b5*x^2)", Difficulty::kAverage, {kC, kC}, {kC, kC}},
    {"Hahn1",    "(b1+b2*x+b3*x^2+b4*x^3)/(1+b5*x+b6*x^2+b7*x^3)", Difficulty::kAverage, {kC, kC}, {kC, kC}},
    {"MGH17",    "b1+b2*exp(-x*b4)+b3*exp(-x*b5)", Difficulty::kAverage, {Expect::kSingular, kC}, {kC, kC}},
    {"Lanczos1", "b1*exp(-b2*x)+b3*exp(-b4*x)+b5*exp(-b6*x)", Difficulty::kAverage, {kC, kC}, {kC, kC}},
    {"Lanczos2", "b1*exp(-b2*x)+b3*exp(-b4*x)+b5*exp(-b6*x)", Difficulty::kAverage, {kC, kC}, {kC, kC}},
    {"Gauss3",   "b1*exp(-b2*x)+b3*exp(-(x-b4)^2/b5^2)+b6*exp(-(x-b7)^2/b8^2)", Difficulty::kAverage, {kC, kC}, {kC, kC}},
    {"Misra1c",  "b1*(1-(1+2*b2*x)^(-0.5))", Difficulty::kAverage, {kC, kC}, {kC, kC}},
    {"Misra1d",  "b1*b2*x*((1+b2*x)^(-1))", Difficulty::kAverage, {kC, kC}, {kC, kC}},
    {"Roszman1", "b1-b2*x-atan(b3/(x-b4))/pi", Difficulty::kAverage, {kC, kC}, {kC, kC}},
    {"ENSO",     "b1+b2*cos(2*pi*x/12)+b3*sin(2*pi*x/12)+b5*cos(2*pi*x/b4)+b6*sin(2*pi*x/b4)+b8*cos(2*pi*x/b7)+b9*sin(2*pi*x/b7)", Difficulty::kAverage, {kC, kC}, {kC, kC}},
    {"MGH09",    "b1*(x^2+x*b2)/(x^2+x*b3+b4)", Difficulty::kHigher, {kC, kC}, {kC, kC}},
    {"Thurber",  "(b1+b2*x+b3*x^2+b4*x^3)/(1+b5*x+b6*x^2+b7*x^3)", Difficulty::kHigher, {kC, kC}, {kC, kC}},
    {"BoxBOD",   "b1*(1-exp(-b2*x))", Difficulty::kHigher, {Expect::kSingular, kC}, {Expect::kSingular, kC}},
    {"Rat42",    "b1/(1+exp(b2-b3*x))", Difficulty::kHigher, {kC, kC}, {kC, kC}},
    {"MGH10",    "b1*exp(b2/(x+b3))", Difficulty::kHigher, {kL, kC}, {kL, kC}},
    {"Eckerle4", "(b1/b2)*exp(-0.5*((x-b3)/b2)^2)", Difficulty::kHigher, {kL, kC}, {kC, kC}},
    {"Rat43",    "b1/((1+exp(b2-b3*x))^(1/b4))", Difficulty::kHigher, {kC, kC}, {kC, kC}},
    {"Bennett5", "b1*(b2+x)^(-1/b3)", Difficulty::kHigher, {kC, kC}, {kC, kC}},
};
// clang-format on

// One limit for every problem, as a user would set it in the "Initial Values" dialog; it
// is the trust-region method's default.
constexpr int kIterationLimit = 1000;
constexpr double kAllDigits = 11.0;
constexpr double kSolvedDigits = 4.0;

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

FitOutcome FitFromStart(const NistCase& nist, const NistProblem& problem, int start,
                        FitMethod method, int limit) {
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
  fit.SetMethod(method);
  fit.SetIterationLimit(limit);
  outcome.code = fit.Run();
  outcome.iterations = fit.Iterations();
  outcome.chiSquare = fit.ChiSquare();
  if (outcome.code != kNoError) return outcome;
  outcome.digits = kAllDigits;
  for (int i = 0; i < fit.ParameterCount(); ++i) {
    outcome.digits = std::min(outcome.digits, CorrectDigits(fit.FittedValue(i), certified[i]));
  }
  return outcome;
}

NistProblem LoadProblem(const NistCase& nist) {
  NistProblem problem;
  const std::string path = std::string(ORVELLA_TEST_DATA) + "/strd/nls/" + nist.name + ".dat";
  EXPECT_TRUE(ReadProblem(path, problem)) << path;
  return problem;
}

void CheckExpected(Expect expected, const FitOutcome& outcome, const NistCase& nist,
                   const NistProblem& problem) {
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

struct SweepScore {
  int solved = 0;  // to at least 4 digits
  int count = 0;
  double digits = 0.0;
  std::string failures;  // the problem-starts not solved, with what ended them

  double AverageDigits() const { return count == 0 ? 0.0 : digits / count; }
  void Add(const NistCase& nist, int start, const FitOutcome& outcome) {
    ++count;
    digits += outcome.digits;
    if (outcome.digits >= kSolvedDigits) {
      ++solved;
      return;
    }
    if (!failures.empty()) failures += ", ";
    failures += std::string(nist.name) + " " + std::to_string(start + 1) + " (" +
                (outcome.code != kNoError ? "code " + std::to_string(outcome.code)
                                          : "stops short") + ")";
  }
};

using OutcomeCheck =
    std::function<void(const NistCase&, const NistProblem&, int start, const FitOutcome&)>;

// Every problem-start by one method at one limit; `check`, when given, sees each outcome.
SweepScore Sweep(FitMethod method, int limit, const OutcomeCheck& check) {
  ResetBoundVariables();
  SweepScore score;
  for (const NistCase& nist : kCases) {
    const NistProblem problem = LoadProblem(nist);
    for (int start = 0; start < 2; ++start) {
      SCOPED_TRACE(std::string(nist.name) + " start " + std::to_string(start + 1));
      const FitOutcome outcome = FitFromStart(nist, problem, start, method, limit);
      if (check) check(nist, problem, start, outcome);
      score.Add(nist, start, outcome);
    }
  }
  return score;
}

// Each problem-start checked against its expectation; the average digits over all of
// them, the failures counting 0, must reach `averageDigits`: the final Gauss-Newton steps
// are what takes ENSO, Thurber and MGH09 past 9 digits.
void CheckMethod(FitMethod method, double averageDigits) {
  const bool classic = method == FitMethod::kLevenbergMarquardt;
  const SweepScore score = Sweep(method, kIterationLimit,
                                 [&](const NistCase& nist, const NistProblem& problem, int start,
                                     const FitOutcome& outcome) {
                                   const Expect expected =
                                       classic ? nist.classic[start] : nist.trustRegion[start];
                                   CheckExpected(expected, outcome, nist, problem);
                                 });
  EXPECT_GE(score.AverageDigits(), averageDigits);
}

TEST(NistNonlinearTest, ClassicMethodFromBothStarts) {
  CheckMethod(FitMethod::kLevenbergMarquardt, 9.2);
}

TEST(NistNonlinearTest, TrustRegionFromBothStarts) { CheckMethod(FitMethod::kTrustRegion, 9.45); }

// The measured table: solved (at least 4 digits) and the average digits for each method at
// 100 and 1000 iterations, with the problem-starts that were not solved.
TEST(NistNonlinearTest, DISABLED_PrintsSolvedTable) {
  std::printf("| method | iterations | solved | average digits | not solved |\n");
  std::printf("|---|---|---|---|---|\n");
  for (const FitMethodName& method : kFitMethodNames) {
    for (int limit : {100, 1000}) {
      const SweepScore score = Sweep(method.method, limit, nullptr);
      std::printf("| %s | %d | %d of %d | %.2f | %s |\n", std::string(method.label).c_str(),
                  limit, score.solved, score.count, score.AverageDigits(), score.failures.c_str());
    }
  }
}

}  // namespace
}  // namespace orvella
