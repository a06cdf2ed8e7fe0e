// A compiled program split for a grid of values of two bound variables (a mesh: rows of
// one, columns of the other). Each largest subexpression that does not read both is taken
// out of the per-sample code: one free of the column variable is computed once a row, one
// that reads only the column variable once a column, and each enters the per-sample code
// as a constant. So in sin(x)*cos(y) neither sine nor cosine is computed per sample. The
// per-sample code runs the same operations in the same order as the whole program, so
// every value and error code is bit for bit the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/calc_error.h"
#include "engine/program.h"

namespace orvella {

class HoistedProgram {
 public:
  // Splits `program` for rows of the bound variable `row` and columns of `column`. Empty
  // when the program calls functions, user functions or RAND: their side effects (a
  // routine over x writes x) and their order of calls could not be kept by a split.
  static std::optional<HoistedProgram> Split(const Program& program, int row, int column);

  // Computes the column parts at each of `at` written in turn into the bound variable
  // `column`.
  void PrepareColumns(const Program& program, CCalcEngine& engine, std::span<const double> at,
                      int column);
  // False when a column part failed in column k: its samples must be evaluated whole, so
  // that each keeps the error an earlier operation would have raised first.
  bool ColumnReady(std::size_t k) const { return columnReady_[k] != 0; }
  // Computes the row parts from the bound variables as they stand; false when one fails
  // (the row must then be evaluated whole).
  bool PrepareRow(const Program& program, CCalcEngine& engine);

  // The sample of column k at the bound variables as they stand, after both preparations.
  CalcError Run(const Program& program, CCalcEngine& engine, std::size_t k, double& result);

  int RowPartCount() const;
  int ColumnPartCount() const;

 private:
  struct Part {
    std::vector<Instruction> code;  // closed by kEnd
    std::size_t constantAt = 0;     // the instruction of the per-sample code it feeds
    bool perColumn = false;
    std::vector<double> values;     // per column, for a column part
  };

  std::vector<Instruction> code_;  // the per-sample code, closed by kEnd
  std::vector<Part> parts_;
  std::vector<std::size_t> columnParts_;  // indices into parts_
  std::vector<char> columnReady_;
};

// The split an engine keeps for its current program: which program (by the count of
// compilations) and which variables it was made for.
struct GridSplit {
  std::uint64_t compilation = 0;
  int row = -1;
  int column = -1;
  std::optional<HoistedProgram> program;
};

}  // namespace orvella
