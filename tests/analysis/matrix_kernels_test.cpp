/*
 * Tests the dense kernels under the matrix commands: Gauss-Jordan inversion, with optional
 * right-hand sides solved in the same pass, expanding a compact covariance block over held
 * parameters, LU decomposition with its permutation sign and a matching solve, and Jacobi eigen
 * decomposition. Helpers build 1-based DenseMatrix values from row lists or as Hilbert matrices
 * and compare cells with a tolerance scaled to each expected value. Each kernel is checked on
 * known answers and on the error codes it returns for singular, misshapen, NaN and empty input.
 */
#include "analysis/matrix_kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace orvella {
namespace {

DenseMatrix FromRows(const std::vector<std::vector<double>>& rows) {
  // The column count comes from the first row, and an empty list gives a 0 x 0 matrix.
  const int columns = rows.empty() ? 0 : static_cast<int>(rows.front().size());
  DenseMatrix m(static_cast<int>(rows.size()), columns);
  for (int i = 1; i <= m.Rows(); ++i) {
    for (int j = 1; j <= columns; ++j) m(i, j) = rows[i - 1][j - 1];
  }
  return m;
}

DenseMatrix Hilbert(int n) {
  // Cell (i,j) is 1/(i + j − 1). The matrix is badly conditioned, yet the 4 x 4 case has an exact
  // integer inverse.
  DenseMatrix h(n, n);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) h(i, j) = 1.0 / (i + j - 1);
  }
  return h;
}

// The exact inverse of the 4 x 4 Hilbert matrix (integers).
const std::vector<std::vector<double>> kHilbert4Inverse = {
    {16, -120, 240, -140},
    {-120, 1200, -2700, 1680},
    {240, -2700, 6480, -4200},
    {-140, 1680, -4200, 2800},
};

void ExpectMatrixNear(const DenseMatrix& actual, const std::vector<std::vector<double>>& expected,
                      double relative) {
  ASSERT_EQ(actual.Rows(), static_cast<int>(expected.size()));
  for (int i = 1; i <= actual.Rows(); ++i) {
    for (int j = 1; j <= actual.Columns(); ++j) {
      const double want = expected[i - 1][j - 1];
      // The tolerance is relative for expected values of magnitude at least 1 and absolute below
      // that. With relative 1e-9, 6480 allows 6.48e-6 and 0 allows 1e-9. Only the row count is
      // asserted.
      EXPECT_NEAR(actual(i, j), want, relative * std::max(1.0, std::fabs(want)))
          << "cell " << i << "," << j;
    }
  }
}

TEST(GaussJordanTest, InvertsHilbertAndSolvesEveryRightHandSide) {
  DenseMatrix a = Hilbert(4);
  // Right-hand sides H·(1,1,1,1) and H·(1,-2,0,3): the solutions are those vectors.
  const DenseMatrix h = Hilbert(4);
  const double x2[] = {1, -2, 0, 3};
  // The accumulation adds into cells of a freshly constructed matrix, and each column ends as H
  // times a known vector.
  DenseMatrix b(4, 2);
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) {
      b(i, 1) += h(i, j);
      b(i, 2) += h(i, j) * x2[j - 1];
    }
  }
  // GaussJordan replaces a with its inverse and each column of b with the solution for that
  // right-hand side.
  ASSERT_EQ(GaussJordan(a, b), kNoError);
  ExpectMatrixNear(a, kHilbert4Inverse, 1e-9);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(b(i, 1), 1.0, 1e-10);
    EXPECT_NEAR(b(i, 2), x2[i - 1], 1e-10);
  }
}

TEST(GaussJordanTest, PivotsPastAZeroDiagonal) {
  // Without pivoting the first step would divide by 0.
  DenseMatrix a = FromRows({{0, 1, 2}, {1, 0, 3}, {4, -3, 8}});
  ASSERT_EQ(GaussJordan(a), kNoError);
  ExpectMatrixNear(a, {{-4.5, 7, -1.5}, {-2, 4, -1}, {1.5, -2, 0.5}}, 1e-12);
}

