// The matrix commands on a project document, the "Perform matrix operation" dialog model,
// and the matrix algebra beneath them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/matrix_operation_model.h"
#include "analysis/matrix_operations.h"
#include "engine/symbol_store.h"
#include "platform/fake/memory_settings_store.h"
#include "platform/fake/memory_text_editor.h"
#include "project/document_fixture.h"
#include "project/matrix_commands.h"
#include "project/my_document.h"

namespace orvella {
namespace {

using Rows = std::vector<std::vector<double>>;

// Builds a named matrix of the given shape and fills it from a row-major list with 1-based cells:
// entry k goes to row k / columns + 1 and column k % columns + 1, so with 2 columns entry 3 lands
// at (2,2). Cells past the end of a shorter list keep whatever Resize left there. A failed Resize
// is recorded as a non-fatal expectation, so the matrix is still returned.
std::unique_ptr<CDataMatrix> MatrixOf(std::string_view name, int rows, int columns,
                                      const std::vector<double>& rowMajor = {}) {
  auto matrix = std::make_unique<CDataMatrix>();
  matrix->SetName(std::string(name));
  EXPECT_EQ(matrix->Resize(rows, columns, false), kNoError);
  for (std::size_t k = 0; k < rowMajor.size(); ++k) {
    matrix->SetCell(static_cast<int>(k) / columns + 1, static_cast<int>(k) % columns + 1,
                    rowMajor[k]);
  }
  return matrix;
}

// Checks the row count first and stops there on a mismatch, so a short expected list is never read
// past its end. Then, row by row, it checks the column count and each cell within the tolerance.
// Matrix cells are 1-based and expected rows 0-based, hence the i - 1 and j - 1.
void ExpectCells(const CDataMatrix& matrix, const Rows& expected, double tolerance = 1e-12) {
  ASSERT_EQ(matrix.Rows(), static_cast<int>(expected.size()));
  for (int i = 1; i <= matrix.Rows(); ++i) {
    ASSERT_EQ(matrix.Columns(), static_cast<int>(expected[i - 1].size()));
    for (int j = 1; j <= matrix.Columns(); ++j) {
      EXPECT_NEAR(matrix.Cell(i, j), expected[i - 1][j - 1], tolerance)
          << matrix.Name() << " cell " << i << "," << j;
    }
  }
}

// Builds on the connected document fixture, whose document, worksheet, prompter and explorer are
// what each command reads and writes.
class MatrixCommandsTest : public test::ConnectedDocumentTest {
 protected:
  // Adds M and selects it (adding an item selects it).
  void SelectNew(int rows, int columns, const std::vector<double>& rowMajor = {}) {
    ASSERT_TRUE(document.AddMatrix(MatrixOf("M", rows, columns, rowMajor)));
    // Each command acts on the selected matrix, so this confirms that adding M selected it and
    // enabled the commands.
    ASSERT_TRUE(MatrixCommandsEnabled(document));
  }
  const CDataMatrix* Find(std::string_view name) {
    // Looks a matrix up by its generated name; tests compare the result to nullptr to see whether
    // a command created that matrix.
    return document.Matrices().Find(document.Matrices().IndexOf(name));
  }
};

// The caret sits at offset 3, the end of "x=1". The result starts on a new line and ends with one.
// The determinant is 1·4 − 2·3 = −2, and no matrix is added.
TEST_F(MatrixCommandsTest, DeterminantIsWrittenOnALineOfItsOwnAtTheCaret) {
  worksheet.SetText("x=1");
  worksheet.SetCaret(3);
  SelectNew(2, 2, {1, 2, 3, 4});
  EXPECT_EQ(FindDeterminant(document, prompter), kNoError);
  EXPECT_EQ(worksheet.Text(), "x=1\nDeterminant of matrix M = -2\n");
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(document.Matrices().Count(), 1);
}

TEST_F(MatrixCommandsTest, SingularMatricesHaveDeterminantZeroAndNoInverse) {
  // The rows are dependent: 1·4 − 2·2 = 0. The determinant is written as 0, but inversion is
  // refused with the singular-matrix message.
  SelectNew(2, 2, {1, 2, 2, 4});
  ASSERT_EQ(FindDeterminant(document, prompter), kNoError);
  EXPECT_EQ(worksheet.Text(), "Determinant of matrix M = 0\n");
  EXPECT_EQ(FindInverseMatrix(document, prompter), kSingularMatrix);
  EXPECT_EQ(prompter.messages, std::vector<std::string>{ErrorText(kSingularMatrix)});
  prompter.messages.clear();
  // Read as an augmented system [1 2 | 3; 2 4 | 6]: its coefficient block has dependent rows, so
  // solving is refused the same way.
  ASSERT_TRUE(document.AddMatrix(MatrixOf("A", 2, 3, {1, 2, 3, 2, 4, 6})));
  EXPECT_EQ(SolveMatrix(document, prompter), kSingularMatrix);
  prompter.messages.clear();

  // The worksheet is emptied so that the check further down shows Z's failed determinant wrote
  // nothing.
  worksheet.SetText("");
  // A zero row gives kInvalidData, as LuDecompose does in the kernel tests. Unlike the singular
  // case, neither command posts a message. The count of 3 is M, A and Z: no failing command added
  // a matrix.
  ASSERT_TRUE(document.AddMatrix(MatrixOf("Z", 2, 2, {1, 2, 0, 0})));
  EXPECT_EQ(FindDeterminant(document, prompter), kInvalidData);
  EXPECT_EQ(FindInverseMatrix(document, prompter), kInvalidData);
  EXPECT_EQ(worksheet.Text(), "");
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(document.Matrices().Count(), 3);
}

TEST_F(MatrixCommandsTest, DeterminantsCarryFifteenSignificantDigits) {
  // The product 1e154 · −9.78241234567e152 ≈ −9.78e306 is close to the top of the double range,
  // and the 2·3 term is lost against it. The text shows that the exponent and every given digit
  // survive.
  SelectNew(2, 2, {1e154, 2, 3, -9.78241234567e152});
  ASSERT_EQ(FindDeterminant(document, prompter), kNoError);
  EXPECT_EQ(worksheet.Text(), "Determinant of matrix M = -9.78241234567e+306\n");
}

TEST_F(MatrixCommandsTest, InverseAndSolutionAreNewMatricesAndTheSourceStays) {
  // For a diagonal matrix the inverse is the reciprocal of each diagonal cell: 0.5 and 0.25. It is
  // added as "Inverse of M", and M keeps its cells.
  SelectNew(2, 2, {2, 0, 0, 4});
  ASSERT_EQ(FindInverseMatrix(document, prompter), kNoError);
  ASSERT_NE(Find("Inverse of M"), nullptr);
  ExpectCells(*Find("Inverse of M"), {{0.5, 0}, {0, 0.25}});
  ExpectCells(*Find("M"), {{2, 0}, {0, 4}});

  // A is the augmented system 2x + y = 5, x + 3y = 10, whose solution is x = 1, y = 3. The result
  // is a column with one entry per row.
  ASSERT_TRUE(document.AddMatrix(MatrixOf("A", 2, 3, {2, 1, 5, 1, 3, 10})));
  ASSERT_EQ(SolveMatrix(document, prompter), kNoError);
  ASSERT_NE(Find("Solution of A"), nullptr);
  ExpectCells(*Find("Solution of A"), {{1}, {3}});

  // The smallest augmented case, 4x = 8, gives a 1 x 1 solution of 2.
  ASSERT_TRUE(document.AddMatrix(MatrixOf("B", 1, 2, {4, 8})));
  ASSERT_EQ(SolveMatrix(document, prompter), kNoError);
  ExpectCells(*Find("Solution of B"), {{2}});
}

TEST_F(MatrixCommandsTest, EigenvaluesKeepTheMethodsOrderAndVectorsHaveUnitLength) {
  // The eigenvalues of [[2,1],[1,2]] are 1 and 3, stored as a column in that order.
  SelectNew(2, 2, {2, 1, 1, 2});
  ASSERT_EQ(GetEigenvalues(document, prompter), kNoError);
  ASSERT_NE(Find("EigenValues of M"), nullptr);
  ExpectCells(*Find("EigenValues of M"), {{1}, {3}});

  // M is selected again because adding the eigenvalue matrix selected the new item instead.
  explorer.SelectNode(explorer.FindItemNode(ItemKind::Matrix, "M"));
  ASSERT_EQ(GetEigenvectors(document, prompter), kNoError);
  const CDataMatrix* vectors = Find("EigenVectors of M");
  ASSERT_NE(vectors, nullptr);
  ASSERT_EQ(vectors->Rows(), 2);
  ASSERT_EQ(vectors->Columns(), 2);
  // Each eigenvector column is normalised, so its length is 1.
  for (int k = 1; k <= 2; ++k) {
    EXPECT_NEAR(std::hypot(vectors->Cell(1, k), vectors->Cell(2, k)), 1.0, 1e-14);
  }
  // Column 1 belongs to 1: (1, -1)/sqrt(2) up to sign.
  EXPECT_NEAR(vectors->Cell(1, 1) + vectors->Cell(2, 1), 0.0, 1e-14);

}

TEST_F(MatrixCommandsTest, NonSymmetricMatricesGetTheirOwnEigenvaluesInAscendingOrder) {
  // (5 ∓ sqrt(33)) / 2, by the characteristic polynomial.
  SelectNew(2, 2, {1, 2, 3, 4});
  // The characteristic polynomial is λ² − 5λ − 2. Checking A·v = λ·v row by row, with rows x + 2y
  // and 3x + 4y, proves each column belongs to its own eigenvalue in ascending order.
  ASSERT_EQ(GetEigenvalues(document, prompter), kNoError);
  const double root = std::sqrt(33.0);
  ExpectCells(*Find("EigenValues of M"), {{(5 - root) / 2}, {(5 + root) / 2}}, 1e-13);

  explorer.SelectNode(explorer.FindItemNode(ItemKind::Matrix, "M"));
  ASSERT_EQ(GetEigenvectors(document, prompter), kNoError);
  const CDataMatrix* vectors = Find("EigenVectors of M");
  ASSERT_NE(vectors, nullptr);
  for (int k = 1; k <= 2; ++k) {
    const double lambda = (5 + (k == 1 ? -root : root)) / 2;
    const double x = vectors->Cell(1, k);
    const double y = vectors->Cell(2, k);
    EXPECT_NEAR(std::hypot(x, y), 1.0, 1e-13);
    EXPECT_NEAR(x + 2 * y, lambda * x, 1e-12);
    EXPECT_NEAR(3 * x + 4 * y, lambda * y, 1e-12);
  }

  // Triangular: its diagonal, whatever the upper triangle holds.
  ASSERT_TRUE(document.AddMatrix(MatrixOf("U", 2, 2, {2, 5, 0, 2})));
  ASSERT_EQ(GetEigenvalues(document, prompter), kNoError);
  ExpectCells(*Find("EigenValues of U"), {{2}, {2}}, 1e-7);
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(MatrixCommandsTest, ComplexEigenvaluesAreNamedNotAdded) {
  // A rotation by 90 degrees scaled by 2, plus a real eigenvalue 3.
  SelectNew(3, 3, {1, -2, 0, 2, 1, 0, 0, 0, 3});
  EXPECT_EQ(GetEigenvalues(document, prompter), kOperationNotSupported);
  EXPECT_EQ(GetEigenvectors(document, prompter), kOperationNotSupported);
  ASSERT_EQ(prompter.messages.size(), 2u);
  const std::string& message = prompter.messages[0];
  EXPECT_NE(message.find("complex eigenvalues"), std::string::npos) << message;
  EXPECT_NE(message.find("1 ± 2i"), std::string::npos) << message;
  EXPECT_NE(message.find("3"), std::string::npos) << message;
  EXPECT_EQ(document.Matrices().Count(), 1);
}

TEST_F(MatrixCommandsTest, UnconvergedEigenvaluesAreReportedNotAdded) {
  // NaN off the diagonal keeps the iteration from ever meeting its stopping test. Both commands
  // report the same fixed message and add nothing.
  SelectNew(2, 2, {1, NAN, NAN, 1});
  EXPECT_EQ(GetEigenvalues(document, prompter), kMaxIterationsExceeded);
  EXPECT_EQ(GetEigenvectors(document, prompter), kMaxIterationsExceeded);
  EXPECT_EQ(prompter.messages,
            (std::vector<std::string>(2, std::string(kEigenNotConvergedMessage))));
  EXPECT_EQ(document.Matrices().Count(), 1);
}

// Every command refuses an unsuitable shape with its message, 0 x 0 included.
TEST_F(MatrixCommandsTest, UnsuitableShapesGetTheirMessageAndAddNothing) {
  using Command = CalcError (*)(CMyDocument&, platform::Prompter&);
  // Each case pairs a command with a shape it must refuse and the message it must post.
  struct Case {
    Command command;
    int rows;
    int columns;
    std::string_view message;
  };
  const Case cases[] = {
      {FindDeterminant, 2, 3, kDeterminantShapeMessage},
      {FindDeterminant, 0, 0, kDeterminantShapeMessage},
      {FindInverseMatrix, 3, 2, kInverseShapeMessage},
      {FindInverseMatrix, 0, 0, kInverseShapeMessage},
      {SolveMatrix, 2, 2, kSolveShapeMessage},
      {SolveMatrix, 0, 1, kSolveShapeMessage},
      {SolveMatrix, 0, 0, kSolveShapeMessage},
      {GetEigenvalues, 3, 2, kEigenvaluesShapeMessage},
      {GetEigenvalues, 0, 0, kEigenvaluesShapeMessage},
      {GetEigenvectors, 2, 3, kEigenvectorsShapeMessage},
      {GetEigenvectors, 0, 0, kEigenvectorsShapeMessage},
  };
  // A 1 x 1 M is selected first. Setting confirmOverwrite to 0 lets each case's new M replace the
  // old one silently, so the count stays at 1. The 0 x 1 case has one more column than rows, yet
  // solving still refuses it because it has no rows.
  SelectNew(1, 1, {1});
  document.Settings().confirmOverwrite = 0;  // each case replaces M without a question
  for (const Case& c : cases) {
    ASSERT_TRUE(document.AddMatrix(MatrixOf("M", c.rows, c.columns)));
    prompter.messages.clear();
    EXPECT_EQ(c.command(document, prompter), kInvalidParameter) << c.message;
    EXPECT_EQ(prompter.messages, std::vector<std::string>{std::string(c.message)});
    EXPECT_EQ(document.Matrices().Count(), 1);
  }
  // No refusal writes anything to the worksheet.
  EXPECT_EQ(worksheet.Text(), "");
}

TEST_F(MatrixCommandsTest, CommandsDispatchByIdAndIdleWithoutAMatrix) {
  // RunMatrixCommand returns true for the inverse id even with no matrix to act on, and it adds
  // nothing.
  EXPECT_FALSE(MatrixCommandsEnabled(document));
  EXPECT_TRUE(RunMatrixCommand(document, prompter, kFindInverseMatrixCommand));
  EXPECT_EQ(document.Matrices().Count(), 0);

  SelectNew(2, 2, {2, 0, 0, 4});
  // RunMatrixCommand returns false for kMatrixOperationsCommand even with a matrix selected.
  EXPECT_FALSE(RunMatrixCommand(document, prompter, kMatrixOperationsCommand));
  EXPECT_TRUE(RunMatrixCommand(document, prompter, kFindInverseMatrixCommand));
  EXPECT_NE(Find("Inverse of M"), nullptr);
}

TEST(MatrixAlgebraTest, CombineChecksDimensionsAndMultipliesRowsByColumns) {
  auto a = MatrixOf("A", 2, 3, {1, 2, 3, 4, 5, 6});
  auto b = MatrixOf("B", 3, 2, {7, 8, 9, 10, 11, 12});
  CDataMatrix product;
  product.CopyFrom(*a);
  // CombineMatrices writes its result into its first argument. A 2x3 matrix times a 3x2 one gives
  // a 2x2 result. Row 1 · column 1 = 1·7 + 2·9 + 3·11 = 58, and row 2 · column 2 = 4·8 + 5·10 +
  // 6·12 = 154.
  ASSERT_EQ(CombineMatrices(product, *b, MatrixOperation::kMultiply), kNoError);
  ExpectCells(product, {{58, 64}, {139, 154}});

  CDataMatrix unchanged;
  unchanged.CopyFrom(*a);
  // The mismatched inner sizes (3 vs 2), the differing shapes for adding, and an out-of-range
  // operation value all give kOperationNotSupported and leave the target untouched.
  EXPECT_EQ(CombineMatrices(unchanged, *a, MatrixOperation::kMultiply), kOperationNotSupported);
  EXPECT_EQ(CombineMatrices(unchanged, *b, MatrixOperation::kAdd), kOperationNotSupported);
  EXPECT_EQ(CombineMatrices(unchanged, *a, static_cast<MatrixOperation>(7)),
            kOperationNotSupported);
  ExpectCells(unchanged, {{1, 2, 3}, {4, 5, 6}});

  // The matrix with itself: the sum doubles, the difference is zero, the square is right.
  EXPECT_EQ(CombineMatrices(unchanged, unchanged, MatrixOperation::kAdd), kNoError);
  ExpectCells(unchanged, {{2, 4, 6}, {8, 10, 12}});
  EXPECT_EQ(CombineMatrices(unchanged, unchanged, MatrixOperation::kSubtract), kNoError);
  ExpectCells(unchanged, {{0, 0, 0}, {0, 0, 0}});
  auto square = MatrixOf("S", 2, 2, {1, 2, 3, 4});
  EXPECT_EQ(CombineMatrices(*square, *square, MatrixOperation::kMultiply), kNoError);
  ExpectCells(*square, {{7, 10}, {15, 22}});

  // A long column times a long row would exceed what a matrix may hold.
  auto column = MatrixOf("C", 1'000'000, 1);
  auto row = MatrixOf("R", 1, 1'000'000);
  // The product would need 10^12 cells, so it is refused with kOutOfMemory and the first operand
  // keeps its 1,000,000 x 1 shape.
  EXPECT_EQ(CombineMatrices(*column, *row, MatrixOperation::kMultiply), kOutOfMemory);
  EXPECT_EQ(column->Rows(), 1'000'000);
  EXPECT_EQ(column->Columns(), 1);

  CDataMatrix empty;
  // Two empty matrices combine without error.
  EXPECT_EQ(CombineMatrices(empty, CDataMatrix(), MatrixOperation::kAdd), kNoError);
}

TEST(MatrixAlgebraTest, InverseOfHilbertMatchesItsExactInverse) {
  auto hilbert = MatrixOf("H", 4, 4);
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) hilbert->SetCell(i, j, 1.0 / (i + j - 1));
  }
  double determinant = 0.0;
  ASSERT_EQ(MatrixDeterminant(*hilbert, determinant), kNoError);
  // The exact determinant of the 4 x 4 Hilbert matrix is 1/6048000. Its inverse has integer cells,
  // but the matrix's condition number of about 1.5e4 is why the check allows 1e-8.
  EXPECT_NEAR(determinant, 1.0 / 6048000.0, 1e-18);
  ASSERT_EQ(InvertMatrix(*hilbert), kNoError);
  ExpectCells(*hilbert,
              {{16, -120, 240, -140},
               {-120, 1200, -2700, 1680},
               {240, -2700, 6480, -4200},
               {-140, 1680, -4200, 2800}},
              1e-8);
}

class MatrixOperationModelTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so store and symbols exist before document receives
  // them. The prompter is connected so that refusals reach its message list.
  MatrixOperationModelTest() : document(store, symbols) { document.ConnectPrompter(&prompter); }

