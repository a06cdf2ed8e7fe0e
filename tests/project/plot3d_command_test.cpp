// PLOT3D run as worksheet lines through the document: argument counts, the formula check
// with only x and y on, the ranges read, swapped and widened, what is stored against the
// template's ranges, and the automatic z range switched off by a z range.
#include <gtest/gtest.h>

#include <string>

#include "project/document_fixture.h"

namespace orvella::test {
namespace {

using Plot3DCommandTest = ConnectedDocumentTest;

TEST_F(Plot3DCommandTest, OneArgumentAddsAGraphFromTheTemplate) {
  doc().Graph3DTemplate().SetFillStyle(kFillWireframe);
  doc().Graph3DTemplate().SetResolution(30);
  const LineOutcome outcome = doc().ExecuteLine("PLOT3D(x^2-y^2)");
  ASSERT_FALSE(outcome.Failed()) << outcome.code;
  EXPECT_TRUE(outcome.WritesNothing());
  ASSERT_EQ(doc().Plot3D().GraphCount(), 1);
  const CGraph3D& graph = doc().Plot3D().Graph(0);
  EXPECT_EQ(graph.Label(), "z = x^2-y^2");
  EXPECT_EQ(graph.FillStyle(), kFillWireframe);
  EXPECT_EQ(graph.Resolution(), 30);
  EXPECT_EQ(graph.XMin(), -3.0);
  EXPECT_TRUE(graph.AutoSize());
}

TEST_F(Plot3DCommandTest, ArgumentCountsAndFormulaErrors) {
  const struct {
    const char* line;
    CalcError code;
  } cases[] = {
      {"PLOT3D(x*y, 1, 2)", kWrongArgumentCount},
      {"PLOT3D()", kWrongArgumentCount},
      {"plot3d(x, 1, 2, 3, 4, 5)", kWrongArgumentCount},
      {"PLOT3D(x, 1, 2, 3, 4, 5, 6, 7)", kWrongArgumentCount},
  };
  for (const auto& c : cases) EXPECT_EQ(doc().ExecuteLine(c.line).code, c.code) << c.line;
  // t and z are switched off for the check, so they are no variables of a surface.
  EXPECT_TRUE(doc().ExecuteLine("PLOT3D(x*t)").Failed());
  EXPECT_TRUE(doc().ExecuteLine("PLOT3D(x+)").Failed());
  EXPECT_EQ(doc().Plot3D().GraphCount(), 0);
  // ... and they are on again afterwards.
  EXPECT_FALSE(doc().ExecuteLine("t*2").Failed());
}

TEST_F(Plot3DCommandTest, RangesAreEvaluatedSwappedAndWidened) {
  ASSERT_FALSE(doc().ExecuteLine("a = 4").Failed());
  ASSERT_FALSE(doc().ExecuteLine("PLOT3D(x*y, a, -a/2, 2, 2)").Failed());
  const CGraph3D& graph = doc().Plot3D().Graph(0);
  EXPECT_EQ(graph.XMin(), -2.0);
  EXPECT_EQ(graph.XMax(), 4.0);
  EXPECT_EQ(graph.XCentre(), 1.0);
  EXPECT_EQ(graph.YMin(), 1.0);
  EXPECT_EQ(graph.YMax(), 2.0);
  EXPECT_EQ(graph.YCentre(), 1.5);
  EXPECT_TRUE(graph.AutoSize());
  // An argument that cannot be evaluated reads as 0.
  ASSERT_FALSE(doc().ExecuteLine("PLOT3D(x-y, nosuchname, 5, -3, 3)").Failed());
  EXPECT_EQ(doc().Plot3D().Graph(1).XMin(), 0.0);
  EXPECT_EQ(doc().Plot3D().Graph(1).XMax(), 5.0);
}

TEST_F(Plot3DCommandTest, ZRangeSwitchesAutoSizeOffAndDefaultRangesStayUnset) {
  ASSERT_FALSE(doc().ExecuteLine("PLOT3D(x+y, -3, 3, -3, 3, -1, 1)").Failed());
  const CGraph3D& graph = doc().Plot3D().Graph(0);
  EXPECT_FALSE(graph.AutoSize());
  EXPECT_EQ(graph.ZMin(), -1.0);
  EXPECT_EQ(graph.ZMax(), 1.0);
  // The default ranges were not set: they are the template's, not marked as changes.
  EXPECT_EQ(graph.XMin(), doc().Graph3DTemplate().XMin());
  EXPECT_EQ(graph.YMax(), doc().Graph3DTemplate().YMax());
}

TEST_F(Plot3DCommandTest, SameFormulaReplacesAfterAsking) {
  ASSERT_FALSE(doc().ExecuteLine("PLOT3D(x*y)").Failed());
  prompter.answers.push_back({true, false});
  ASSERT_FALSE(doc().ExecuteLine("PLOT3D(X*Y, -1, 1, -1, 1)").Failed());
  ASSERT_EQ(doc().Plot3D().GraphCount(), 1);
  EXPECT_EQ(doc().Plot3D().Graph(0).XMin(), -1.0);
  EXPECT_EQ(prompter.questions.size(), 1u);
}

}  // namespace
}  // namespace orvella::test
