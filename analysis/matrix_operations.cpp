/*
 * Carries out the data-matrix algebra by copying each CDataMatrix into a DenseMatrix, running a
 * kernel on the copy, and writing results back through FromDense or FromValues only after the
 * kernel has succeeded. Determinant, inverse and augmented solve share one LuDecompose. The eigen
 * decomposition sends numerically symmetric input to Jacobi's rotations and any other input to the
 * general solver. Guarded turns std::bad_alloc into kOutOfMemory on every path that builds dense
 * copies. Sums and differences alone write straight into the caller's matrix, cell by cell.
 */
#include "analysis/matrix_operations.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "analysis/item_limits.h"
#include "analysis/matrix_kernels.h"
#include "analysis/nonsymmetric_eigen.h"

namespace orvella {
namespace {

// The first `columns` columns of the matrix.
DenseMatrix ToDense(const CDataMatrix& matrix, int columns) {
  // When columns is smaller than Columns() the rest is dropped: SolveAugmented passes n so the LU
  // copy leaves out the right-hand side.
  DenseMatrix dense(matrix.Rows(), columns);
  for (int i = 1; i <= matrix.Rows(); ++i) {
    for (int j = 1; j <= columns; ++j) dense(i, j) = matrix.Cell(i, j);
  }
  return dense;
}

// Resize comes first so the cell loop stays inside the new bounds; its error returns before any
// cell is written.
CalcError FromDense(const DenseMatrix& dense, CDataMatrix& matrix) {
  if (CalcError code = matrix.Resize(dense.Rows(), dense.Columns(), false); code != kNoError) {
    return code;
  }
  for (int i = 1; i <= dense.Rows(); ++i) {
    for (int j = 1; j <= dense.Columns(); ++j) matrix.SetCell(i, j, dense(i, j));
  }
  return kNoError;
}

// Slot 0 of a list is reserved, so value k goes to slot k.
CalcError FromValues(const std::vector<double>& values, CDataList& list) {
  // Example: values {4, 7} become slots {0, 4, 7}.
  std::vector<double> slots(values.size() + 1, 0.0);
  std::copy(values.begin(), values.end(), slots.begin() + 1);
  return list.RestoreSlots(std::move(slots)) ? kNoError : kOutOfMemory;
}

bool IsNonEmptySquare(const CDataMatrix& matrix) {
  // A 0 x 0 matrix counts as square but is refused here, so the kernels see n >= 1.
  return matrix.Rows() > 0 && matrix.Rows() == matrix.Columns();
}

// Runs `body`, turning a failed allocation into code 33.
template <typename Body>
CalcError Guarded(Body body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  }
}

}  // namespace

CalcError MatrixDeterminant(const CDataMatrix& matrix, double& determinant) {
  if (!IsNonEmptySquare(matrix)) return kInvalidParameter;
  return Guarded([&] {
    DenseMatrix lu = ToDense(matrix, matrix.Columns());
    LuPivots pivots;
    const CalcError code = LuDecompose(lu, pivots);
    // Only kSingularMatrix becomes a determinant of 0 with success; a row of zeros (kInvalidData)
    // and kOutOfMemory still come back as errors.
    if (code == kSingularMatrix) {
      determinant = 0.0;
      return kNoError;
    }
    if (code != kNoError) return code;
    // L has a unit diagonal, so det = sign × product of U's diagonal. Example: [[0, 1], [1, 0]]
    // swaps its rows once, giving sign -1 and U = identity, so the determinant is -1.
    double product = pivots.sign;
    for (int i = 1; i <= lu.Rows(); ++i) product *= lu(i, i);
    determinant = product;
    return kNoError;
  });
}

CalcError InvertMatrix(CDataMatrix& matrix) {
  if (!IsNonEmptySquare(matrix)) return kInvalidParameter;
  return Guarded([&] {
    const int n = matrix.Rows();
    DenseMatrix lu = ToDense(matrix, n);
    LuPivots pivots;
    if (CalcError code = LuDecompose(lu, pivots); code != kNoError) return code;
    DenseMatrix inverse(n, n);
    std::vector<double> column(static_cast<std::size_t>(n));
    // Column j of the inverse solves A·x = e_j. The buffer is reset each pass because LuSolve
    // leaves the previous solution in it.
    for (int j = 1; j <= n; ++j) {
      std::fill(column.begin(), column.end(), 0.0);
      column[j - 1] = 1.0;
      LuSolve(lu, pivots, column);
      for (int i = 1; i <= n; ++i) inverse(i, j) = column[i - 1];
    }
    return FromDense(inverse, matrix);
  });
}

