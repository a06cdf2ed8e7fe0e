// A run over many values of one bound variable must give, bit for bit, what evaluating each
// value alone gives: values, error codes and the failing operation's value alike, also when
// a part computed once for the run fails or the program cannot be split.
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/hoisted_program.h"
#include "engine_fixture.h"

namespace orvella::test {
namespace {

struct Sample {
  double value;
  CalcError code;
};

// Each value of `at` written into `varying` and evaluated alone.
std::vector<Sample> OneByOne(CCalcEngine& engine, int varying, const std::vector<double>& at) {
  std::vector<Sample> samples;
  for (double v : at) {
    BoundVariables()[varying].value = v;
    const double value = engine.Evaluate();
    samples.push_back({value, engine.EvaluationError()});
  }
  return samples;
}

TEST_F(EngineTest, RunOverManyValuesMatchesSingleEvaluationsBitForBit) {
  const char* forms[] = {
      "sin(x)*cos(y)*exp(-(x^2+y^2)/8)",
      "sqrt(x*y)",
      "1/(x-y)",
      "ln(x)",
      "ln(x)+1/y",    // the part in x fails where x <= 0: the error of 1/y comes first
      "1/y+ln(x)",
      "x*1E308*10+y",  // the part in x overflows for |x| > 0.1
      "y^x",           // pow domain errors for negative y
      "x^2",           // no y at all: the whole program is one part
      "y",
      "7",
      "max(x, y)",     // a call: evaluated whole
      "fint(x*y, 0, 1)+x",  // a routine that writes x as it goes
  };
  const double fixed[] = {-2, -0.0, 0, 0.5, 3};
  const std::vector<double> at = {-3, -1, -0.0, 0, 0.25, 1, 2, 1e200};
  for (const char* form : forms) {
    engine_.SetExpression(form);
    ASSERT_EQ(engine_.Parse(), kNoError) << form;
    for (int varying : {kBoundX, kBoundY}) {
      const int other = varying == kBoundX ? kBoundY : kBoundX;
      for (double f : fixed) {
        BoundVariables()[other].value = f;
        const std::vector<Sample> expected = OneByOne(engine_, varying, at);
        BoundVariables()[varying].value = 12345;
        std::vector<double> values(at.size(), -1.0);
        std::vector<CalcError> codes(at.size(), kNoError);
        engine_.EvaluateMany(varying, at, values, codes);
        for (std::size_t k = 0; k < at.size(); ++k) {
          EXPECT_EQ(std::bit_cast<std::uint64_t>(values[k]),
                    std::bit_cast<std::uint64_t>(expected[k].value))
              << form << " at " << at[k] << " with the other " << f << ": " << values[k]
              << " vs " << expected[k].value;
          EXPECT_EQ(codes[k], expected[k].code) << form << " at " << at[k] << ", " << f;
        }
        EXPECT_EQ(BoundVariables()[varying].value, at.back());
        EXPECT_EQ(BoundVariables()[other].value, f) << form;
        EXPECT_EQ(engine_.EvaluationError(), expected.back().code) << form;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(engine_.LastValue()),
                  std::bit_cast<std::uint64_t>(expected.back().value))
            << form;
      }
    }
  }
}

// The parts in the fixed variable alone are what leaves the per-value code; a program with
// calls is not split at all.
TEST_F(EngineTest, SplitHoistsTheLargestPartsFreeOfTheVaryingVariable) {
  struct Case {
    const char* form;
    int varying;
    int parts;  // -1: not split
  };
  const Case cases[] = {
      {"sin(x)*cos(y)*exp(-(x^2+y^2)/8)", kBoundY, 2},  // sin(x) and x^2
      {"sin(x)*cos(y)*exp(-(x^2+y^2)/8)", kBoundX, 2},  // cos(y) and y^2
      {"(x+1)*(x-1)+y", kBoundY, 1},
      {"x^2", kBoundY, 1},
      {"y*2+1", kBoundY, 0},
      {"max(x, y)", kBoundY, -1},
  };
  for (const Case& c : cases) {
    engine_.SetExpression(c.form);
    ASSERT_EQ(engine_.Parse(), kNoError) << c.form;
    const Program program = Program::Compile(engine_.Root(), engine_);
    const std::optional<HoistedProgram> split = HoistedProgram::Split(program, c.varying);
    EXPECT_EQ(split ? static_cast<int>(split->PartCount()) : -1, c.parts) << c.form;
  }
}

}  // namespace
}  // namespace orvella::test
