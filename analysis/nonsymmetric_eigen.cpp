/*
 * Computes eigenvalues and eigenvectors of a square real matrix by copying it into a GSL matrix
 * and running gsl_eigen_nonsymmv. It also tests symmetry within a tolerance scaled to the largest
 * entry. NonsymmetricEigen holds every GSL buffer in a GslPointer and copies GSL's complex
 * eigenvalues into the caller's vector. Only when every imaginary part is exactly zero does
 * SortRealResults reorder the eigenvalues together with their real eigenvector columns.
 * HasComplexValues and ComplexEigenvaluesMessage let a caller refuse complex results, naming each
 * conjugate pair once.
 */
#include "analysis/nonsymmetric_eigen.h"

#include <gsl/gsl_eigen.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_matrix.h>
#include <gsl/gsl_vector.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include "engine/text_util.h"
#include "library/gsl_errors.h"

namespace orvella {
namespace {

// Far above the rounding of a computed symmetric product, far below any asymmetry a user
// means.
constexpr double kSymmetryTolerance = 1e-12;

// One deleter with an overload per GSL type, so each buffer is freed when NonsymmetricEigen
// returns, including on its early error returns.
struct GslDeleter {
  void operator()(gsl_matrix* m) const { gsl_matrix_free(m); }
  void operator()(gsl_vector_complex* v) const { gsl_vector_complex_free(v); }
  void operator()(gsl_matrix_complex* m) const { gsl_matrix_complex_free(m); }
  void operator()(gsl_eigen_nonsymmv_workspace* w) const { gsl_eigen_nonsymmv_free(w); }
};
template <typename T>
using GslPointer = std::unique_ptr<T, GslDeleter>;

// NaN cells are passed over, because std::max keeps its first argument when the comparison with
// NaN is false; an all-zero matrix gives 0.
double LargestMagnitude(const DenseMatrix& a) {
  double largest = 0.0;
  for (int i = 1; i <= a.Rows(); ++i) {
    for (int j = 1; j <= a.Columns(); ++j) largest = std::max(largest, std::fabs(a(i, j)));
  }
  return largest;
}

// The real eigenvectors in ascending order of their eigenvalues.
void SortRealResults(const gsl_vector_complex* eval, const gsl_matrix_complex* evec,
                     std::vector<std::complex<double>>& values, DenseMatrix& vectors) {
  const int n = static_cast<int>(values.size());
  std::vector<int> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  // A stable sort, so equal eigenvalues keep GSL's order; for example, real parts {3, -1, 2} give
  // the order {1, 2, 0}.
  std::stable_sort(order.begin(), order.end(),
                   [&](int x, int y) { return values[x].real() < values[y].real(); });
  vectors = DenseMatrix(n, n);
  for (int k = 0; k < n; ++k) {
    const int source = order[k];
    // Read from eval rather than values, because values is overwritten in place and values[source]
    // may already hold a sorted entry.
    values[k] = GSL_REAL(gsl_vector_complex_get(eval, source));
    for (int i = 0; i < n; ++i) {
      vectors(i + 1, k + 1) = GSL_REAL(gsl_matrix_complex_get(evec, i, source));
    }
  }
}

std::string ComplexText(std::complex<double> value) {
  const std::string real = PrintGeneral(value.real(), 15);
  // A real eigenvalue prints as one number, and 1 + 2i and 1 - 2i both print as "1 ± 2i".
  if (value.imag() == 0.0) return real;
  return real + " ± " + PrintGeneral(std::fabs(value.imag()), 15) + "i";
}

}  // namespace

bool IsNumericallySymmetric(const DenseMatrix& a) {
  if (!a.IsSquare()) return false;
  // Relative to the largest |entry|: when the largest is 4, differences up to 4e-12 still count as
  // symmetric.
  const double tolerance = kSymmetryTolerance * LargestMagnitude(a);
  for (int i = 1; i <= a.Rows(); ++i) {
    for (int j = i + 1; j <= a.Columns(); ++j) {
      if (std::fabs(a(i, j) - a(j, i)) > tolerance) return false;
    }
  }
  return true;
}

CalcError NonsymmetricEigen(const DenseMatrix& a, std::vector<std::complex<double>>& values,
                            DenseMatrix& vectors) {
  if (!a.IsSquare()) return kInvalidParameter;
  const int n = a.Rows();
  // The outputs are emptied before the n == 0 return and before each failure below, so a failed
  // call leaves no old results; a non-square matrix returns earlier and leaves them as they were.
  vectors = DenseMatrix();
  values.clear();
  if (n == 0) return kNoError;
  InstallGslErrorHandler();  // a failure must come back as a status, not an abort
  const auto size = static_cast<std::size_t>(n);
  GslPointer<gsl_matrix> work(gsl_matrix_alloc(size, size));
  GslPointer<gsl_vector_complex> eval(gsl_vector_complex_alloc(size));
  GslPointer<gsl_matrix_complex> evec(gsl_matrix_complex_alloc(size, size));
  GslPointer<gsl_eigen_nonsymmv_workspace> workspace(gsl_eigen_nonsymmv_alloc(size));
  if (!work || !eval || !evec || !workspace) return kOutOfMemory;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) gsl_matrix_set(work.get(), i - 1, j - 1, a(i, j));
  }
  if (gsl_eigen_nonsymmv(work.get(), eval.get(), evec.get(), workspace.get()) != GSL_SUCCESS) {
    return kMaxIterationsExceeded;
  }
  values.resize(size);
  for (int k = 0; k < n; ++k) {
    const gsl_complex value = gsl_vector_complex_get(eval.get(), k);
    values[k] = {GSL_REAL(value), GSL_IMAG(value)};
  }
  if (!HasComplexValues(values)) SortRealResults(eval.get(), evec.get(), values, vectors);
  return kNoError;
}

bool HasComplexValues(std::span<const std::complex<double>> values) {
  // An exact test, so an imaginary part as small as 1e-300 still counts as complex.
  return std::any_of(values.begin(), values.end(),
                     [](std::complex<double> value) { return value.imag() != 0.0; });
}

std::string ComplexEigenvaluesMessage(std::span<const std::complex<double>> values) {
  std::string message = "The matrix has complex eigenvalues, which a matrix of real numbers "
                        "cannot hold: ";
  bool first = true;
  for (std::complex<double> value : values) {
    if (value.imag() < 0.0) continue;  // the conjugate is named with its partner
    if (!first) message += ", ";
    message += ComplexText(value);
    first = false;
  }
  return message;
}

}  // namespace orvella
