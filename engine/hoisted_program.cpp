/*
 * Treats the program's code as a postfix stack machine: SplittableRanges replays each
 * instruction's stack effect to find the largest ranges reading at most one of the two variables.
 * Split moves each range into a Part of its own and leaves one placeholder instruction in code_
 * whose constant is written before each run. Calls go in this order: Split once, PrepareColumns
 * once for the column values, then for each row PrepareRow after the row variable is set, and Run
 * for each ready column.
 */
#include "engine/hoisted_program.h"

#include <algorithm>

#include "engine/bound_variables.h"

namespace orvella {
namespace {

// How many values an instruction takes from the stack (each pushes one, kEnd aside).
int Pops(const Instruction& in) {
  // Calls, user functions and kZero take their operand count from the instruction; any code not
  // listed pops one.
  switch (in.code) {
    case Instr::kConstant:
    case Instr::kVariable:
    case Instr::kBound:
    case Instr::kUserConstant:
    case Instr::kRandom:
    case Instr::kBoundTimes:
    case Instr::kBoundSquared:
    case Instr::kBoundIntegerPower:
    case Instr::kBoundUnary:
    case Instr::kBoundLinear:
      return 0;
    case Instr::kAdd:
    case Instr::kSubtract:
    case Instr::kMultiply:
    case Instr::kDivide:
    case Instr::kPower:
      return 2;
    case Instr::kCall:
    case Instr::kUserFunction:
    case Instr::kZero:
      return in.count;
    default:
      return 1;
  }
}

bool ReadsBound(const Instruction& in, int index) {
  switch (in.code) {
    case Instr::kBound:
    case Instr::kBoundTimes:
    case Instr::kBoundSquared:
    case Instr::kBoundIntegerPower:
    case Instr::kBoundUnary:
    case Instr::kBoundLinear:
      return in.index == index;
    default:
      return false;
  }
}

bool HasSideEffects(const Instruction& in) {
  return in.code == Instr::kCall || in.code == Instr::kUserFunction || in.code == Instr::kRandom;
}

// A subexpression on the stack while the code is walked: where its code starts and which
// of the two variables its value depends on.
struct Operand {
  std::size_t start;
  bool readsRow;
  bool readsColumn;
};

// A half-open code range [start, end) to take out; perColumn when it reads the column variable,
// else it is a row part.
struct Range {
  std::size_t start;
  std::size_t end;
  bool perColumn;
  bool operator<(const Range& other) const { return start < other.start; }
};

// The code ranges of the largest subexpressions that do not read both variables, in order.
// A lone constant is left where it is: there is nothing to save.
std::vector<Range> SplittableRanges(std::span<const Instruction> code, int row, int column) {
  std::vector<Range> ranges;
  std::vector<Operand> stack;
  // Only the operands of a result that reads both variables are recorded, so each range is as
  // large as it can be.
  auto keep = [&](const Operand& operand, std::size_t end) {
    const bool loneConstant =
        end - operand.start == 1 && code[operand.start].code == Instr::kConstant;
    if (!(operand.readsRow && operand.readsColumn) && !loneConstant) {
      ranges.push_back({operand.start, end, operand.readsColumn});
    }
  };
  for (std::size_t i = 0; i < code.size() && code[i].code != Instr::kEnd; ++i) {
    const auto pops = static_cast<std::size_t>(Pops(code[i]));
    Operand result{i, ReadsBound(code[i], row), ReadsBound(code[i], column)};
    const std::size_t first = stack.size() - pops;
    for (std::size_t k = first; k < stack.size(); ++k) {
      result.start = std::min(result.start, stack[k].start);
      result.readsRow = result.readsRow || stack[k].readsRow;
      result.readsColumn = result.readsColumn || stack[k].readsColumn;
    }
    // Example with row r and column c, for (r+1)*c coded r, 1, +, c, *, end: at '*' both are read,
    // so [0, 3) becomes a row range and [3, 4) a column range; each operand ends where the next
    // begins, the last at the operator.
    if (result.readsRow && result.readsColumn) {
      for (std::size_t k = first; k < stack.size(); ++k) {
        keep(stack[k], k + 1 < stack.size() ? stack[k + 1].start : i);
      }
    }
    stack.resize(first);
    stack.push_back(result);
  }
  // A program reading at most one variable becomes one part covering all but its last instruction.
  if (stack.size() == 1) keep(stack.front(), code.size() - 1);
  // A range is found when its parent operator is met: in f(r)+g(r)*h(c), g and h are found before
  // f, so Split needs this sort.
  std::sort(ranges.begin(), ranges.end());
  return ranges;
}

}  // namespace

std::optional<HoistedProgram> HoistedProgram::Split(const Program& program, int row,
                                                    int column) {
  const std::span<const Instruction> code = program.Code();
  if (std::any_of(code.begin(), code.end(), HasSideEffects)) return std::nullopt;
  HoistedProgram split;
  std::size_t i = 0;
  auto at = [&](std::size_t k) { return code.begin() + static_cast<std::ptrdiff_t>(k); };
  for (const Range& range : SplittableRanges(code, row, column)) {
    split.code_.insert(split.code_.end(), at(i), at(range.start));
    Part part;
    part.code.assign(at(range.start), at(range.end));
    // The program's last instruction closes the part, so RunCode runs it as a program of its own.
    part.code.push_back(code.back());  // kEnd
    part.constantAt = split.code_.size();
    part.perColumn = range.perColumn;
    split.code_.emplace_back();  // a constant, set from the part
    split.parts_.push_back(std::move(part));
    i = range.end;
  }
  split.code_.insert(split.code_.end(), at(i), code.end());
  for (std::size_t k = 0; k < split.parts_.size(); ++k) {
    if (split.parts_[k].perColumn) split.columnParts_.push_back(k);
  }
  return split;
}

void HoistedProgram::PrepareColumns(const Program& program, CCalcEngine& engine,
                                    std::span<const double> at, int column) {
  // Every column starts ready; a failing column part clears column k, and the other parts of that
  // column still run.
  columnReady_.assign(at.size(), 1);
  BoundVariable& variable = BoundVariables()[static_cast<std::size_t>(column)];
  for (std::size_t index : columnParts_) parts_[index].values.resize(at.size());
  for (std::size_t k = 0; k < at.size(); ++k) {
    variable.value = at[k];
    for (std::size_t index : columnParts_) {
      Part& part = parts_[index];
      if (program.RunCode(part.code.data(), engine, part.values[k]) != kNoError) {
        columnReady_[k] = 0;
      }
    }
  }
}

bool HoistedProgram::PrepareRow(const Program& program, CCalcEngine& engine) {
  for (const Part& part : parts_) {
    if (part.perColumn) continue;
    double value = 0.0;
    // Stops at the first failing row part; later row placeholders keep their older values.
    if (program.RunCode(part.code.data(), engine, value) != kNoError) return false;
    code_[part.constantAt].constant = value;
  }
  return true;
}

CalcError HoistedProgram::Run(const Program& program, CCalcEngine& engine, std::size_t k,
                              double& result) {
  // Only column placeholders are written here; row ones keep what PrepareRow last set, and k must
  // index the values given to PrepareColumns.
  for (std::size_t index : columnParts_) {
    const Part& part = parts_[index];
    code_[part.constantAt].constant = part.values[k];
  }
  return program.RunCode(code_.data(), engine, result);
}

int HoistedProgram::RowPartCount() const {
  return static_cast<int>(parts_.size() - columnParts_.size());
}

int HoistedProgram::ColumnPartCount() const { return static_cast<int>(columnParts_.size()); }

}  // namespace orvella
