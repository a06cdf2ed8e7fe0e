// Eigenvalues and eigenvectors of a real matrix that is not symmetric, for which Jacobi's
// rotations (which read one triangle only) would answer for another matrix.
#pragma once

#include <complex>
#include <span>
#include <string>
#include <vector>

#include "analysis/matrix_kernels.h"
#include "engine/calc_error.h"

namespace orvella {

// True when every a(i, j) equals a(j, i) within a rounding-sized share of the largest |value|.
// NaN cells count as symmetric, so that they reach the symmetric method and its
// non-convergence report.
bool IsNumericallySymmetric(const DenseMatrix& a);

// By GSL's nonsymmetric solver (Francis QR on the Hessenberg form). values gets the n
// eigenvalues; when all are real they come in ascending order and column k of vectors (made
// n x n) is the unit eigenvector of values[k - 1]; otherwise conjugate pairs stay adjacent
// and vectors is left empty, since a real matrix cannot hold them.
// Codes: kInvalidParameter for a matrix that is not square, kMaxIterationsExceeded when the
// QR iteration does not converge, kOutOfMemory.
CalcError NonsymmetricEigen(const DenseMatrix& a, std::vector<std::complex<double>>& values,
                            DenseMatrix& vectors);

// True when some eigenvalue has a nonzero imaginary part.
bool HasComplexValues(std::span<const std::complex<double>> values);

// The refusal for complex eigenvalues, naming them: "The matrix has complex eigenvalues,
// which a matrix of real numbers cannot hold: 1 ± 2i, 3".
std::string ComplexEigenvaluesMessage(std::span<const std::complex<double>> values);

}  // namespace orvella