CalcError SolveAugmented(const CDataMatrix& matrix, CDataList& solution) {
  const int n = matrix.Rows();
  if (n < 1 || matrix.Columns() != n + 1) return kInvalidParameter;
  return Guarded([&] {
    DenseMatrix lu = ToDense(matrix, n);
    LuPivots pivots;
    if (CalcError code = LuDecompose(lu, pivots); code != kNoError) return code;
    std::vector<double> b(static_cast<std::size_t>(n));
    // b is read from the original matrix because the LU copy holds only the first n columns.
    for (int i = 1; i <= n; ++i) b[i - 1] = matrix.Cell(i, n + 1);
    LuSolve(lu, pivots, b);
    return FromValues(b, solution);
  });
}

namespace {

CalcError StoreEigen(const std::vector<double>& eigenvalues, const DenseMatrix& eigenvectors,
                     CDataList& values, CDataMatrix& vectors) {
  if (CalcError code = FromValues(eigenvalues, values); code != kNoError) return code;
  return FromDense(eigenvectors, vectors);
}

// Jacobi's rotations read only the upper triangle, so they serve symmetric matrices alone.
CalcError GeneralEigen(const DenseMatrix& dense, CDataList& values, CDataMatrix& vectors,
                       std::vector<std::complex<double>>* complexValues) {
  std::vector<std::complex<double>> eigenvalues;
  DenseMatrix eigenvectors;
  if (CalcError code = NonsymmetricEigen(dense, eigenvalues, eigenvectors); code != kNoError) {
    return code;
  }
  // With any complex eigenvalue, values and vectors are not touched; the whole complex list is
  // handed over when the caller asked for it.
  if (HasComplexValues(eigenvalues)) {
    if (complexValues != nullptr) *complexValues = std::move(eigenvalues);
    return kOperationNotSupported;
  }
  std::vector<double> realParts;
  // HasComplexValues has passed these, so only the real parts are kept, in the solver's order.
  for (std::complex<double> value : eigenvalues) realParts.push_back(value.real());
  return StoreEigen(realParts, eigenvectors, values, vectors);
}

}  // namespace

CalcError EigenDecompose(const CDataMatrix& matrix, CDataList& values, CDataMatrix& vectors,
                         std::vector<std::complex<double>>* complexValues) {
  if (!IsNonEmptySquare(matrix)) return kInvalidParameter;
  return Guarded([&] {
    DenseMatrix work = ToDense(matrix, matrix.Columns());
    // work is a copy, so Jacobi may destroy its upper triangle; the general solver only reads it.
    if (!IsNumericallySymmetric(work)) return GeneralEigen(work, values, vectors, complexValues);
    std::vector<double> eigenvalues;
    DenseMatrix eigenvectors;
    if (CalcError code = JacobiEigen(work, eigenvalues, eigenvectors); code != kNoError) {
      return code;
    }
    return StoreEigen(eigenvalues, eigenvectors, values, vectors);
  });
}

namespace {

bool SuitableDimensions(const CDataMatrix& first, const CDataMatrix& second,
                        MatrixOperation op) {
  switch (op) {
    case MatrixOperation::kAdd:
    case MatrixOperation::kSubtract:
      return first.Rows() == second.Rows() && first.Columns() == second.Columns();
    case MatrixOperation::kMultiply:
      return first.Columns() == second.Rows();
  }
  // A stored code outside the enumerators reaches here and is refused as unsuitable.
  return false;
}

DenseMatrix Product(const CDataMatrix& first, const CDataMatrix& second) {
  // Cells start at 0, so the loops accumulate. Example: 2 x 3 times 3 x 4 gives 2 x 4, each cell a
  // sum of 3 products.
  DenseMatrix product(first.Rows(), second.Columns());
  for (int i = 1; i <= first.Rows(); ++i) {
    for (int k = 1; k <= first.Columns(); ++k) {
      const double factor = first.Cell(i, k);
      for (int j = 1; j <= second.Columns(); ++j) product(i, j) += factor * second.Cell(k, j);
    }
  }
  return product;
}

}  // namespace

CalcError CombineMatrices(CDataMatrix& matrix, const CDataMatrix& other, MatrixOperation op) {
  if (!SuitableDimensions(matrix, other, op)) return kOperationNotSupported;
  if (op == MatrixOperation::kMultiply) {
    // A long column times a long row would ask for more cells than any matrix may hold.
    if (!FitsMatrix(matrix.Rows(), other.Columns())) return kOutOfMemory;
    // The product is complete before FromDense resizes and overwrites matrix, which is what lets
    // other be matrix itself.
    return Guarded([&] { return FromDense(Product(matrix, other), matrix); });
  }
  const double sign = op == MatrixOperation::kAdd ? 1.0 : -1.0;
  for (int i = 1; i <= matrix.Rows(); ++i) {
    for (int j = 1; j <= matrix.Columns(); ++j) {
      // Each cell is read before it is written, so when other is matrix itself, subtraction gives
      // zeros and addition doubles every cell.
      matrix.SetCell(i, j, matrix.Cell(i, j) + sign * other.Cell(i, j));
    }
  }
  return kNoError;
}

}  // namespace orvella