TEST(GaussJordanTest, RefusesSingularAndMisshapenInput) {
  DenseMatrix dependentRows = FromRows({{1, 2}, {2, 4}});
  // Dependent rows, an all-zero matrix and an all-NaN matrix are all reported as singular.
  EXPECT_EQ(GaussJordan(dependentRows), kSingularMatrix);
  DenseMatrix zeros(3, 3);
  EXPECT_EQ(GaussJordan(zeros), kSingularMatrix);
  DenseMatrix allNaN = FromRows({{NAN, NAN}, {NAN, NAN}});
  EXPECT_EQ(GaussJordan(allNaN), kSingularMatrix);

  DenseMatrix notSquare(2, 3);
  // A non-square matrix, or right-hand sides whose row count differs from the matrix's, give
  // kInvalidParameter, while an empty matrix inverts without error.
  EXPECT_EQ(GaussJordan(notSquare), kInvalidParameter);
  DenseMatrix square = DenseMatrix::Identity(2);
  DenseMatrix wrongRows(3, 1);
  EXPECT_EQ(GaussJordan(square, wrongRows), kInvalidParameter);

  DenseMatrix empty;
  EXPECT_EQ(GaussJordan(empty), kNoError);
}

TEST(ExpandCovarianceTest, SpreadsTheFittedBlockOverHeldParameters) {
  // Parameters 1, 3 and 4 fitted, 2 held: the 3 x 3 compact block moves to rows and
  // columns 1, 3, 4 and row/column 2 becomes zero.
  DenseMatrix covar = FromRows({{11, 13, 14, 9}, {13, 33, 34, 9}, {14, 34, 44, 9}, {9, 9, 9, 9}});
  const std::vector<int> fitted = {1, 0, 1, 1};
  // Flags 1, 0, 1, 1 send compact rows and columns 1–3 to positions 1, 3 and 4 and zero row and
  // column 2. Cells are only moved, so the check is exact.
  ASSERT_EQ(ExpandCovariance(covar, fitted), kNoError);
  ExpectMatrixNear(covar, {{11, 0, 13, 14}, {0, 0, 0, 0}, {13, 0, 33, 34}, {14, 0, 34, 44}},
                   0.0);
}

TEST(ExpandCovarianceTest, AllFittedLeavesTheMatrixAndAWrongSizeIsRefused) {
  const std::vector<std::vector<double>> rows = {{1, 2}, {2, 5}};
  DenseMatrix covar = FromRows(rows);
  const std::vector<int> both = {1, 1};
  // With every parameter fitted, the matrix is unchanged.
  ASSERT_EQ(ExpandCovariance(covar, both), kNoError);
  ExpectMatrixNear(covar, rows, 0.0);

  const std::vector<int> three = {1, 1, 1};
  // A flag list longer than the matrix is refused and leaves it as it was.
  EXPECT_EQ(ExpandCovariance(covar, three), kInvalidParameter);
  ExpectMatrixNear(covar, rows, 0.0);

  DenseMatrix none(2, 2);
  none(1, 1) = 7;
  const std::vector<int> held = {0, 0};
  // With every parameter held, every cell becomes zero.
  ASSERT_EQ(ExpandCovariance(none, held), kNoError);
  EXPECT_EQ(none(1, 1), 0.0);
}

