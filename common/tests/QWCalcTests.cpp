#include "QWCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

CCalcVariable Var(const char* name, double value) {
  CCalcVariable v;
  v.m_strName = name;
  v.m_dValue = value;
  return v;
}

CCalcVariableList XYZ() {
  CCalcVariableList list;
  list.AddVariableData(Var("X", 5.0));
  list.AddVariableData(Var("Y", 5.0));
  list.AddVariableData(Var("Z", 0.0));
  return list;
}

struct Case {
  const char* formula;
  bool checks;                   // CheckCalcFormula
  std::optional<double> value;   // ConcCalculation; none: fails
};

// Variables X = 5, Y = 5, Z = 0.
const Case kCases[] = {
    {"2*(-3)", true, -6.0},
    {"2*-3", false, std::nullopt},        // two operators in a row
    {"2--3", false, std::nullopt},
    {"-X", true, -5.0},
    {"-(X)", false, std::nullopt},        // "(X)" is left over
    {"1 2", true, 12.0},
    {" X\t+ 1 ", true, 6.0},
    {"x*2", true, 10.0},                  // case ignored
    {"1/0", false, std::nullopt},
    {"1/Z", true, std::nullopt},
    {"1/(X-X)", false, std::nullopt},
    {"1/(X-Y)", true, std::nullopt},
    {"2/(-1+1)", false, std::nullopt},
    {"1/(-X-X)", false, -0.1},             // equal names, sign aside
    {"1/((X+1)-(Y+2))", false, -1.0},  // combined results carry no name
    {"1/(0*X)", false, std::nullopt},
    {"1/(X*0)", false, std::nullopt},
    {"1/(0/X)", false, std::nullopt},
    {"X/(X*1)", true, 1.0},
    {"2+", true, 2.0},                    // an empty operand
    {"()", true, 0.0},
    {"", true, 0.0},
    {"   ", true, 0.0},
    {"1.2.3", false, std::nullopt},
    {"((1)", false, std::nullopt},
    {"1)", false, std::nullopt},
    {"X=1", false, std::nullopt},
    {"2X", true, 5.0},                    // digits before a name are dropped
    {"W", false, std::nullopt},
    {"0.125*8-.5", true, 0.5},
    {"(1+2)*(3-4)/2", true, -1.5},
    {"10-2-3", true, 5.0},                // left to right
    {"12/3/2", true, 2.0},
    {"1e3", false, std::nullopt},         // "e3" is an unknown name
};

TEST(QWCalc, CheckAndEvaluationOfTheFormulaCases) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.formula);
    CQWCalc calc;
    calc.SetCalcVarList(XYZ());
    EXPECT_EQ(calc.CheckCalcFormula("", c.formula), c.checks ? TRUE : FALSE);
    double result = 99.0;
    const BOOL computed = calc.ConcCalculation(c.formula, &result);
    EXPECT_EQ(computed, c.value.has_value() ? TRUE : FALSE);
    if (c.value)
      EXPECT_DOUBLE_EQ(result, *c.value);
    else
      EXPECT_EQ(result, 99.0);  // unchanged on failure
  }
}

TEST(QWCalc, ACheckMarksTheVariablesItUses) {
  CQWCalc calc;
  calc.SetCalcVarList(XYZ());
  EXPECT_EQ(calc.GetUseVariableCount(), 0);
  ASSERT_TRUE(calc.CheckCalcFormula("Y", "x+1"));
  EXPECT_EQ(calc.GetUseVariableCount(), 2);
  CCalcVariable used;
  ASSERT_TRUE(calc.GetCalcVarList().GetUseVariableData(0, &used));
  EXPECT_EQ(used.m_strName, "X");
  ASSERT_TRUE(calc.GetCalcVarList().GetUseVariableData(1, &used));
  EXPECT_EQ(used.m_strName, "Y");

  // An evaluation marks nothing; a result name not in the list is no error.
  calc.GetCalcVarList().ClearViewFlag();
  double result = 0.0;
  ASSERT_TRUE(calc.ConcCalculation("X+Y+Z", &result));
  EXPECT_EQ(calc.GetUseVariableCount(), 0);
  EXPECT_TRUE(calc.CheckCalcFormula("Missing", "Z"));
  EXPECT_EQ(calc.GetUseVariableCount(), 1);
}

TEST(QWCalc, RoundingOfTheListAppliesToTheValuesInFormulas) {
  CCalcVariableList list;
  list.AddVariableData(Var("A", 1.26));
  list.SetRoundUpFlag(1);
  list.SetRoundUpDigit(1);
  CQWCalc calc;
  calc.SetAllVariable(list);
  double result = 0.0;
  ASSERT_TRUE(calc.ConcCalculation("A*10", &result));
  EXPECT_DOUBLE_EQ(result, 13.0);
  EXPECT_EQ(calc.GetAllVariable().GetRoundUpDigit(), 1);
}

TEST(QWCalc, OverlongFormulasAndNamesAreRefused) {
  CCalcVariableList list;
  const std::string name31(31, 'N');
  list.AddVariableData(Var(name31.c_str(), 2.0));
  list.AddVariableData(Var((name31 + "M").c_str(), 3.0));
  CQWCalc calc;
  calc.SetCalcVarList(list);
  double result = 0.0;
  ASSERT_TRUE(calc.ConcCalculation(name31.c_str(), &result));
  EXPECT_EQ(result, 2.0);
  EXPECT_FALSE(calc.ConcCalculation((name31 + "M").c_str(), &result));
  EXPECT_FALSE(calc.CheckCalcFormula("", (name31 + "M").c_str()));

  std::string formula = "1";
  while (formula.size() < 255) formula += "+1";  // 255 characters
  ASSERT_EQ(formula.size(), 255u);
  ASSERT_TRUE(calc.ConcCalculation(formula.c_str(), &result));
  EXPECT_EQ(result, 128.0);
  EXPECT_FALSE(calc.ConcCalculation((formula + " ").c_str(), &result));
  EXPECT_FALSE(calc.CheckCalcFormula("", (formula + " ").c_str()));
  // Deep nesting within the limit is parsed, not refused.
  EXPECT_TRUE(calc.CheckCalcFormula("", (std::string(127, '(') + "1" + std::string(127, ')')).c_str()));
}

TEST(QWCalc, AnOverflowIsNoResult) {
  CCalcVariableList list;
  list.AddVariableData(Var("Big", 1e308));
  CQWCalc calc;
  calc.SetCalcVarList(list);
  double result = 1.0;
  EXPECT_FALSE(calc.ConcCalculation("Big*10", &result));
  EXPECT_EQ(result, 1.0);
  ASSERT_TRUE(calc.ConcCalculation("Big/10", &result));
  EXPECT_DOUBLE_EQ(result, 1e307);
}

}  // namespace
