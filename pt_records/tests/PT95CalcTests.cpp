// The PT-95 formula evaluator: one table of formulas with their decimal
// results as CBCD prints them (or "fails"), the limits of its tables, the
// use flags it sets, the check-only mode, and the library's rules for
// building decimal numbers.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "BCD.h"
#include "TdocPT95Calc.h"

namespace {

using orv::pt95::BCDFromDouble;
using orv::pt95::BCDFromText;

constexpr const char* kFails = "fails";

// Variables the formulas below refer to.
CTdocPT95VariableList Variables() {
  CTdocPT95VariableList list;
  const struct {
    short index;
    const char* name;
    const char* value;
  } vars[] = {
      {0, "EP1", "10.0000"},
      {10, "CO1", ""},  // empty until a formula's result is written there
      {33, "BL1", "0.5"},
      {43, "S", " 2.5 "},
      {44, "TF1", "1e3"},
      {50, "X", "2"},
      {51, "NEG", "-3"},
      {52, "L15", "123456789.01234"},   // 15 characters
      {53, "L16", "123456789.012345"},  // 16 characters
      {54, "BAD", "1 2"},
      {55, "HEX", "0x10"},
      {56, "INF", "inf"},
      {57, "A B", "4"},
  };
  for (const auto& v : vars) {
    list.SetCalcVarName(v.index, v.name);
    list.SetCalcVarValue(v.index, v.value);
  }
  return list;
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The value as CBCD prints it with `decimals` places, rounded half up; or
// "fails".
std::string Evaluate(const std::string& formula, int decimals) {
  CTdocPT95Calc calc;
  calc.SetCalcVar(Variables());
  CBCD result("12345");
  const int answer = calc.UserCaluation(formula.c_str(), &result, kCalcEvaluate);
  const int ok = calc.ConcCalculation(formula.c_str(), nullptr);
  EXPECT_EQ(ok, answer == 0 ? 1 : 0) << formula;
  if (answer != 0) {
    EXPECT_EQ(answer, -1) << formula;
    EXPECT_EQ(result.GetString(0, orv::kRoundHalfUp), "12345") << formula << ": result written";
    return kFails;
  }
  return result.GetString(decimals, orv::kRoundHalfUp).GetString();
}

TEST(PT95Calc, FormulasAndTheirDecimalResults) {
  const struct {
    const char* formula;
    int decimals;
    const char* expected;
  } cases[] = {
      // Precedence and associativity.
      {"2+3*4", 0, "14"},
      {"(2+3)*4", 0, "20"},
      {"10-4-3", 0, "3"},
      {"8/4/2", 0, "1"},
      {"2*3^2", 0, "18"},
      {"2^3^2", 0, "512"},  // "^" is taken from the right
      {"2^3*2", 0, "16"},   // "^" binds before "*"
      {"(2)-3", 0, "-1"},   // a "-" after ")" is an operator
      {"((1+2)*(3+4))/7", 0, "3"},
      // Decimal arithmetic, 15 significant digits rounded half up.
      {"0.1+0.2", 17, "0.30000000000000000"},
      {"1/3", 15, "0.333333333333333"},
      {"2/3", 15, "0.666666666666667"},
      {"1.1*1.1", 4, "1.2100"},
      {"5.", 1, "5.0"},
      {".5", 2, "0.50"},
      {"007", 0, "7"},
      // Unary minus folds into the number that follows it.
      {"-5+2", 0, "-3"},
      {"2*-3", 0, "-6"},
      {"(-3)", 0, "-3"},
      {"2^-1", 2, "0.50"},
      {"3-2", 0, "1"},
      {"3--2", 0, kFails},  // "--" fails at once
      {"-(3)", 0, kFails},  // a "-" before "(" stays an operator
      {"-NEG", 0, kFails},  // "--3" is no number
      {"NEG*X", 0, "-6"},
      // Names run to the next operator; blanks belong to them.
      {"2 * 3", 0, kFails},
      {"  2*3\t\n", 0, "6"},
      {"A B*2", 0, "8"},
      {"3X", 0, kFails},   // two operands without an operator
      {"3Q", 0, kFails},   // no variable Q
      {"bl1", 0, kFails},  // names are matched with their case
      {"BL1*2", 1, "1.0"},
      {"(EP1-BL1)*TF1/S", 1, "3800.0"},
      // Number pieces run over hexadecimal digits and points.
      {"3B", 0, kFails},
      {"1A+1", 0, kFails},
      {"12e3", 0, kFails},
      {"1.2.3", 0, kFails},
      {".", 0, kFails},
      {"0x10", 0, kFails},  // "0" and a name "x10" no variable carries
      // Values read in full by strtod, then as decimal numbers.
      {"TF1", 0, "1000"},
      {"S", 2, "2.50"},
      {"CO1", 0, kFails},
      {"CO1+1", 0, kFails},
      {"BAD", 0, kFails},
      {"HEX", 0, kFails},
      {"INF", 0, kFails},
      // Division by zero and results that are no finite number.
      {"5/0", 0, kFails},
      {"5/0.0", 0, kFails},
      {"5/(2-2)", 0, kFails},
      {"0/5", 0, "0"},
      {"0^-1", 0, kFails},
      {"(-8)^0.5", 0, kFails},
      {"10^385", 0, kFails},
      {"2^0.5", 14, "1.41421356237310"},
      {"1.5^2", 2, "2.25"},
      {"3^40", 0, "12157665459056900000"},
      // Structure.
      {"(1+2", 0, kFails},
      {"1+2)", 0, kFails},
      {"()", 0, kFails},
      {"(2)3", 0, kFails},
      {"2+", 0, kFails},
      {"*2", 0, kFails},
      {"", 0, kFails},
      {"   ", 0, kFails},
  };
  for (const auto& c : cases) EXPECT_EQ(Evaluate(c.formula, c.decimals), c.expected) << c.formula;
}

TEST(PT95Calc, CheckOnlyModeStopsBeforeTheArithmetic) {
  CTdocPT95Calc calc;
  calc.SetCalcVar(Variables());
  CBCD result("1");
  EXPECT_EQ(calc.UserCaluation("5/(X-X)", &result, kCalcCheckOnly), 0);
  EXPECT_EQ(calc.UserCaluation("CO1*2", nullptr, kCalcCheckOnly), 0);
  EXPECT_EQ(result.GetString(0, orv::kRoundHalfUp), "1");
  EXPECT_EQ(calc.UserCaluation("5/(X-X)", &result, kCalcEvaluate), -1);
  EXPECT_EQ(calc.UserCaluation("X*", nullptr, kCalcCheckOnly), -1);
  EXPECT_EQ(calc.UserCaluation("Q", nullptr, kCalcCheckOnly), -1);
}

TEST(PT95Calc, UseFlagsMarkExactlyTheVariablesAFormulaNames) {
  CTdocPT95Calc calc;
  calc.SetCalcVar(Variables());
  CBCD result;
  ASSERT_EQ(calc.ConcCalculation("(EP1-BL1)*TF1/S+BL1", &result), 1);
  CTdocPT95VariableList list = calc.GetCalcVar();
  EXPECT_EQ(list.GetUseVariableCount(), 4);
  for (short i : {0, 33, 43, 44}) EXPECT_EQ(list.GetCalcVarUseFlag(i), 1) << i;

  // A formula that fails in its evaluation keeps the flags of the names it
  // read; the evaluator clears none itself.
  EXPECT_EQ(calc.ConcCalculation("X/CO1", &result), 0);
  list = calc.GetCalcVar();
  EXPECT_EQ(list.GetUseVariableCount(), 6);
  EXPECT_EQ(list.GetCalcVarUseFlag(10), 1);
  EXPECT_EQ(list.GetCalcVarUseFlag(50), 1);

  list.ClearUseFlag();
  calc.SetCalcVar(list);
  EXPECT_EQ(calc.GetCalcVar().GetUseVariableCount(), 0);
}

TEST(PT95Calc, CopiesCarryTheVariables) {
  CTdocPT95Calc calc;
  calc.SetCalcVar(Variables());
  CBCD result;
  ASSERT_EQ(calc.ConcCalculation("X", &result), 1);
  CTdocPT95Calc copy(calc);
  EXPECT_EQ(copy.GetCalcVar().GetCalcVarUseFlag(50), 1);
  ASSERT_EQ(copy.ConcCalculation("BL1*X", &result), 1);
  EXPECT_EQ(result.GetString(1, orv::kRoundHalfUp), "1.0");
  EXPECT_EQ(calc.GetCalcVar().GetCalcVarUseFlag(33), 0);
  CTdocPT95Calc assigned;
  assigned = copy;
  EXPECT_EQ(assigned.GetCalcVar().GetUseVariableCount(), 2);
}

// Formulas beyond the evaluator's tables fail like invalid ones; those just
// inside them evaluate.
TEST(PT95Calc, FormulasBeyondTheTablesFail) {
  // 100 characters once trimmed: nine "123456789+" and "1234567890".
  const std::string hundred = Repeat("123456789+", 9) + "1234567890";
  ASSERT_EQ(hundred.size(), 100u);
  EXPECT_EQ(Evaluate(hundred, 0), "2345678991");
  EXPECT_EQ(Evaluate("  " + hundred + "   ", 0), "2345678991");
  EXPECT_EQ(Evaluate(Repeat("123456789+", 9) + "01234567890", 0), kFails);

  // 51 tokens; 52 counted before a sign folds into its number.
  EXPECT_EQ(Evaluate("1" + Repeat("+1", 25), 0), "26");
  EXPECT_EQ(Evaluate("-1" + Repeat("+1", 24), 0), "23");
  EXPECT_EQ(Evaluate("-1" + Repeat("+1", 25), 0), kFails);
  EXPECT_EQ(Evaluate("(" + Repeat("1+", 25) + "1)", 0), kFails);  // 53

  // Operand texts of 15 characters: numbers, values, signed numbers.
  EXPECT_EQ(Evaluate("123456789.01234", 5), "123456789.01234");
  EXPECT_EQ(Evaluate("123456789.012345", 0), kFails);
  EXPECT_EQ(Evaluate("L15", 5), "123456789.01234");
  EXPECT_EQ(Evaluate("L16", 0), kFails);
  EXPECT_EQ(Evaluate("-12345678.01234", 5), "-12345678.01234");
  EXPECT_EQ(Evaluate("-L15", 0), kFails);
  EXPECT_EQ(Evaluate("0-L15", 5), "-123456789.01234");
}

// Formulas as a damaged document or card may hold them: whatever they are,
// the evaluator answers 0 or -1 and stays inside its tables (the sanitizers
// watch the latter).
TEST(PT95Calc, ArbitraryTextsNeverReachOutsideTheTables) {
  const std::string alphabet = "0123456789.+-*/^() \tABXSEP1L56\x82";
  std::mt19937 random(20240601u);
  CTdocPT95Calc calc;
  calc.SetCalcVar(Variables());
  for (int n = 0; n < 3000; ++n) {
    std::string formula(random() % 130, ' ');
    for (char& c : formula) c = alphabet[random() % alphabet.size()];
    CBCD result;
    const int answer = calc.UserCaluation(formula.c_str(), &result, static_cast<CalcType>(n % 3));
    ASSERT_TRUE(answer == 0 || answer == -1) << formula;
  }
  const struct {
    std::string formula;
    int answer;
  } edges[] = {
      {std::string(100, '('), -1},                              // more than 51 tokens
      {std::string(100, '-'), -1},                              // "--"
      {std::string(100, '9'), -1},                              // an operand of 100 characters
      {Repeat("(", 25) + "1" + Repeat(")", 25), 0},             // 51 tokens, 25 deep
      {Repeat("-(", 30) + "1", -1},                             // 61 tokens
      {Repeat("L15*", 24) + "L15", 0},                          // 1.2E+202
      {"L15^L15", -1},                                          // beyond the decimal range
      {std::string(52, 'Z') + "+" + std::string(47, 'Y'), -1},  // a piece of 52 characters
  };
  for (const auto& e : edges) {
    CBCD result;
    EXPECT_EQ(calc.UserCaluation(e.formula.c_str(), &result, kCalcEvaluate), e.answer) << e.formula;
  }
}

TEST(PT95Calc, NamesUpTo51CharactersAreRead) {
  CTdocPT95VariableList list;
  const std::string name51(51, 'N');
  const std::string name52(52, 'M');
  list.SetCalcVarName(1, name51.c_str());
  list.SetCalcVarValue(1, "3");
  list.SetCalcVarName(2, name52.c_str());
  list.SetCalcVarValue(2, "4");
  CTdocPT95Calc calc;
  calc.SetCalcVar(list);
  CBCD result;
  EXPECT_EQ(calc.ConcCalculation((name51 + "*2").c_str(), &result), 1);
  EXPECT_EQ(result.GetString(0, orv::kRoundHalfUp), "6");
  EXPECT_EQ(calc.ConcCalculation((name52 + "*2").c_str(), &result), 0);
  EXPECT_EQ(calc.GetCalcVar().GetCalcVarUseFlag(2), 0);
}

TEST(PT95Decimal, TextIsTrimmedAndDoublesPassThroughSixDecimals) {
  EXPECT_EQ(BCDFromText(" \t1.50 \n").GetString(3, orv::kRoundHalfUp), "1.500");
  EXPECT_TRUE(BCDFromText("  -2 ") == CBCD("-2"));
  EXPECT_EQ(BCDFromText("1.5x").GetString(0, orv::kRoundHalfUp), "NaN");
  EXPECT_EQ(BCDFromText(nullptr).GetString(0, orv::kRoundHalfUp), "NaN");

  EXPECT_EQ(BCDFromDouble(1.0 / 3.0).GetString(8, orv::kRoundHalfUp), "0.33333300");
  EXPECT_EQ(BCDFromDouble(2.5e-7).GetString(7, orv::kRoundHalfUp), "0.0000000");
  EXPECT_EQ(BCDFromDouble(0.0000015).GetString(7, orv::kRoundHalfUp), "0.0000020");
  EXPECT_EQ(BCDFromDouble(1234.5).GetString(1, orv::kRoundHalfUp), "1234.5");
  // Beyond 31 characters of fixed notation the whole text is read, rounded
  // to 15 digits.
  EXPECT_EQ(BCDFromDouble(1e30).GetString(0, orv::kRoundHalfUp), "1000000000000000000000000000000");
  EXPECT_EQ(BCDFromDouble(-123456789012345678901234567890.0).GetString(0, orv::kRoundHalfUp),
            "-123456789012346000000000000000");
}

}  // namespace
