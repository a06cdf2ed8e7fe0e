// PLOT in the worksheet: the three equation forms and their joiner under both decimal
// conventions, the errors, the range arguments and the graph it adds to the project.
#include <gtest/gtest.h>

#include "document_fixture.h"
#include "engine/locale_chars.h"

namespace orvella {
namespace {

// Last indexes GraphCount() - 1, so it reads the graph added most recently and needs at least one
// graph.
class PlotCommandTest : public test::ConnectedDocumentTest {
 protected:
  CalcError Run(const std::string& line) { return doc().ExecuteLine(line).code; }
  CPlot2D& Plot() { return doc().FunctionPlot(); }
  const CGraph2D& Last() { return Plot().Graph(Plot().GraphCount() - 1); }
};

TEST_F(PlotCommandTest, EquationFormsMakeTheirGraphs) {
  const struct {
    const char* line;
    GraphType2D type;
    const char* expr1;
    const char* expr2;
    double min, max;
  } cases[] = {
      {"PLOT(y=x^2, 2, -2)", GraphType2D::kRectangular, "x^2", "", -2, 2},  // swapped
      {"plot( Y = sin(x) )", GraphType2D::kRectangular, "sin(x)", "", -10, 10},
      {"PLOT(r=1+cos(t))", GraphType2D::kPolar, "1+cos(t)", "", -10, 10},
      {"PLOT(x=cos(t); y=sin(t), 0, 2*pi)", GraphType2D::kParametric, "cos(t)", "sin(t)", 0,
       6.283185307179586},
      {"PLOT(y=t^2; x=t)", GraphType2D::kParametric, "t", "t^2", -10, 10},
      {"PLOT(y=x, 3, 3)", GraphType2D::kRectangular, "x", "", 2, 3},  // widened downward
  };
  for (const auto& c : cases) {
    const LineOutcome outcome = doc().ExecuteLine(c.line);
    ASSERT_EQ(outcome.code, kNoError) << c.line;
    // A successful PLOT writes no output line to the worksheet.
    EXPECT_TRUE(outcome.WritesNothing()) << c.line;
    const CGraph2D& graph = Last();
    EXPECT_EQ(graph.Type(), c.type) << c.line;
    EXPECT_EQ(graph.Expr1(), c.expr1) << c.line;
    EXPECT_EQ(graph.Expr2(), c.expr2) << c.line;
    EXPECT_DOUBLE_EQ(graph.DomainMin(), c.min) << c.line;
    EXPECT_DOUBLE_EQ(graph.DomainMax(), c.max) << c.line;
  }
  // Each graph also appears as an explorer node.
  EXPECT_EQ(Plot().GraphCount(), 6);
  EXPECT_EQ(explorer.CountOf(ItemKind::Graph2D), 6);
}

TEST_F(PlotCommandTest, ErrorsAddNothing) {
  const struct {
    const char* line;
    CalcError code;
  } cases[] = {
      {"PLOT(y=x^2, 1)", kWrongArgumentCount},
      {"PLOT(y=x, 1, 2, 3)", kWrongArgumentCount},
      {"PLOT(x^2)", kInvalidEquation},
      {"PLOT(z=x)", kInvalidEquation},
      {"PLOT(y=)", kInvalidEquation},
      {"PLOT(x=cos(t); z=t)", kInvalidEquation},
      {"PLOT(y=x+)", kDanglingOperator},
  };
  for (const auto& c : cases) EXPECT_EQ(Run(c.line), c.code) << c.line;
  EXPECT_EQ(Plot().GraphCount(), 0);
}

TEST_F(PlotCommandTest, EachFormulaKnowsOnlyItsOwnVariable) {
  // Rectangular formulas allow only x, polar only t, and parametric only t. Any other bound name
  // is unrecognized.
  EXPECT_EQ(Run("PLOT(y=x*t)"), kUnrecognizedFunction);
  EXPECT_EQ(Run("PLOT(r=x)"), kUnrecognizedFunction);
  EXPECT_EQ(Run("PLOT(x=t; y=x)"), kUnrecognizedFunction);
  EXPECT_EQ(Plot().GraphCount(), 0);
  // The check leaves every bound variable switched on again.
  for (const char* name : {"x", "y", "z", "t"}) EXPECT_GE(FindBoundVariable(name), 0) << name;
  EXPECT_EQ(Run("x*t+y*z"), kNoError);
}

TEST_F(PlotCommandTest, RangeArgumentsAreNumbersOrExpressionsAndFailuresReadZero) {
  ASSERT_EQ(Run("a = 4"), kNoError);
  // a+1 is 5 and 1/0 fails, reading as 0. Ordered, the domain is 0..5.
  ASSERT_EQ(Run("PLOT(y=x, a+1, 1/0)"), kNoError);
  EXPECT_DOUBLE_EQ(Last().DomainMin(), 0.0);
  EXPECT_DOUBLE_EQ(Last().DomainMax(), 5.0);
  doc().Engine().SetInputBase(16);
  // In input base 16, "10" as a plain number stays decimal 10, while "1A" is evaluated as an
  // expression in base 16 and gives 26.
  ASSERT_EQ(Run("PLOT(y=2*x, 10, 1A)"), kNoError);
  EXPECT_DOUBLE_EQ(Last().DomainMin(), 10.0) << "a plain number is decimal";
  EXPECT_DOUBLE_EQ(Last().DomainMax(), 26.0) << "an expression in the input base";
}

TEST_F(PlotCommandTest, DecimalCommaConventionJoinsWithAColon) {
  // With a decimal comma, arguments are split by ';' and the parametric parts are joined by ':'.
  // So "0,5" is 0.5, and a single range argument is a wrong count.
  ScopedConvention comma(kFrenchConvention);
  ASSERT_EQ(Run("PLOT(x=cos(t): y=sin(t))"), kNoError);
  EXPECT_EQ(Last().Type(), GraphType2D::kParametric);
  EXPECT_EQ(Last().Label(), "x = cos(t): y = sin(t)");
  ASSERT_EQ(Run("PLOT(y=x; 0,5; 2)"), kNoError);
  EXPECT_DOUBLE_EQ(Last().DomainMin(), 0.5);
  EXPECT_EQ(Run("PLOT(y=x; 1)"), kWrongArgumentCount);
}

TEST_F(PlotCommandTest, GraphStartsFromTheTemplateAndSetsThePlotsXRange) {
  CGraph2D& graphTemplate = doc().FunctionGraphTemplate();
  // The new graph takes the template's domain and width and the first palette colour. The plot's x
  // range is set to the domain -1..1.
  graphTemplate.SetDomain(-1, 1);
  graphTemplate.SetWidth(3);
  ASSERT_EQ(Run("PLOT(y=x^3)"), kNoError);
  EXPECT_EQ(Last().Width(), 3);
  EXPECT_EQ(Last().Colour(), kGraphPalette[0]) << "automatic colour from the palette";
  EXPECT_DOUBLE_EQ(Last().DomainMin(), -1.0);
  EXPECT_EQ(Plot().range.xMin, -1.0);
  EXPECT_EQ(Plot().range.xMax, 1.0);
  // The same label again replaces the graph, once the user agrees.
  prompter.answers.push_back({true, false});
  ASSERT_EQ(Run("PLOT(y=x^3, 0, 4)"), kNoError);
  EXPECT_EQ(Plot().GraphCount(), 1);
  EXPECT_DOUBLE_EQ(Last().DomainMax(), 4.0);
}

}  // namespace
}  // namespace orvella
