/*
 * Compiles a parsed expression tree into a flat postfix list of instructions and runs that list
 * against a value stack. Compilation walks the tree depth-first: leaves push values, operators and
 * calls consume what their operands pushed, and `Append` merges common adjacent pairs into single
 * fused instructions. While emitting, the code tracks stack depth so each run can size its stack.
 * Any subtree whose inputs are all constants and whose functions are pure is executed once at
 * compile time and replaced by its value. `Execute` jumps from one instruction's handler straight
 * to the next handler; a finite-value check turns any overflow or NaN into a range error.
 */
#include "engine/program.h"

#include <cmath>
#include <cstdlib>

#include "engine/bound_variables.h"
#include "engine/calc_engine.h"
#include "engine/evaluation_budget.h"
#include "engine/expr_node.h"
#include "engine/integer_power.h"
#include "engine/user_names.h"
#include "library/constant_table.h"
#include "library/function_dispatch.h"
#include "library/function_ids.h"

namespace orvella {
namespace {

// RAND's scale: the single-precision value of 1/32767 over 15 random bits, 0 to just below 1.
constexpr double kRandomScale = 3.0518509447574615e-05;

// The five zeros fit because `Execute`'s stack has `kStackReserve` slots beyond the deepest point
// that compilation recorded.
constexpr int kPadding = 5;  // zeros after the arguments of a call

double RandomValue() {
  // Maps the result of `rand()` onto 0 to 32767 whatever `RAND_MAX` is. The product is done in
  // `long long` so that it cannot overflow. For example, `rand()` equal to `RAND_MAX` gives
  // `RAND_MAX*32768/(RAND_MAX+1)`, which truncates to 32767.
  long long bits = (static_cast<long long>(std::rand()) * 32768) / (RAND_MAX + 1LL);
  return static_cast<double>(bits) * kRandomScale;
}

// Overflow and non-finite results: +-1E300 with the sign of the result.
CalcError OutOfRange(double value, double& result) {
  result = std::copysign(1e300, value);
  return kNumberOutOfRange;
}

// Failures other than overflow report 0 as their value.
CalcError Failed(CalcError code, double& result) {
  result = 0.0;
  return code;
}

// A NaN from two non-NaN inputs means the inputs lie outside pow's domain, for example `pow(-8,
// 0.5)`. A NaN that came in as an input is left to the later finiteness check instead.
bool IsPowDomainError(double value, double base, double exponent) {
  return std::isnan(value) && !std::isnan(base) && !std::isnan(exponent);
}

// Returns the factor that turns one unit of the angle mode into radians. Radians mode gives 1.
double AngleToRadians(AngleMode mode) {
  switch (mode) {
    case AngleMode::Degrees: return 0.017453292519943295;
    case AngleMode::Gradians: return 0.015707963267948967;
    case AngleMode::Radians: break;
  }
  return 1.0;
}

// Returns the inverse factor, which turns radians back into the angle mode's unit.
double RadiansToAngle(AngleMode mode) {
  switch (mode) {
    case AngleMode::Degrees: return 57.29577951308232;
    case AngleMode::Gradians: return 63.66197723675813;
    case AngleMode::Radians: break;
  }
  return 1.0;
}

}  // namespace

// Reads the engine's current angle mode on every call, rather than the mode built in when the
// program was compiled. In radians mode the angle is returned untouched.
double CallContext::ToRadians(double angle) const {
  double factor = AngleToRadians(engine_.GetAngleMode());
  return factor == 1.0 ? angle : angle * factor;
}

double CallContext::FromRadians(double radians) const {
  double factor = RadiansToAngle(engine_.GetAngleMode());
  return factor == 1.0 ? radians : radians * factor;
}

// Runs the compiled first argument of FINT, FDIFF and similar calls at one point x. Each run is
// charged against the evaluation budget. x is passed by writing it into the shared bound variable
// slot `kBoundX`, which the argument program reads through `kBound`. That slot stays overwritten
// after the call.
CalcError CallContext::EvaluateFunctionArgument(double x, double& result) {
  if (functionArgument_ == nullptr) return Failed(kBadArgument, result);
  if (!ChargeEvaluation()) return Failed(kMaxIterationsExceeded, result);
  BoundVariables()[kBoundX].value = x;
  return functionArgument_->Run(engine_, result);
}

// --- compilation ---

Program Program::Compile(const CExprNode& root, CCalcEngine& engine) {
  // Emit must come before Finish, because `Execute` stops only at the closing `kEnd`.
  Program program(engine);
  program.Emit(root);
  program.Finish();
  return program;
}

void Program::Finish() {
  Instruction end;
  end.code = Instr::kEnd;
  code_.push_back(end);
}

// `maxStack_` is the deepest depth ever reached. Together with `kStackReserve`, it sizes every
// stack this program runs on.
void Program::Push(int depth) {
  stackDepth_ += depth;
  if (stackDepth_ > maxStack_) maxStack_ = stackDepth_;
}

void Program::EmitConstant(double value) {
  Instruction in;
  in.constant = value;
  code_.push_back(in);
  Push(1);
}

// Appends an instruction, fused with the one before when the pair has a fused form. The
// instruction before is always the last of the operand the new one works on.
void Program::Append(const Instruction& in) {
  if (code_.empty()) {
    code_.push_back(in);
    return;
  }
  Instruction& last = code_.back();
  // Rewrites the previous instruction in place, so the pair costs one dispatch. The new
  // instruction is never pushed.
  auto fuse = [&](Instr code, double first, double second) {
    last.code = code;
    last.constant = first;
    last.second = second;
  };
  // Fusing with `kBound` is allowed because `kBound` on its own is the whole operand of the new
  // instruction. For example, `x*3+1` becomes `kBound`, then `kBoundTimes(3)`, then
  // `kBoundLinear(3, 1)`.
  const bool bound = last.code == Instr::kBound;
  switch (in.code) {
    case Instr::kMultiplyConstant:
      if (bound) return fuse(Instr::kBoundTimes, in.constant, 0.0);
      break;
    case Instr::kSquare:
      if (bound) return fuse(Instr::kBoundSquared, 0.0, 0.0);
      break;
    case Instr::kIntegerPower:
      if (bound) {
        last.code = Instr::kBoundIntegerPower;
        last.count = in.count;
        return;
      }
      break;
    case Instr::kUnary:
      if (bound) {
        last.code = Instr::kBoundUnary;
        last.kernel = in.kernel;
        return;
      }
      break;
    case Instr::kAddConstant:
    case Instr::kSubtractConstant: {
      // x - c is x + (-c) exactly.
      const double addend = in.code == Instr::kAddConstant ? in.constant : -in.constant;
      // Only the addition is fused here. The product keeps its own finiteness check inside the
      // fused handler.
      if (last.code == Instr::kBoundTimes) return fuse(Instr::kBoundLinear, last.constant, addend);
      if (last.code == Instr::kMultiplyConstant) {
        return fuse(Instr::kMultiplyAdd, last.constant, addend);
      }
      break;
    }
    case Instr::kConstantMinus:
      if (last.code == Instr::kMultiplyConstant) {
        return fuse(Instr::kConstantMinusProduct, last.constant, in.constant);
      }
      break;
    default:
      break;
  }
  code_.push_back(in);
}

// Emits the code of a node; returns whether it is a constant that could be folded.
bool Program::Emit(const CExprNode& node) {
  Instruction in;
  switch (node.kind) {
    case NodeKind::Number:
      EmitConstant(node.value);
      return true;
    case NodeKind::Undefined:
    case NodeKind::String:
    // These nodes have no numeric value of their own, so they compile to a foldable constant 0.
    case NodeKind::ArgumentList:
      EmitConstant(0.0);
      return true;
    case NodeKind::PredefinedConstant:
      EmitConstant(ConstantRows()[node.index].value);
      return true;
    // Variables, bound variables and user constants can change between runs. They are emitted as
    // loads and are never folded.
    case NodeKind::Variable:
      in.code = Instr::kVariable;
      break;
    case NodeKind::BoundVariable:
      in.code = Instr::kBound;
      break;
    case NodeKind::UserConstant:
      in.code = Instr::kUserConstant;
      break;
    case NodeKind::Operation:
      return EmitOperation(node);
  }
  in.index = node.index;
  code_.push_back(in);
  Push(1);
  return false;
}

// Walks the argument chain. Each `ArgumentList` link holds one argument on its left and the rest
// on its right; a link of any other kind is itself the last argument. The node's right child, when
// present, is emitted after the chain as one more value.
bool Program::EmitArguments(const CExprNode& node, bool firstIsFunction) {
  // A call that takes a function argument is never foldable, because its result depends on running
  // another program.
  bool foldable = !firstIsFunction;
  const CExprNode* link = node.left.get();
  bool first = true;
  while (link != nullptr) {
    const CExprNode* element = link;
    const CExprNode* next = nullptr;
    if (link->kind == NodeKind::ArgumentList) {
      element = link->left.get();
      next = link->right.get();
    }
    // The first argument of FINT and similar calls is compiled into its own program; an empty
    // first argument becomes a program that returns 0. The main stack still gets a 0 in its slot,
    // so the argument count and positions stay the same.
    if (first && firstIsFunction) {
      if (element != nullptr) {
        functionArguments_.push_back(Compile(*element, *engine_));
      } else {
        functionArguments_.push_back(Program(*engine_));
        functionArguments_.back().EmitConstant(0.0);
        functionArguments_.back().Finish();
      }
      EmitConstant(0.0);  // its place in the argument list
    } else if (element != nullptr) {
      // Emit is written first so that it always runs. Putting `foldable` first would skip emitting
      // once `foldable` became false.
      foldable = Emit(*element) && foldable;
    } else {
      EmitConstant(0.0);
    }
    first = false;
    link = next;
  }
  if (node.right) foldable = Emit(*node.right) && foldable;
  return foldable;
}

// Keeps the texts of the string-literal arguments of a call; -1 when it has none.
int Program::RecordArgumentTexts(const CExprNode& node) {
  // Holds one entry per argument position, with nullopt for arguments that are not strings, so
  // that a text's index matches its argument's index.
  ArgumentTexts texts;
  bool any = false;
  for (const CExprNode* link = node.left.get(); link != nullptr;) {
    const CExprNode* element = link;
    const CExprNode* next = nullptr;
    if (link->kind == NodeKind::ArgumentList) {
      element = link->left.get();
      next = link->right.get();
    }
    if (element != nullptr && element->kind == NodeKind::String) {
      texts.emplace_back(element->token);
      any = true;
    } else {
      texts.emplace_back(std::nullopt);
    }
    link = next;
  }
  if (!any) return -1;
  argumentTexts_.push_back(std::move(texts));
  return static_cast<int>(argumentTexts_.size()) - 1;
}

// A binary operator whose operand is a constant takes it from the instruction itself.
void Program::EmitBinary(int op, std::size_t leftStart, std::size_t rightStart) {
  Instruction in;
  // An operand is a constant only when it compiled, or folded, to exactly one `kConstant`
  // instruction.
  const bool rightConstant = code_.size() - rightStart == 1 && code_.back().code == Instr::kConstant;
  const bool leftConstant = rightStart - leftStart == 1 && code_[leftStart].code == Instr::kConstant;
  // A literal zero divisor is not taken into the instruction. It falls through to `kDivide`, which
  // reports division by zero at run time, because `kDivideConstant` has no zero check.
  if (rightConstant && !(op == kOpDivide && code_.back().constant == 0.0)) {
    in.constant = code_.back().constant;
    code_.pop_back();
    switch (op) {
      case kOpAdd: in.code = Instr::kAddConstant; break;
      case kOpSubtract: in.code = Instr::kSubtractConstant; break;
      case kOpMultiply: in.code = Instr::kMultiplyConstant; break;
      case kOpDivide: in.code = Instr::kDivideConstant; break;
      default: {
        const double c = in.constant;
        // A literal 2 becomes an exact `x*x`. Other integer exponents within the `IntegerPower`
        // range become `kIntegerPower`. Any other exponent uses pow.
        if (c == 2.0) {
          in.code = Instr::kSquare;
        } else if (c >= kMinIntegerPower && c <= kMaxIntegerPower && c == std::floor(c)) {
          in.code = Instr::kIntegerPower;
          in.count = static_cast<int>(c);
        } else {
          in.code = Instr::kPowerConstant;
        }
        break;
      }
    }
  } else if (leftConstant) {
    // Removing the left constant slides the right operand down to `leftStart`. Addition and
    // multiplication reuse their plain constant forms because they commute exactly. Subtraction,
    // division and power need their reversed forms.
    in.constant = code_[leftStart].constant;
    code_.erase(code_.begin() + static_cast<std::ptrdiff_t>(leftStart));
    switch (op) {
      case kOpAdd: in.code = Instr::kAddConstant; break;
      case kOpSubtract: in.code = Instr::kConstantMinus; break;
      case kOpMultiply: in.code = Instr::kMultiplyConstant; break;
      case kOpDivide: in.code = Instr::kConstantOver; break;
      default: in.code = Instr::kConstantPower; break;
    }
  } else {
    // Indexed by `op - kOpAdd`. This relies on the operator ids running add, subtract, multiply,
    // divide, power in this order, which is the range that `EmitOperation` checks.
    static constexpr Instr kPlain[] = {Instr::kAdd, Instr::kSubtract, Instr::kMultiply,
                                       Instr::kDivide, Instr::kPower};
    in.code = kPlain[op - kOpAdd];
  }
  Append(in);
}

bool Program::EmitCall(const CExprNode& node, int count, bool argumentsFoldable) {
  const int op = node.op;
  Instruction in;
  in.count = count;
  const FunctionEntry* entry =
      op <= function_id::kLastEvaluatedId ? FunctionImplementation(op) : nullptr;
  // An id with no evaluator becomes `kZero`. At run time it drops the arguments and pushes 0.
  if (entry == nullptr) {
    in.code = Instr::kZero;
    code_.push_back(in);
    return argumentsFoldable;
  }
  // The angle factors are fixed into the instructions now. A later change of the engine's angle
  // mode does not affect this program's built-in trigonometry.
  const AngleMode angle = engine_->GetAngleMode();
  in.kernel = entry->kernel;
  switch (entry->form) {
    case UnaryForm::kPlain: in.code = Instr::kUnary; break;
    case UnaryForm::kAngleIn:
      in.constant = AngleToRadians(angle);
      // In radians mode the factor is 1, so an angle-taking function compiles to a plain unary
      // call.
      in.code = in.constant == 1.0 ? Instr::kUnary : Instr::kUnaryAngleIn;
      break;
    // Angle-out calls keep their own form even at factor 1, because that handler also turns a NaN
    // from a number into an invalid-argument error.
    case UnaryForm::kAngleOut:
      in.constant = RadiansToAngle(angle);
      in.code = Instr::kUnaryAngleOut;
      break;
    case UnaryForm::kNonNegative: in.code = Instr::kUnaryNonNegative; break;
    case UnaryForm::kPositive: in.code = Instr::kUnaryPositive; break;
    case UnaryForm::kNone:
      in.code = Instr::kCall;
      in.function = entry->function;
      in.padded = !function_id::IsVariadic(op);
      if (function_id::TakesFunctionArgument(op) && node.left) {
        // The function-argument program for this call is the one that `EmitArguments` pushed last,
        // just before this call.
        in.index = static_cast<int>(functionArguments_.size()) - 1;
      }
      in.texts = RecordArgumentTexts(node);
      break;
  }
  Append(in);
  // A call folds only when every argument was constant and the function is marked pure.
  return argumentsFoldable && entry->pure;
}

bool Program::EmitOperation(const CExprNode& node) {
  const std::size_t start = code_.size();
  const int before = stackDepth_;
  const int op = node.op;
  bool foldable = false;
  if (op >= kOpAdd && op <= kOpPower && node.left && node.right) {
    bool left = Emit(*node.left);
    const std::size_t rightStart = code_.size();
    bool right = Emit(*node.right);
    EmitBinary(op, start, rightStart);
    foldable = left && right;
  } else {
    bool arguments = EmitArguments(node, function_id::TakesFunctionArgument(op));
    Instruction in;
    // The number of values the arguments left on the stack. This is how many the operation
    // consumes.
    in.count = stackDepth_ - before;
    switch (op) {
      case kOpPercent:
        in.code = Instr::kPercent;
        foldable = arguments;
        break;
      case kOpRandom:
        in.code = Instr::kRandom;
        break;
      case kOpUserFunction:
        in.code = Instr::kUserFunction;
        in.index = node.index;
        break;
      default:
        foldable = EmitCall(node, in.count, arguments);
        // `EmitCall` has already appended its own instruction. This `in` is not pushed.
        in.code = Instr::kZero;  // emitted by EmitCall
        break;
    }
    if (op == kOpPercent || op == kOpRandom || op == kOpUserFunction) code_.push_back(in);
  }
  // Whatever the operands pushed, the operation leaves exactly one value in their place.
  stackDepth_ = before;
  Push(1);
  return foldable && FoldFrom(start);
}

// Replaces constant code by its value when it evaluates without error; code that fails
// stays, so that it fails with its code at every evaluation.
bool Program::FoldFrom(std::size_t start) {
  // A subtree of one instruction is left as it is.
  if (code_.size() - start <= 1) return true;
  // The stack needs no more than `maxStack_`, because depth counted from `start` never exceeds the
  // overall maximum recorded so far.
  std::vector<double> stack(static_cast<std::size_t>(maxStack_ + kStackReserve));
  double value = 0.0;
  // A temporary `kEnd` stops `Execute` at the end of the subtree. It is removed again before any
  // rewrite.
  Finish();
  CalcError status = Execute(code_.data() + start, stack.data(), *engine_, value);
  code_.pop_back();
  if (status != kNoError) return false;
  // On success the whole subtree becomes a single `kConstant`. `EmitBinary` in the parent can then
  // take that constant into its own instruction.
  code_.resize(start);
  Instruction in;
  in.constant = value;
  code_.push_back(in);
  return true;
}

// --- evaluation ---

CalcError Program::RunOnHeap(const Instruction* code, CCalcEngine& engine,
                             double& result) const {
  // Used when the program needs more stack than `RunCode` keeps in its local array.
  std::vector<double> stack(static_cast<std::size_t>(maxStack_ + kStackReserve));
  return Execute(code, stack.data(), engine, result);
}

// Labels as values (a GCC and Clang extension) make the threaded dispatch below.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"

// Threaded dispatch: every instruction ends with its own jump to the next one, which the
// processor predicts far better than one shared switch. Every operation's result must be
// finite: overflow and NaN are range errors (CHECKED_NEXT).
CalcError Program::Execute(const Instruction* ip, double* stack, CCalcEngine& engine,
                           double& result) const {
  // The order must match `Instr` entry for entry. The `static_assert` below checks only the count.
  static constexpr void* kHandlers[] = {
      &&constant, &&variable, &&bound, &&user_constant, &&add, &&subtract, &&multiply,
      &&divide, &&power, &&add_constant, &&subtract_constant, &&multiply_constant,
      &&divide_constant, &&power_constant, &&constant_minus, &&constant_over,
      &&constant_power, &&square, &&integer_power, &&percent, &&random, &&unary, &&unary_angle_in,
      &&unary_angle_out, &&unary_non_negative, &&unary_positive, &&call, &&user_function,
      &&zero, &&bound_times, &&bound_squared, &&bound_integer_power, &&bound_unary, &&bound_linear,
      &&multiply_add, &&constant_minus_product, &&end};
  static_assert(std::size(kHandlers) == static_cast<std::size_t>(Instr::kEnd) + 1);

#define NEXT() goto* kHandlers[static_cast<int>((++ip)->code)]
#define CHECK(value)                                                         \
  do {                                                                       \
    if (!std::isfinite(value)) [[unlikely]] return OutOfRange(value, result); \
  } while (0)
#define CHECKED_NEXT() \
  do {                 \
    CHECK(*sp);        \
    NEXT();            \
  } while (0)

  // `sp` points at the top value. Starting one slot below the stack means the first push lands on
  // `stack[0]`.
  double* sp = stack - 1;
  const std::vector<ValueVariable>& variables = engine.Variables();
  BoundVariable* bound = BoundVariables().data();
  // `NEXT` increments `ip` before dispatching, so stepping back once makes the first dispatch land
  // on the first instruction.
  --ip;
  NEXT();

constant:
  *++sp = ip->constant;
  NEXT();
variable:
  // The index is checked on every run, because the engine's variable list can change after
  // compilation.
  if (static_cast<std::size_t>(ip->index) >= variables.size()) return Failed(kInvalidName, result);
  *++sp = variables[static_cast<std::size_t>(ip->index)].value;
  NEXT();
bound:
  *++sp = bound[ip->index].value;
  NEXT();
user_constant: {
  UserNames* users = InstalledUserNames();
  // User names are looked up at run time. The code fails with `kInvalidName` when none are
  // installed or when the index is out of range.
  if (users == nullptr || ip->index < 0 || ip->index >= users->ConstantCount()) {
    return Failed(kInvalidName, result);
  }
  *++sp = users->ConstantValue(ip->index);
  NEXT();
}
add:
  --sp;
  *sp = sp[0] + sp[1];
  CHECKED_NEXT();
subtract:
  --sp;
  *sp = sp[0] - sp[1];
  CHECKED_NEXT();
multiply:
  --sp;
  *sp = sp[0] * sp[1];
  CHECKED_NEXT();
divide:
  --sp;
  // A zero divisor is reported as its own error before dividing, instead of letting the infinity
  // become a range error.
  if (sp[1] == 0.0) return Failed(kDivisionByZero, result);
  *sp = sp[0] / sp[1];
  CHECKED_NEXT();
power: {
  --sp;
  double base = sp[0];
  double exponent = sp[1];
  *sp = std::pow(base, exponent);
  if (IsPowDomainError(*sp, base, exponent)) return Failed(kInvalidArgument, result);
  CHECKED_NEXT();
}
add_constant:
  *sp += ip->constant;
  CHECKED_NEXT();
subtract_constant:
  *sp -= ip->constant;
  CHECKED_NEXT();
multiply_constant:
  *sp *= ip->constant;
  CHECKED_NEXT();
// The constant is never zero here, because `EmitBinary` never emits `kDivideConstant` for a
// literal zero.
divide_constant:
  *sp /= ip->constant;
  CHECKED_NEXT();
power_constant: {
  double base = *sp;
  *sp = std::pow(base, ip->constant);
  if (IsPowDomainError(*sp, base, ip->constant)) return Failed(kInvalidArgument, result);
  CHECKED_NEXT();
}
constant_minus:
  *sp = ip->constant - *sp;
  CHECKED_NEXT();
constant_over:
  if (*sp == 0.0) return Failed(kDivisionByZero, result);
  *sp = ip->constant / *sp;
  CHECKED_NEXT();
constant_power: {
  double exponent = *sp;
  *sp = std::pow(ip->constant, exponent);
  if (IsPowDomainError(*sp, ip->constant, exponent)) return Failed(kInvalidArgument, result);
  CHECKED_NEXT();
}
square:
  *sp = *sp * *sp;
  CHECKED_NEXT();
integer_power:
  *sp = IntegerPower(*sp, ip->count);
  CHECKED_NEXT();
percent:
  *sp = *sp * 0.01;
  CHECKED_NEXT();
// The value is always in 0 to below 1, so no finiteness check is made.
random:
  *++sp = RandomValue();
  NEXT();
unary:
  *sp = ip->kernel(*sp);
  CHECKED_NEXT();
// A NaN from the kernel becomes a range error through the check. Only the angle-out form reports
// invalid arguments.
unary_angle_in:
  *sp = ip->kernel(*sp * ip->constant);
  CHECKED_NEXT();
unary_angle_out: {
  double x = *sp;
  double r = ip->kernel(x);
  if (std::isnan(r) && !std::isnan(x)) return Failed(kInvalidArgument, result);
  *sp = r * ip->constant;
  CHECKED_NEXT();
}
unary_non_negative:
  if (*sp < 0.0) return Failed(kNegativeSquareRoot, result);
  *sp = ip->kernel(*sp);
  CHECKED_NEXT();
unary_positive:
  if (*sp <= 0.0) return Failed(kNonPositiveLogarithm, result);
  *sp = ip->kernel(*sp);
  CHECKED_NEXT();
call: {
  // `args` points at the first of `count` arguments. For example, with three arguments and `sp` at
  // slot 9, `args` is slot 7.
  double* args = sp - ip->count + 1;
  if (ip->padded) {
    // Fixed-arity functions can read five slots beyond their arguments and find zeros there. These
    // slots are the reserved space above the deepest stack.
    for (int k = 0; k < kPadding; ++k) args[ip->count + k] = 0.0;
  }
  double value = 0.0;
  CalcError status = kNoError;
  if (ip->index >= 0) {
    // The budget scope covers the routine's repeated evaluations of its function argument.
    EvaluationBudgetScope budget;  // a routine over a function of x
    CallContext context(engine, &functionArguments_[ip->index]);
    status = ip->function(context, args, ip->count, value);
  } else {
    CallContext context(engine, nullptr, ip->texts >= 0 ? &argumentTexts_[ip->texts] : nullptr);
    status = ip->function(context, args, ip->count, value);
  }
  // The result replaces the arguments, leaving one value where they began.
  sp = args;
  *sp = value;
  // An out-of-range status is reported as plus or minus 1E300, with the sign of the value the
  // function returned.
  if (status == kNumberOutOfRange) return OutOfRange(value, result);
  if (status != kNoError) return Failed(status, result);
  CHECKED_NEXT();
}
user_function: {
  double* args = sp - ip->count + 1;
  UserNames* users = InstalledUserNames();
  if (users == nullptr) return Failed(kInvalidName, result);
  double value = 0.0;
  // Unlike built-in functions, user functions get the engine's angle mode as it is when they run.
  CalcError status =
      users->CallFunction(ip->index, args, ip->count, engine.GetAngleMode(), value);
  sp = args;
  *sp = value;
  if (status != kNoError) return Failed(status, result);
  CHECKED_NEXT();
}
zero:
  // Collapses `count` arguments into a single 0. With 3 arguments, `sp` moves down 2. With none,
  // `sp` moves up 1, which pushes the 0.
  sp -= ip->count - 1;
  *sp = 0.0;
  NEXT();
bound_times:
  *++sp = bound[ip->index].value * ip->constant;
  CHECKED_NEXT();
bound_squared: {
  const double x = bound[ip->index].value;
  *++sp = x * x;
  CHECKED_NEXT();
}
bound_integer_power:
  *++sp = IntegerPower(bound[ip->index].value, ip->count);
  CHECKED_NEXT();
bound_unary:
  *++sp = ip->kernel(bound[ip->index].value);
  CHECKED_NEXT();
bound_linear: {
  const double product = bound[ip->index].value * ip->constant;
  // The product is checked before the addition, as it would be after an unfused multiply.
  CHECK(product);
  *++sp = product + ip->second;
  CHECKED_NEXT();
}
multiply_add: {
  const double product = *sp * ip->constant;
  CHECK(product);
  *sp = product + ip->second;
  CHECKED_NEXT();
}
constant_minus_product: {
  const double product = *sp * ip->constant;
  CHECK(product);
  *sp = ip->second - product;
  CHECKED_NEXT();
}
end:
  // A complete program leaves exactly one value on the stack, and that top value is the result.
  result = *sp;
  return kNoError;

#undef CHECKED_NEXT
#undef CHECK
#undef NEXT
}

#pragma GCC diagnostic pop

}  // namespace orvella
