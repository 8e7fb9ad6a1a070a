// The formula evaluator: its grammar from a table of cases, the use flags it
// sets, its limits, a check against an independent evaluation of random
// well-formed formulas, and random texts that must fail cleanly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "TdocPT83Calc.h"
#include "TdocPT83VariableList.h"

namespace {

CTdocPT83VariableList Variables() {
  CTdocPT83VariableList list;
  const struct {
    short index;
    const char* name;
    double value;
  } vars[] = {{0, "EP1", 2.5}, {48, "TF", 2.0}, {21, "C1", 0.0}, {70, "TM", 37230.0}};
  for (const auto& v : vars) {
    list.SetCalcVarName(v.index, v.name);
    list.SetCalcVarValue(v.index, v.value);
    list.SetCalcVarMode(v.index, 0);
  }
  return list;
}

struct Outcome {
  int ok;
  double value;
};

Outcome Eval(CTdocPT83Calc& calc, const std::string& formula) {
  double value = 123.0;
  const int ok = calc.Evaluate(formula.c_str(), &value);
  return {ok, value};
}

TEST(PT83Calc, Grammar) {
  const struct {
    const char* formula;
    int ok;
    double value;
  } cases[] = {
      {"1 + 2 * 3", 1, 7.0},
      {"(1 + 2) * 3", 1, 9.0},
      {"8 / 4 / 2", 1, 1.0},
      {"8 - 4 - 2", 1, 2.0},
      {"-2 * 3", 1, -6.0},
      {"2 * (-3)", 1, -6.0},
      {"2 * -3", 0, 0.0},
      {"2 - -3", 0, 0.0},
      {"2 + * 3", 0, 0.0},
      {"-+3", 0, 0.0},
      {"  1 . 5  ", 1, 1.5},
      {"\t7\t", 1, 7.0},
      {".5", 1, 0.5},
      {"5.", 1, 5.0},
      {"2 *", 1, 0.0},
      {"3 +", 1, 3.0},
      {"()", 1, 0.0},
      {"((2))", 1, 2.0},
      {"1 / 0", 0, 0.0},
      {"1 / (2 - 2)", 0, 0.0},
      {"1 / C1", 0, 0.0},
      {"EP1 * TF", 1, 5.0},
      {"ep1 * TF", 0, 0.0},
      {"-EP1", 1, -2.5},
      {"TM / 3600", 1, 37230.0 / 3600.0},
      {"2EP1", 1, 2.5},
      {"1.5EP1", 1, 2.5},
      {"E P1", 1, 2.5},
      {"1..5", 0, 0.0},
      {"1.5.EP1", 0, 0.0},
      {"-(3)", 0, 0.0},
      {"2(3)", 0, 0.0},
      {"EP1 = TF", 0, 0.0},
      {")", 0, 0.0},
      {"(1 + 2", 0, 0.0},
      {"1e3", 0, 0.0},  // no exponent form: "e3" is a name
      {"XYZ", 0, 0.0},
      {"", 1, -1.0},
      {"   ", 1, -1.0},
  };
  for (const auto& c : cases) {
    CTdocPT83Calc calc;
    calc.SetVariableList(Variables());
    const Outcome r = Eval(calc, c.formula);
    EXPECT_EQ(r.ok, c.ok) << '"' << c.formula << '"';
    EXPECT_DOUBLE_EQ(r.value, c.value) << '"' << c.formula << '"';
  }
}

// Numbers are built digit by digit: whole digits as v * 10 + d, the k-th
// decimal adding d / 10^k, which can differ from the nearest double of the
// text in the last place.
TEST(PT83Calc, NumbersAreBuiltDigitByDigit) {
  CTdocPT83Calc calc;
  struct Case {
    const char* text;
    double expected;
  } cases[] = {
      {"0.1", 0.1},
      {"1.005", ((1.0 + 0 / 10.0) + 0 / 100.0) + 5 / 1000.0},
      {"2.675", ((2.0 + 6 / 10.0) + 7 / 100.0) + 5 / 1000.0},
      {"12.5", 12.5},
      {"1234567890123", 1234567890123.0},
      {".5", 0.5},
      {"3.", 3.0},
  };
  for (const auto& c : cases) {
    double value = 0.0;
    ASSERT_EQ(calc.Evaluate(c.text, &value), 1) << c.text;
    EXPECT_EQ(value, c.expected) << c.text;
  }
}

TEST(PT83Calc, MarksTheVariablesItLooksUp) {
  CTdocPT83Calc calc;
  calc.SetVariableList(Variables());
  EXPECT_EQ(Eval(calc, "EP1 * TF").ok, 1);
  CTdocPT83VariableList list = calc.GetVariableList();
  EXPECT_EQ(list.GetCalcVarUseFlag(0), 1);
  EXPECT_EQ(list.GetCalcVarUseFlag(48), 1);
  EXPECT_EQ(list.GetUseVariableCount(), 2);

  // Flags set before a failure stay; names are case-sensitive.
  calc.SetVariableList(Variables());
  EXPECT_EQ(Eval(calc, "TM + ep1").ok, 0);
  list = calc.GetVariableList();
  EXPECT_EQ(list.GetCalcVarUseFlag(70), 1);
  EXPECT_EQ(list.GetCalcVarUseFlag(0), 0);
  EXPECT_EQ(list.GetUseVariableCount(), 1);

  // An existing flag is left as it is.
  CTdocPT83VariableList flagged = Variables();
  flagged.SetCalcVarUseFlag(48, 7);
  calc.SetVariableList(flagged);
  EXPECT_EQ(Eval(calc, "TF").value, 2.0);
  EXPECT_EQ(calc.GetVariableList().GetCalcVarUseFlag(48), 7);
}

TEST(PT83Calc, NotANumberIsNoResult) {
  CTdocPT83VariableList list = Variables();
  list.SetRoundUpFlag(0);
  list.SetCalcVarValue(0, std::nan(""));
  list.SetCalcVarValue(48, HUGE_VAL);
  CTdocPT83Calc calc;
  calc.SetVariableList(list);
  EXPECT_EQ(Eval(calc, "EP1").ok, 0);
  EXPECT_EQ(Eval(calc, "EP1").value, 0.0);
  EXPECT_EQ(Eval(calc, "TF - TF").ok, 0);
  const Outcome r = Eval(calc, "TF * 2");
  EXPECT_EQ(r.ok, 1);
  EXPECT_EQ(r.value, HUGE_VAL);
}

// The first reference reads the stored value; writing the use flag back
// rounds what is stored, which later references then read.
TEST(PT83Calc, LookupRoundsTheStoredValueAfterReadingIt) {
  CTdocPT83VariableList list = Variables();
  list.SetCalcVarValue(0, 1.234567895);
  CTdocPT83Calc calc;
  calc.SetVariableList(list);
  EXPECT_EQ(Eval(calc, "EP1").value, 1.234567895);
  EXPECT_DOUBLE_EQ(calc.GetVariableList().GetCalcVarValue(0), 1.2345679);
  EXPECT_DOUBLE_EQ(Eval(calc, "EP1").value, 1.2345679);

  list.SetRoundUpFlag(0);
  calc.SetVariableList(list);
  Eval(calc, "EP1");
  EXPECT_EQ(calc.GetVariableList().GetCalcVarValue(0), 1.234567895);
}

TEST(PT83Calc, LengthLimitsRefuseRatherThanCut) {
  CTdocPT83Calc calc;
  // 255 characters: 128 ones joined by plus signs.
  std::string sum = "1";
  for (int i = 1; i < 128; ++i) sum += "+1";
  ASSERT_EQ(sum.size(), 255u);
  EXPECT_EQ(Eval(calc, sum).ok, 1);
  EXPECT_EQ(Eval(calc, sum).value, 128.0);
  EXPECT_EQ(Eval(calc, sum + " ").ok, 0);
  EXPECT_EQ(Eval(calc, sum + "+1").value, 0.0);

  const std::string nested = std::string(127, '(') + "1" + std::string(127, ')');
  EXPECT_EQ(Eval(calc, nested).value, 1.0);

  CTdocPT83VariableList list;
  const std::string name31(31, 'N');
  list.SetCalcVarName(3, name31.c_str());
  list.SetCalcVarValue(3, 4.0);
  list.SetCalcVarName(4, (name31 + "X").c_str());
  list.SetCalcVarValue(4, 5.0);
  calc.SetVariableList(list);
  EXPECT_EQ(Eval(calc, name31).value, 4.0);
  EXPECT_EQ(Eval(calc, name31 + "X").ok, 0);
  EXPECT_EQ(calc.GetVariableList().GetCalcVarUseFlag(4), 0);

  double value = 5.0;
  EXPECT_EQ(calc.Evaluate(nullptr, &value), 0);
  EXPECT_EQ(value, 0.0);
}

// Random formulas of small whole numbers over + - * / and parentheses, with
// their value computed alongside by ordinary C++ arithmetic in the same
// order, so precedence, associativity and grouping are checked against an
// independent evaluation.
class FormulaGenerator {
 public:
  explicit FormulaGenerator(std::uint32_t seed) : rng_(seed) {}