TEST(LuTest, SolvesAndRecordsThePermutationSign) {
  DenseMatrix lu = FromRows({{0, 1, 2}, {1, 0, 3}, {4, -3, 8}});
  LuPivots pivots;
  ASSERT_EQ(LuDecompose(lu, pivots), kNoError);
  // The determinant is the permutation sign times the product of U's diagonal. Expanding by the
  // first row gives 0 − 1·(8 − 12) + 2·(−3) = −2.
  double determinant = pivots.sign;
  for (int i = 1; i <= 3; ++i) determinant *= lu(i, i);
  EXPECT_NEAR(determinant, -2.0, 1e-12);  // hand-expanded

  // x = (1, 2, 3): b = A·x.
  std::vector<double> b = {8, 10, 22};
  // b = A·(1,2,3), so the rows are 0 + 2 + 6 = 8, 1 + 0 + 9 = 10 and 4 − 6 + 24 = 22. LuSolve
  // overwrites b with the solution.
  LuSolve(lu, pivots, b);
  EXPECT_NEAR(b[0], 1.0, 1e-12);
  EXPECT_NEAR(b[1], 2.0, 1e-12);
  EXPECT_NEAR(b[2], 3.0, 1e-12);

  std::vector<double> wrongLength = {1, 2};
  // A vector whose length does not match the matrix is left untouched.
  LuSolve(lu, pivots, wrongLength);
  EXPECT_EQ(wrongLength, (std::vector<double>{1, 2}));
}

TEST(LuTest, NumericallySingularMatricesAreRefusedAndAZeroRowIsInvalid) {
  // Exactly dependent rows, rows dependent up to rounding (0.1 and 0.3 are not exact), a
  // nearly singular but well-defined matrix, and a tiny but regular one.
  struct Case {
    std::vector<std::vector<double>> rows;
    CalcError expected;
  };
  // The 0.1/0.3 case is dependent in decimal but leaves a rounding-sized pivot in binary, and it
  // is still refused. A pivot of 1e-10 against entries of 1 is accepted. The 1e-200 diagonal
  // passes, so the test is relative to scale and not absolute. A zero row gives kInvalidData.
  const Case cases[] = {
      {{{1, 2}, {2, 4}}, kSingularMatrix},
      {{{0.1, 0.3}, {0.3, 0.9}}, kSingularMatrix},
      {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, kSingularMatrix},
      {{{1, 1}, {1, 1 + 1e-10}}, kNoError},
      {{{1e-200, 0}, {0, 1e-200}}, kNoError},
      {{{1, 2}, {0, 0}}, kInvalidData},
  };
  for (const Case& c : cases) {
    DenseMatrix lu = FromRows(c.rows);
    LuPivots pivots;
    EXPECT_EQ(LuDecompose(lu, pivots), c.expected) << c.rows[0][0] << "," << c.rows[0][1];
  }
  LuPivots pivots;
  DenseMatrix notSquare(2, 3);
  EXPECT_EQ(LuDecompose(notSquare, pivots), kInvalidParameter);
  DenseMatrix empty;
  EXPECT_EQ(LuDecompose(empty, pivots), kNoError);
}

TEST(GaussJordanTest, RoundingNoisePivotsAreSingularButColumnsKeepTheirOwnScale) {
  DenseMatrix dependent = FromRows({{0.1, 0.3}, {0.3, 0.9}});
  EXPECT_EQ(GaussJordan(dependent), kSingularMatrix);
  // The normal equations of a line through points that all have x = 0.7.
  DenseMatrix sameX = FromRows({{3, 2.1}, {2.1, 1.47}});
  EXPECT_EQ(GaussJordan(sameX), kSingularMatrix);
  // Parameters of very different scales are not singular for it.
  DenseMatrix scaled = FromRows({{1e20, 0}, {0, 1}});
  ASSERT_EQ(GaussJordan(scaled), kNoError);
  EXPECT_DOUBLE_EQ(scaled(1, 1), 1e-20);
  EXPECT_DOUBLE_EQ(scaled(2, 2), 1.0);
}

// A·v = λ·v for every pair, and the columns of v orthonormal.
void ExpectEigenPairs(const DenseMatrix& original, const std::vector<double>& values,
                      const DenseMatrix& vectors, double tolerance) {
  const int n = original.Rows();
  for (int k = 1; k <= n; ++k) {
    for (int i = 1; i <= n; ++i) {
      double product = 0.0;
      for (int j = 1; j <= n; ++j) product += original(i, j) * vectors(j, k);
      EXPECT_NEAR(product, values[k - 1] * vectors(i, k), tolerance) << "pair " << k;
    }
    // Each pair of columns must have a dot product of 1 with itself and 0 with every other column.
    for (int l = 1; l <= n; ++l) {
      double dot = 0.0;
      for (int i = 1; i <= n; ++i) dot += vectors(i, k) * vectors(i, l);
      EXPECT_NEAR(dot, k == l ? 1.0 : 0.0, tolerance);
    }
  }
}

