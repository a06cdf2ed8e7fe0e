// A grid of two bound variables must give, bit for bit, what evaluating each sample alone
// gives: values, error codes and the failing operation's value alike, also when a part
// computed once a row or a column fails or the program cannot be split.
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/hoisted_program.h"
#include "engine_fixture.h"

namespace orvella::test {
namespace {

struct Sample {
  double value;
  CalcError code;
};

// The grid evaluated sample by sample, row by row.
std::vector<Sample> OneByOne(CCalcEngine& engine, int row, const std::vector<double>& rowAt,
                             int column, const std::vector<double>& columnAt) {
  std::vector<Sample> samples;
  for (double r : rowAt) {
    for (double c : columnAt) {
      BoundVariables()[row].value = r;
      BoundVariables()[column].value = c;
      const double value = engine.Evaluate();
      samples.push_back({value, engine.EvaluationError()});
    }
  }
  return samples;
}

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

TEST_F(EngineTest, GridMatchesSingleEvaluationsBitForBit) {
  const char* forms[] = {
      "sin(x)*cos(y)*exp(-(x^2+y^2)/8)",
      "sqrt(x*y)",
      "1/(x-y)",
      "ln(x)",
      "ln(x)+1/y",     // a part in x fails where x <= 0: the error of 1/y may come first
      "1/y+ln(x)",
      "sqrt(y)*x+ln(x)",
      "x*1E308*10+y",  // a part in x overflows for |x| > 0.1
      "y^x",           // pow domain errors for negative y
      "x^2",           // no y at all: the whole program is one part
      "y",
      "7",
      "-(x*y)",
      "max(x, y)",          // a call: evaluated whole
      "fint(x*y, 0, 1)+x",  // a routine that writes x as it goes
  };
  const std::vector<double> rowAt = {-2, -0.0, 0, 0.5, 3};
  const std::vector<double> columnAt = {-3, -1, -0.0, 0, 0.25, 1, 2, 1e200};
  const std::size_t size = rowAt.size() * columnAt.size();
  for (const char* form : forms) {
    engine_.SetExpression(form);
    ASSERT_EQ(engine_.Parse(), kNoError) << form;
    for (const auto& [row, column] : {std::pair{kBoundX, kBoundY}, std::pair{kBoundY, kBoundX}}) {
      const std::vector<Sample> expected = OneByOne(engine_, row, rowAt, column, columnAt);
      BoundVariables()[row].value = BoundVariables()[column].value = 12345;
      std::vector<double> values(size, -1.0);
      std::vector<CalcError> codes(size, kNoError);
      engine_.EvaluateGrid(row, rowAt, column, columnAt, values, codes);
      for (std::size_t n = 0; n < size; ++n) {
        const double r = rowAt[n / columnAt.size()], c = columnAt[n % columnAt.size()];
        EXPECT_EQ(Bits(values[n]), Bits(expected[n].value))
            << form << " at " << r << ", " << c << ": " << values[n] << " vs "
            << expected[n].value;
        EXPECT_EQ(codes[n], expected[n].code) << form << " at " << r << ", " << c;
      }
      EXPECT_EQ(BoundVariables()[row].value, rowAt.back());
      EXPECT_EQ(BoundVariables()[column].value, columnAt.back());
      EXPECT_EQ(engine_.EvaluationError(), expected.back().code) << form;
      EXPECT_EQ(Bits(engine_.LastValue()), Bits(expected.back().value)) << form;
    }
  }
}

// The parts in one variable alone leave the per-sample code; a program with calls is not
// split at all.
TEST_F(EngineTest, SplitTakesOutTheLargestPartsInOneVariable) {
  struct Case {
    const char* form;
    int rowParts;     // -1: not split
    int columnParts;  // rows of x, columns of y
  };
  const Case cases[] = {
      {"sin(x)*cos(y)*exp(-(x^2+y^2)/8)", 2, 2},  // sin(x), x^2; cos(y), y^2
      {"(x+1)*(x-1)+y", 1, 1},
      {"x^2", 1, 0},
      {"y*2+1", 0, 1},
      {"x*y", 1, 1},  // x and y themselves
      {"max(x, y)", -1, -1},
  };
  for (const Case& c : cases) {
    engine_.SetExpression(c.form);
    ASSERT_EQ(engine_.Parse(), kNoError) << c.form;
    const Program program = Program::Compile(engine_.Root(), engine_);
    const std::optional<HoistedProgram> split = HoistedProgram::Split(program, kBoundX, kBoundY);
    EXPECT_EQ(split ? split->RowPartCount() : -1, c.rowParts) << c.form;
    EXPECT_EQ(split ? split->ColumnPartCount() : -1, c.columnParts) << c.form;
  }
}

}  // namespace
}  // namespace orvella::test