  void Add(std::string_view name, int rows, int columns, const std::vector<double>& values) {
    ASSERT_TRUE(document.AddMatrix(MatrixOf(name, rows, columns, values)));
  }

  platform::MemorySettingsStore store;
  CSymbolStore symbols;
  test::ScriptedPrompter prompter;
  CMyDocument document;
};

TEST_F(MatrixOperationModelTest, ChoicesProposeTheResultName) {
  Add("A", 2, 3, {1, 2, 3, 4, 5, 6});
  Add("B", 3, 2, {7, 8, 9, 10, 11, 12});
  // The model starts on addition, with both choices at index 0 and no proposed name. Choosing the
  // second matrix proposes a name from the operation and both names, and changing the operation
  // rewrites it.
  MatrixOperationModel model(document.Matrices());
  EXPECT_EQ(model.Operation(), MatrixOperation::kAdd);
  EXPECT_EQ(model.MatrixNames(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(model.FirstMatrix(), 0);
  EXPECT_EQ(model.SecondMatrix(), 0);
  EXPECT_EQ(model.ResultName(), "");
  EXPECT_TRUE(model.HasOperands());

  model.SelectSecondMatrix(1);
  EXPECT_EQ(model.ResultName(), "Sum of A and B");
  model.SetOperation(MatrixOperation::kSubtract);
  EXPECT_EQ(model.ResultName(), "Difference of A and B");
  model.SetOperation(MatrixOperation::kMultiply);
  EXPECT_EQ(model.ResultName(), "Product of A and B");
  // An index past the list is ignored, and the first choice stays 0.
  model.SelectFirstMatrix(5);  // no such matrix
  EXPECT_EQ(model.FirstMatrix(), 0);
}

TEST_F(MatrixOperationModelTest, ExecuteShowsEachRefusalAndKeepsTheDialogOpen) {
  Add("A", 2, 3, {1, 2, 3, 4, 5, 6});
  Add("B", 3, 2, {7, 8, 9, 10, 11, 12});
  MatrixOperationModel model(document.Matrices());
  model.SelectSecondMatrix(1);
  struct Case {
    MatrixOperation operation;
    int second;
    std::string_view name;
    std::string_view message;
  };
  // A name of blanks counts as missing. A 2x3 and a 3x2 matrix can be neither added nor
  // subtracted. A times A fails the inner-size rule of the product.
  const Case cases[] = {
      {MatrixOperation::kAdd, 1, "  ", kResultNameMissingMessage},
      {MatrixOperation::kAdd, 1, "R", kSameDimensionsMessage},
      {MatrixOperation::kSubtract, 1, "R", kSameDimensionsMessage},
      {MatrixOperation::kMultiply, 0, "R", kProductDimensionsMessage},
  };
  for (const Case& c : cases) {
    model.SetOperation(c.operation);
    model.SelectSecondMatrix(c.second);
    model.SetResultName(c.name);
    prompter.messages.clear();
    // Each refusal returns false after posting exactly one message, and no matrix is added.
    EXPECT_FALSE(ExecuteMatrixOperation(document, model, prompter)) << c.message;
    EXPECT_EQ(prompter.messages, std::vector<std::string>{std::string(c.message)});
  }
  EXPECT_EQ(document.Matrices().Count(), 2);
}

TEST_F(MatrixOperationModelTest, ExecuteAddsTheCombinedCopyUnderTheResultName) {
  Add("A", 2, 3, {1, 2, 3, 4, 5, 6});
  Add("B", 3, 2, {7, 8, 9, 10, 11, 12});
  MatrixOperationModel model(document.Matrices());
  model.SetOperation(MatrixOperation::kMultiply);
  model.SelectSecondMatrix(1);
  // The product is added under the proposed name, and the first operand keeps its cells at index
  // 0.
  ASSERT_TRUE(ExecuteMatrixOperation(document, model, prompter));
  const int index = document.Matrices().IndexOf("Product of A and B");
  ASSERT_GE(index, 0);
  ExpectCells(document.Matrices().At(index), {{58, 64}, {139, 154}});
  ExpectCells(document.Matrices().At(0), {{1, 2, 3}, {4, 5, 6}});

  // Declining to overwrite the existing result keeps the dialog open.
  prompter.answers = {platform::ConfirmReply{false, false}};
  // Running it again hits the existing result name. The scripted reply declines, so execution
  // returns false and the count stays at 3.
  EXPECT_FALSE(ExecuteMatrixOperation(document, model, prompter));
  EXPECT_EQ(document.Matrices().Count(), 3);
}

TEST_F(MatrixOperationModelTest, AProjectWithoutMatricesOffersNothingAndNeverCrashes) {
  // With no matrices the first choice is −1. Selecting, naming and executing are all ignored
  // without a message.
  MatrixOperationModel model(document.Matrices());
  EXPECT_FALSE(model.HasOperands());
  EXPECT_EQ(model.FirstMatrix(), -1);
  model.SetOperation(MatrixOperation::kMultiply);
  model.SelectFirstMatrix(0);
  EXPECT_EQ(model.ResultName(), "");
  model.SetResultName("R");
  EXPECT_FALSE(ExecuteMatrixOperation(document, model, prompter));
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(document.Matrices().Count(), 0);
}

}  // namespace
}  // namespace orvella
