// The store's operations: the name rules and their codes, user-function validation,
// expression variables with their cycles, and the descriptions of names.
#include <cmath>
#include <string>

#include "engine/symbol_store.h"
#include "engine_fixture.h"

namespace orvella::test {
namespace {

class SymbolStoreTest : public EngineTest {
 protected:
  // The store is installed as the session's source of user names before any test body runs, so
  // every Run and Parse below can find the names this fixture defines.
  SymbolStoreTest() { InstallUserNames(&store_); }
  // The destructor body runs before store_ is destroyed, so nullptr replaces the installed pointer
  // while the store still exists.
  ~SymbolStoreTest() override { InstallUserNames(nullptr); }

  // Always passes true. By contrast with the false call at the end of UserFunctionDefinitions, a
  // repeated f is then judged by its own validation code and is not refused as kNameExists.
  CalcError DefineFunction(const char* definition) {
    return store_.DefineUserFunction(engine_, definition, true);
  }

  CSymbolStore store_;
};

TEST_F(SymbolStoreTest, UserFunctionDefinitions) {
  // The first definition, made before any other: v is declared as a parameter but never occurs in
  // the body "1", so the parameter check fails.
  ASSERT_EQ(store_.DefineUserFunction(engine_, "f(v) = 1", true), kArgumentsNotMatching);
  struct Case {
    const char* definition;
    CalcError code;
  };
  // Only the first four definitions succeed (f, area, k, shift); every later row expects one
  // distinct code, and the later f rows reach their own checks because the flag is true.
  const Case cases[] = {
      {"f(a) = a^2", kNoError},
      {"area(w, h) = w*h/2", kNoError},
      {"k() = 3*pi", kNoError},             // no parameters, no free names
      {"shift(a) = a + x", kNoError},       // the bound x is no free name
      {"f(x) = x^2", kPredefinedName},      // parameters cannot be x, y, z, t
      {"f(a) = 2", kArgumentsNotMatching},  // every parameter must occur
      {"f(a) = a*b", kArgumentsNotMatching},// and nothing else may
      {"f(a, a) = a", kArgumentsNotMatching},
      {"f(f) = f", kInvalidVariable},
      {"sin(a) = a", kPredefinedName},
      {"2f(a) = a", kInvalidName},
      {"f(a b) = a", kInvalidName},
      {"f a = a", kBadArgument},            // no NAME(parameters)
      {"(a) = a", kBadArgument},
      {"f(a) a", kMissingEqualSign},
      {"f(a) =", kDanglingEqualSign},
      {"= a", kDanglingEqualSign},
      {"g(a) = f(a)+1", kContainsUserFunction},
      {"e(a) = a", kNameExists},            // e is a predefined constant
      {"g(a) = (a", kUnbalancedParenthesis},
  };
  // Each failure must leave nothing behind, which the count on the next line checks.
  for (const Case& c : cases) EXPECT_EQ(DefineFunction(c.definition), c.code) << c.definition;
  // 4 is f, area, k and shift; none of the failing rows added an entry, and no row made a second
  // f.
  EXPECT_EQ(store_.UserFunctions().size(), 4u);
  // With the flag false, a definition of an existing name is refused before it replaces anything.
  EXPECT_EQ(store_.DefineUserFunction(engine_, "f(b) = b+1", false), kNameExists);
}

TEST_F(SymbolStoreTest, UserFunctionCallsUseTheirOwnEngine) {
  ASSERT_EQ(DefineFunction("area(w, h) = w*h/2"), kNoError);
  ASSERT_EQ(DefineFunction("sq(q) = q^2"), kNoError);
  // area(3, 4) is 3*4/2 = 6 and sq(2) is 2^2 = 4, giving 10 exactly.
  EXPECT_EQ(Run("area(3, 4) + sq(2)").value, 10);
  // The call matches area regardless of case; the argument count is checked against the two
  // parameters while parsing, not at evaluation.
  EXPECT_EQ(Run("AREA(1,2,3)").parseCode, kWrongArgumentCount);
  engine_.SetAngleMode(AngleMode::Degrees);
  ASSERT_EQ(DefineFunction("s(a) = SIN(a)"), kNoError);
  // SIN(30) is 0.5 only when 30 is read as degrees, the mode set just before.
  EXPECT_DOUBLE_EQ(Run("s(30)").value, 0.5);  // in the angle mode of the caller
  // Index 0 is area, the first function defined in this test.
  const CUserFunction& area = *store_.UserFunctions()[0];
  EXPECT_EQ(area.Header(), "area(w, h)");
  EXPECT_EQ(area.Definition(), "area(w, h) = w*h/2");
  EXPECT_EQ(area.Parameters(), (std::vector<std::string>{"w", "h"}));
  // Replacing keeps the entry at index 0 and swaps its parameters and body, so the same call now
  // gives 3*4 = 12.
  ASSERT_EQ(store_.ReplaceUserFunction(engine_, 0, "area(b, h) = b*h"), kNoError);
  EXPECT_EQ(Run("area(3, 4)").value, 12);
  // The new text names sq, which already lives at index 1, so the replacement is refused.
  EXPECT_EQ(store_.ReplaceUserFunction(engine_, 0, "sq(a) = a"), kNameExists);
  store_.DeleteUserFunction(0);
  // Once deleted, the name is not found while parsing, not merely at evaluation.
  EXPECT_EQ(Run("area(3, 4)").parseCode, kUnrecognizedFunction);
}

TEST_F(SymbolStoreTest, NameRulesAndClashes) {
  ASSERT_EQ(store_.AddOrSetVariable(engine_, "v", 1, false), kNoError);
  // The clash test ignores case, and with the flag false the existing v is not overwritten.
  EXPECT_EQ(store_.AddOrSetVariable(engine_, "V", 2, false), kNameExists);
  EXPECT_EQ(store_.AddOrSetVariable(engine_, "v", 2, true), kNoError);
  EXPECT_EQ(engine_.Variables()[0].value, 2);
  // Even with the flag set, an expression variable cannot take a name held by a value variable.
  EXPECT_EQ(store_.DefineExpressionVariable(engine_, "v", "1", true), kNameExists);
  // e and pi are both built in, yet they give different codes: kNameExists for e, kPredefinedName
  // for pi and the bound t.
  EXPECT_EQ(store_.AddOrSetVariable(engine_, "e", 1, true), kNameExists);
  EXPECT_EQ(store_.AddOrSetVariable(engine_, "pi", 3, true), kPredefinedName);
  EXPECT_EQ(store_.AddOrSetVariable(engine_, "t", 3, true), kPredefinedName);
  EXPECT_EQ(store_.AddOrSetVariable(engine_, "1v", 3, true), kInvalidName);
  EXPECT_EQ(store_.AddOrSetVariable(engine_, "my var", 3, true), kInvalidName);
  SwitchOffBoundVariable(kBoundT);
  // With t switched off, the name becomes an ordinary free name; the reset on the next line turns
  // it back on.
  EXPECT_EQ(store_.AddOrSetVariable(engine_, "t", 3, true), kNoError);  // t switched off
  ResetBoundVariables();
  ASSERT_EQ(DefineFunction("f(a) = a"), kNoError);
  EXPECT_EQ(store_.AddOrSetVariable(engine_, "F", 1, true), kNameExists);
  // The symbol f clashes with the user function f; the constant's long name "Answer" plays no part
  // here.
  EXPECT_EQ(store_.AddUserConstant(engine_, "Answer", "", "f", 42), kNameExists);
  ASSERT_EQ(store_.AddUserConstant(engine_, "Earth gravity", "m/s^2", "g", 9.81), kNoError);
  // G clashes with the symbol g regardless of case.
  EXPECT_EQ(store_.AddUserConstant(engine_, "Other", "", "G", 1), kNameExists);
  EXPECT_EQ(DefineFunction("g(a) = a"), kNameExists);
  // Empty or blank symbols are accepted as they stand.
  EXPECT_EQ(store_.AddUserConstant(engine_, "No symbol", "", "", 7), kNoError);  // no checks
  EXPECT_EQ(store_.AddUserConstant(engine_, "Again", "", " ", 8), kNoError);
  // Doubling 9.81 only changes the exponent of the double, so the result equals the literal 19.62
  // exactly.
  EXPECT_EQ(Run("g*2").value, 19.62);
  // Index 0 is v, the first value variable; g is already taken by the constant's symbol.
  EXPECT_EQ(store_.RenameVariable(engine_, 0, "g"), kNameExists);
  EXPECT_EQ(store_.RenameVariable(engine_, 0, "w"), kNoError);
  // After this test's adds, only two value variables exist (w and t), so index 5 is out of range.
  EXPECT_EQ(store_.RenameVariable(engine_, 5, "w"), kInvalidName);
  EXPECT_EQ(store_.RenameUserConstant(engine_, 0, "grav"), kNoError);
  // Renaming the constant changes the symbol that lookups match.
  EXPECT_EQ(Run("grav").value, 9.81);
}

TEST_F(SymbolStoreTest, ExpressionVariablesKeepTheirFormulaOnFailure) {
  ASSERT_EQ(store_.DefineExpressionVariable(engine_, "b", "1", true), kNoError);
  ASSERT_EQ(store_.DefineExpressionVariable(engine_, "a", "2*b", true), kNoError);
  // b = a with a = 2*b closes a cycle; the refused definition must not replace b's formula.
  EXPECT_EQ(store_.DefineExpressionVariable(engine_, "b", "a", true), kCircularReference);
  EXPECT_EQ(engine_.ExpressionVariables()[0].formula, "1");
  // zz is unknown, so defining c fails; the entry made for c is removed again.
  EXPECT_EQ(store_.DefineExpressionVariable(engine_, "c", "2*zz", true), kUnrecognizedFunction);
  EXPECT_EQ(engine_.ExpressionVariables().size(), 2u);  // the new entry is gone again
  // The flag false refuses a new formula for the existing a.
  EXPECT_EQ(store_.DefineExpressionVariable(engine_, "a", "3", false), kNameExists);

  ASSERT_EQ(store_.EvaluateExpressionVariable(engine_, 1), kNoError);
  EXPECT_TRUE(engine_.ExpressionVariables()[1].cacheValid);
  // a is 2*b with b = 1, so the cached value is 2.
  EXPECT_EQ(engine_.ExpressionVariables()[1].cachedValue, 2);
  ASSERT_EQ(store_.SetExpressionVariableFormula(engine_, 0, "5"), kNoError);
  // Changing b's formula invalidates the cache of every expression variable, including those that
  // depend on b.
  EXPECT_FALSE(engine_.ExpressionVariables()[1].cacheValid);  // every cache is stale now
  // 2*5 = 10 comes from the new formula for b, not from the stale cache of 2.
  EXPECT_EQ(Run("a").value, 10);  // always computed from the current formula

  ASSERT_EQ(store_.RenameExpressionVariable(engine_, 0, "base"), kNoError);
  // a's formula still reads 2*b, and b no longer exists after the rename.
  EXPECT_EQ(Run("a").parseCode, kUnrecognizedFunction);  // formulas are not rewritten
  EXPECT_EQ(store_.RenameExpressionVariable(engine_, 0, "a"), kNameExists);
}

// A removed entry is gone from lookups; formulas that named it fail at their next use, and
// an expression parsed before the removal cannot reach a shifted neighbour by its old index.
TEST_F(SymbolStoreTest, DeletingEntries) {
  ASSERT_EQ(store_.AddOrSetVariable(engine_, "u", 1, true), kNoError);
  ASSERT_EQ(store_.AddOrSetVariable(engine_, "w", 2, true), kNoError);
  engine_.SetExpression("w");
  ASSERT_EQ(engine_.Parse(), kNoError);
  // Deleting index 0 moves w from index 1 to index 0.
  EXPECT_EQ(store_.DeleteVariable(engine_, 0), kNoError);
  EXPECT_EQ(engine_.FindVariable("u"), -1);
  // The expression "w" was parsed before the deletion; parsing it again resolves w at index 0, so
  // the evaluation that follows gives 2.
  EXPECT_EQ(engine_.Parse(), kNoError);  // parsed again: w is found at its new place
  EXPECT_EQ(engine_.Evaluate(), 2);
  // Only one value variable remains, so index 1 is out of range.
  EXPECT_EQ(store_.DeleteVariable(engine_, 1), kInvalidName);

  ASSERT_EQ(store_.DefineExpressionVariable(engine_, "b", "1", true), kNoError);
  ASSERT_EQ(store_.DefineExpressionVariable(engine_, "a", "2*b", true), kNoError);
  ASSERT_EQ(store_.EvaluateExpressionVariable(engine_, 1), kNoError);
  // Deleting b moves a to index 0 and clears a's cached value from the evaluation above.
  EXPECT_EQ(store_.DeleteExpressionVariable(engine_, 0), kNoError);
  EXPECT_FALSE(engine_.ExpressionVariables()[0].cacheValid);
  EXPECT_EQ(Run("a").parseCode, kUnrecognizedFunction);
  // Negative indices are refused with the same code as indices that are too large.
  EXPECT_EQ(store_.DeleteExpressionVariable(engine_, -1), kInvalidName);

  ASSERT_EQ(store_.AddUserConstant(engine_, "Earth gravity", "m/s^2", "g", 9.81), kNoError);
  EXPECT_EQ(store_.DeleteUserConstant(0), kNoError);
  EXPECT_EQ(store_.FindConstant("g"), -1);
  // The constant list is empty now, so index 0 is out of range.
  EXPECT_EQ(store_.DeleteUserConstant(0), kInvalidName);
}

// Each definition doubles the expanded tree: the chain stops with Overflow at a bounded
// size instead of taking gigabytes, and what was defined before still evaluates.
TEST_F(SymbolStoreTest, DoublingDefinitionsStopWithOverflow) {
  ASSERT_EQ(store_.DefineExpressionVariable(engine_, "v0", "1", true), kNoError);
  int level = 1;
  CalcError code = kNoError;
  // Level n defines vn as v(n-1)+v(n-1), which doubles the expanded tree. The loop stops at the
  // first failing definition, because the increment still runs after that failure.
  for (; level <= 25 && code == kNoError; ++level) {
    const std::string previous = "v" + std::to_string(level - 1);
    code = store_.DefineExpressionVariable(engine_, "v" + std::to_string(level),
                                           previous + "+" + previous, true);
  }
  // If all 25 levels had succeeded, code would still be kNoError here.
  EXPECT_EQ(code, kOverflow);
  // The failing level is level-1 after the final increment, so the last success is level-2. For
  // example, a failure at v12 leaves level at 13 and lastDefined at 11.
  const int lastDefined = level - 2;
  EXPECT_GE(lastDefined, 10);
  // The value of vn is 2^n; ldexp(1.0, n) gives it exactly.
  EXPECT_EQ(Run("v" + std::to_string(lastDefined)).value, std::ldexp(1.0, lastDefined));
}

TEST_F(SymbolStoreTest, StoreChecksLeaveTheEnginesExpression) {
  engine_.SetExpression("1+2");
  ASSERT_EQ(store_.DefineExpressionVariable(engine_, "q", "4", true), kNoError);
  // Validating a definition does not overwrite the text the engine holds.
  EXPECT_EQ(engine_.Expression(), "1+2");
}

TEST_F(SymbolStoreTest, Descriptions) {
  ASSERT_EQ(DefineFunction("f(a) = a+1"), kNoError);
  ASSERT_EQ(store_.AddUserConstant(engine_, "Earth gravity", "m/s^2", "g", 9.81), kNoError);
  ASSERT_EQ(store_.DefineExpressionVariable(engine_, "ex", "2*3", true), kNoError);
  ASSERT_EQ(store_.AddOrSetVariable(engine_, "v", 0.1, true), kNoError);
  struct Case {
    const char* name;
    DescribedKind kind;
    const char* text;
  };
  const Case cases[] = {
      {"logn", DescribedKind::kBuiltInFunction, "LOGN(n, x)"},
      {"c0", DescribedKind::kPredefinedConstant, "Speed of light in vacuum (299792458 m/s)"},
      {"F", DescribedKind::kUserFunction, "f(a) = a+1"},
      {"g", DescribedKind::kUserConstant, "Earth gravity (9.81 m/s^2)"},
      {"ex", DescribedKind::kExpressionVariable, "'2*3'"},
      {"v", DescribedKind::kValueVariable, "0.1"},
      {"nothing", DescribedKind::kUnknown, ""},
  };
  for (const Case& c : cases) {
    // "F" finds f regardless of case. A name with no match gives kUnknown with empty text.
    Description d = store_.Describe(engine_, c.name);
    EXPECT_EQ(d.kind, c.kind) << c.name;
    EXPECT_EQ(d.text, c.text) << c.name;
  }
}

}  // namespace
}  // namespace orvella::test