TEST(JacobiTest, FindsKnownEigenvaluesInRotationOrder) {
  const DenseMatrix pair = FromRows({{2, 1}, {1, 2}});
  DenseMatrix work = pair;
  std::vector<double> values;
  DenseMatrix vectors;
  int rotations = 0;
  // One rotation zeroes the only off-diagonal pair. The values come out in the order the rotations
  // leave them, here 1 then 3.
  ASSERT_EQ(JacobiEigen(work, values, vectors, &rotations), kNoError);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_NEAR(values[0], 1.0, 1e-14);
  EXPECT_NEAR(values[1], 3.0, 1e-14);
  EXPECT_EQ(rotations, 1);
  ExpectEigenPairs(pair, values, vectors, 1e-14);

  // The second-difference matrix: 2 - sqrt(2), 2, 2 + sqrt(2).
  const DenseMatrix tridiagonal = FromRows({{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}});
  work = tridiagonal;
  ASSERT_EQ(JacobiEigen(work, values, vectors), kNoError);
  // Values are sorted before comparing because their order follows the rotations.
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_NEAR(sorted[0], 2 - std::sqrt(2.0), 1e-13);
  EXPECT_NEAR(sorted[1], 2.0, 1e-13);
  EXPECT_NEAR(sorted[2], 2 + std::sqrt(2.0), 1e-13);
  ExpectEigenPairs(tridiagonal, values, vectors, 1e-13);
}

TEST(JacobiTest, HilbertEigenvaluesMatchTheirKnownValues) {
  // Eigenvalues of the 4 x 4 Hilbert matrix (published to 10 digits).
  const double known[] = {9.670230402e-05, 6.738273606e-03, 1.691412202e-01, 1.500214280e+00};
  const DenseMatrix h = Hilbert(4);
  DenseMatrix work = h;
  std::vector<double> values;
  DenseMatrix vectors;
  ASSERT_EQ(JacobiEigen(work, values, vectors), kNoError);
  std::sort(values.begin(), values.end());
  // The tolerance is 1e-9 relative plus 1e-12, since the smallest eigenvalue is about 1e-4.
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(values[k], known[k], 1e-9 * known[k] + 1e-12);
}

TEST(JacobiTest, ReadsOnlyTheUpperTriangleAndGivesUpOnNaN) {
  DenseMatrix upper = FromRows({{2, 5}, {0, 2}});
  std::vector<double> values;
  DenseMatrix vectors;
  // Only the upper triangle is read, so the matrix is treated as [[2,5],[5,2]], whose eigenvalues
  // are 2 ∓ 5.
  ASSERT_EQ(JacobiEigen(upper, values, vectors), kNoError);
  EXPECT_NEAR(values[0], -3.0, 1e-14);
  EXPECT_NEAR(values[1], 7.0, 1e-14);

  DenseMatrix poisoned = FromRows({{1, NAN}, {NAN, 1}});
  // NaN never passes the stopping test, so the sweep limit ends it with kMaxIterationsExceeded.
  EXPECT_EQ(JacobiEigen(poisoned, values, vectors), kMaxIterationsExceeded);

  DenseMatrix empty;
  // An empty matrix succeeds and clears the eigenvalue vector, while a non-square one is refused.
  EXPECT_EQ(JacobiEigen(empty, values, vectors), kNoError);
  EXPECT_TRUE(values.empty());
  DenseMatrix notSquare(2, 3);
  EXPECT_EQ(JacobiEigen(notSquare, values, vectors), kInvalidParameter);
}

}  // namespace
}  // namespace orvella
