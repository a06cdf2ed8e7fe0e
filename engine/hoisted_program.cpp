#include "engine/hoisted_program.h"

#include <algorithm>

namespace orvella {
namespace {

// How many values an instruction takes from the stack (each pushes one, kEnd aside).
int Pops(const Instruction& in) {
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

// A subexpression on the stack while the code is walked: where its code starts and
// whether its value depends on the varying variable.
struct Operand {
  std::size_t start;
  bool varying;
};

// The code ranges of the largest subexpressions free of the varying variable, in order.
// A lone constant is left where it is: there is nothing to save.
std::vector<std::pair<std::size_t, std::size_t>> InvariantRanges(
    std::span<const Instruction> code, int varying) {
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  std::vector<Operand> stack;
  auto keep = [&](const Operand& operand, std::size_t end) {
    const bool loneConstant =
        end - operand.start == 1 && code[operand.start].code == Instr::kConstant;
    if (!operand.varying && !loneConstant) ranges.emplace_back(operand.start, end);
  };
  for (std::size_t i = 0; i < code.size() && code[i].code != Instr::kEnd; ++i) {
    const auto pops = static_cast<std::size_t>(Pops(code[i]));
    Operand result{i, ReadsBound(code[i], varying)};
    const std::size_t first = stack.size() - pops;
    for (std::size_t k = first; k < stack.size(); ++k) {
      result.start = std::min(result.start, stack[k].start);
      result.varying = result.varying || stack[k].varying;
    }
    if (result.varying) {
      for (std::size_t k = first; k < stack.size(); ++k) {
        keep(stack[k], k + 1 < stack.size() ? stack[k + 1].start : i);
      }
    }
    stack.resize(first);
    stack.push_back(result);
  }
  if (stack.size() == 1) keep(stack.front(), code.size() - 1);
  std::sort(ranges.begin(), ranges.end());
  return ranges;
}

}  // namespace

std::optional<HoistedProgram> HoistedProgram::Split(const Program& program, int varying) {
  const std::span<const Instruction> code = program.Code();
  if (std::any_of(code.begin(), code.end(), HasSideEffects)) return std::nullopt;
  HoistedProgram split;
  std::size_t i = 0;
  for (const auto& [start, end] : InvariantRanges(code, varying)) {
    split.code_.insert(split.code_.end(), code.begin() + static_cast<std::ptrdiff_t>(i),
                       code.begin() + static_cast<std::ptrdiff_t>(start));
    Part part;
    part.code.assign(code.begin() + static_cast<std::ptrdiff_t>(start),
                     code.begin() + static_cast<std::ptrdiff_t>(end));
    part.code.push_back(code.back());  // kEnd
    part.constantAt = split.code_.size();
    split.code_.emplace_back();  // a constant, set by Prepare
    split.parts_.push_back(std::move(part));
    i = end;
  }
  split.code_.insert(split.code_.end(), code.begin() + static_cast<std::ptrdiff_t>(i),
                     code.end());
  return split;
}

bool HoistedProgram::Prepare(const Program& program, CCalcEngine& engine) {
  for (const Part& part : parts_) {
    double value = 0.0;
    if (program.RunCode(part.code.data(), engine, value) != kNoError) return false;
    code_[part.constantAt].constant = value;
  }
  return true;
}

}  // namespace orvella
