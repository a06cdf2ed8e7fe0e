// The algebra of data matrices: determinant, inverse, the solution of an augmented system,
// the eigen decomposition, and sums, differences and products. Each works through the
// dense kernels on a copy, so a failure leaves its inputs as they were.
#pragma once

#include <complex>
#include <cstdint>
#include <vector>

#include "analysis/data_list.h"
#include "analysis/data_matrix.h"
#include "engine/calc_error.h"

namespace orvella {

// The operations of the "Perform matrix operation" dialog, by their stored codes.
enum class MatrixOperation : std::int32_t {
  kAdd = 0,
  kSubtract = 1,
  kMultiply = 2,
};

// By LU decomposition. A matrix singular to working precision has the determinant 0.
// Codes: 16 for a matrix that is empty or not square, 15 for a row of zeros, 33.
CalcError MatrixDeterminant(const CDataMatrix& matrix, double& determinant);

// Replaces the matrix by its inverse, column by column from the LU factors.
// Codes: as MatrixDeterminant, and 34 for a matrix singular to working precision; the
// matrix is then unchanged.
CalcError InvertMatrix(CDataMatrix& matrix);

// An n x (n + 1) matrix [A | b]: solution gets the n values x with A·x = b.
// Codes: 16 unless columns = rows + 1 (n >= 1), 15 for a row of zeros in A, 34 for a
// singular A, 33.
CalcError SolveAugmented(const CDataMatrix& matrix, CDataList& solution);

// values gets the n eigenvalues, column k of vectors (made n x n) the normalised eigenvector
// of value k. A symmetric matrix goes through Jacobi's method and keeps its order; any other
// through the general solver, in ascending order.
// Codes: 16 for a matrix that is empty or not square, 35 when the method does not converge,
// 41 when some eigenvalues are complex (all n then go to complexValues, when given), 33;
// values and vectors are unchanged on failure.
CalcError EigenDecompose(const CDataMatrix& matrix, CDataList& values, CDataMatrix& vectors,
                         std::vector<std::complex<double>>* complexValues = nullptr);

// matrix = matrix + other, matrix - other (equal dimensions) or matrix · other
// (columns(matrix) = rows(other); the product has rows(matrix) x columns(other)).
// Codes: 41 for unsuitable dimensions or an unknown operation, 33 for a product beyond the
// item limits; the matrix is then unchanged. other may be matrix itself.
CalcError CombineMatrices(CDataMatrix& matrix, const CDataMatrix& other, MatrixOperation op);

}  // namespace orvella
