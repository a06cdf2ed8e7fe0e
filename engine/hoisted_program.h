// A compiled program split for a run over many values of one bound variable (a row of a
// mesh): each largest subexpression that does not read the variable is computed once per
// row and enters the per-value code as a constant, so sin(x) in sin(x)*cos(y) costs once a
// row instead of once a sample. The per-value code runs the same operations in the same
// order as the whole program, so every value and error code is bit for bit the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/calc_error.h"
#include "engine/program.h"

namespace orvella {

class HoistedProgram {
 public:
  // Splits `program` for values of the bound variable `varying`. Empty when the program
  // calls functions, user functions or RAND: their side effects (a routine over x writes
  // x) and their order of calls could not be kept by a split.
  static std::optional<HoistedProgram> Split(const Program& program, int varying);

  // Computes the hoisted parts from the bound variables as they stand. False when one
  // fails: the row must then be evaluated whole, so that every sample keeps the error an
  // earlier operation would have raised first.
  bool Prepare(const Program& program, CCalcEngine& engine);

  // One value at the bound variables as they stand, after a successful Prepare.
  CalcError Run(const Program& program, CCalcEngine& engine, double& result) const {
    return program.RunCode(code_.data(), engine, result);
  }

  std::size_t PartCount() const { return parts_.size(); }

 private:
  struct Part {
    std::vector<Instruction> code;  // closed by kEnd
    std::size_t constantAt = 0;     // the instruction of the per-value code it feeds
  };

  std::vector<Instruction> code_;  // the per-value code, closed by kEnd
  std::vector<Part> parts_;
};

// The split an engine keeps for its current program: which program (by the count of
// compilations) and which variable it was made for.
struct RowSplit {
  std::uint64_t compilation = 0;
  int varying = -1;
  std::optional<HoistedProgram> program;
};

}  // namespace orvella