  struct Node {
    std::string text;
    double value;
    int level;  // 0 sum, 1 product, 2 operand
    bool divByZero;
  };

  Node Make(int depth) {
    if (depth == 0 || Pick(4) == 0) {
      const int n = static_cast<int>(Pick(100));
      return {std::to_string(n), static_cast<double>(n), 2, false};
    }
    Node left = Make(depth - 1);
    Node right = Make(depth - 1);
    const char op = "+-*/"[Pick(4)];
    const int level = (op == '+' || op == '-') ? 0 : 1;
    // Left operands group to the left; a right operand needs parentheses
    // unless it binds tighter than the operator.
    if (left.level < level || Pick(5) == 0) Wrap(left);
    if (right.level <= level || Pick(5) == 0) Wrap(right);
    Node node{left.text + Blank() + op + Blank() + right.text, 0.0, level,
              left.divByZero || right.divByZero};
    switch (op) {
      case '+':
        node.value = left.value + right.value;
        break;
      case '-':
        node.value = left.value - right.value;
        break;
      case '*':
        node.value = left.value * right.value;
        break;
      default:
        node.divByZero = node.divByZero || right.value == 0.0;
        node.value = left.value / right.value;
        break;
    }
    return node;
  }

 private:
  std::uint32_t Pick(std::uint32_t n) { return rng_() % n; }
  std::string Blank() { return Pick(3) == 0 ? " " : ""; }
  void Wrap(Node& node) {
    node.text = "(" + node.text + ")";
    node.level = 2;
  }

