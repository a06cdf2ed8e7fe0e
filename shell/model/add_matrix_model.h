// The "Add new matrix" dialog's fields and their checks: a name, a number of rows and of
// columns; OK makes a matrix of zeros for the project.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace orvella {
class CDataMatrix;
class CMyDocument;
}  // namespace orvella

namespace orvella::shell {

inline constexpr std::string_view kMatrixNameMissing = "Please enter a name for the matrix.";
inline constexpr std::string_view kMatrixSizeNotPositive =
    "The number of rows and of columns must be greater than zero.";
inline constexpr std::string_view kMatrixTooLarge =
    "The matrix is too large: at most 4,000,000 cells are allowed.";

struct AddMatrixModel {
  std::string name;
  int rows = 0;
  int columns = 0;

  // The name starts as the first free "Matrix%d".
  static AddMatrixModel For(const CMyDocument& document);
  // The message that keeps the dialog open; empty when the fields are sound.
  std::string Check() const;
  // The matrix the fields describe; null when Check fails.
  std::unique_ptr<CDataMatrix> Make() const;
};

}  // namespace orvella::shell