  std::mt19937 rng_;
};

TEST(PT83Calc, AgreesWithAnIndependentEvaluation) {
  FormulaGenerator generator(20240607u);
  CTdocPT83Calc calc;
  int checked = 0;
  for (int k = 0; k < 3000; ++k) {
    const FormulaGenerator::Node node = generator.Make(4);
    if (node.text.size() > 255) continue;
    const Outcome r = Eval(calc, node.text);
    if (node.divByZero) {
      EXPECT_EQ(r.ok, 0) << node.text;
      continue;
    }
    ++checked;
    ASSERT_EQ(r.ok, 1) << node.text;
    ASSERT_EQ(r.value, node.value) << node.text;
  }
  EXPECT_GT(checked, 1000);
}

// Any text fails cleanly or gives a number: no crash, no hang, no read
// beyond the buffers (the sanitizer build watches the last).
TEST(PT83Calc, RandomTextsNeverBreakIt) {
  std::mt19937 rng(7u);
  const std::string alphabet = "0123456789.()*+-/= \tEP1TFCOBLxyz";
  CTdocPT83Calc calc;
  calc.SetVariableList(Variables());
  for (int k = 0; k < 20000; ++k) {
    std::string text(rng() % 300, ' ');
    const bool raw = k % 4 == 0;
    for (char& c : text) {
      c = raw ? static_cast<char>(1 + rng() % 255) : alphabet[rng() % alphabet.size()];
    }
    double value = 123.0;
    const int ok = calc.Evaluate(text.c_str(), &value);
    if (ok == 0) {
      ASSERT_EQ(value, 0.0) << text;
    } else {
      ASSERT_LE(text.size(), 255u);
      ASSERT_FALSE(std::isnan(value)) << text;
    }
  }
}

}  // namespace
