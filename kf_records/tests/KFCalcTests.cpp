// The KF variables and formula evaluator, for both libraries: the grammar
// from a table of cases, the use flags, the limits of the formula and name
// buffers, the list's rounding and index rules, and its stored form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "BlockSpanChecks.h"
#include "ByteBuilder.h"
#include "TdocHC83Calc.h"
#include "TdocHV83Calc.h"

namespace {

using orv::test::ByteBuilder;
using orv::test::LoadBytes;
using orv::test::StoreBytes;

template <typename CalcT>
struct Family;
template <>
struct Family<CTdocHV83Calc> {
  using List = CTdocHV83VariableList;
  using Variable = CTdocHV83Variable;
  static constexpr const char* kPrefix = "CTdocHV83";
};
template <>
struct Family<CTdocHC83Calc> {
  using List = CTdocHC83VariableList;
  using Variable = CTdocHC83Variable;
  static constexpr const char* kPrefix = "CTdocHC83";
};

template <typename CalcT>
class KFCalcTest : public ::testing::Test {
 protected:
  using List = typename Family<CalcT>::List;
  using Variable = typename Family<CalcT>::Variable;

  // The variables of the worked example, with a mode other than the
  // evaluator's, which the lookup must not look at.
  static List Variables() {
    List list;
    const struct {
      short index;
      const char* name;
      double value;
    } vars[] = {{0, "DATA", 5.0},   {1, "H2O", 523.4},  {12, "K", 0.1},
                {21, "SIZE", 10.0}, {11, "TEMP", 25.0}, {10, "V2", 2.0}};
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
  static Outcome Eval(const std::string& formula) {
    CalcT calc;
    calc.m_CalcVarList = Variables();
    double value = 123.0;
    const int ok = calc.Calculate(formula.c_str(), &value);
    return {ok, value};
  }
};

using Calcs = ::testing::Types<CTdocHV83Calc, CTdocHC83Calc>;
class CalcNames {
 public:
  template <typename T>
  static std::string GetName(int) {
    return Family<T>::kPrefix;
  }
};
TYPED_TEST_SUITE(KFCalcTest, Calcs, CalcNames);

TYPED_TEST(KFCalcTest, Grammar) {
  const struct {
    const char* formula;
    int ok;
    double value;
  } cases[] = {
      {"K*(H2O/SIZE)", 1, 0.1 * (523.4 / 10.0)},
      {"K*(((H2O*22.4)/(V2*18))*(1.0+TEMP/273))", 1,
       0.1 * (((523.4 * 22.4) / (2.0 * 18)) * (1.0 + 25.0 / 273))},
      {".5", 1, 0.5},
      {"5.", 1, 5.0},
      {"2 3", 1, 23.0},
      {"H2 O", 1, 523.4},
      {"\tH2O\t-\t1", 1, 522.4},
      {"-K", 1, -0.1},
      {"2*(-3)", 1, -6.0},
      {"2*-3", 0, 0.0},
      {"2--3", 0, 0.0},
      {"-(2+3)", 0, 0.0},
      {"2+*3", 0, 0.0},
      {"(1+2", 0, 0.0},
      {"1+2)", 0, 0.0},
      {"1+2=3", 0, 0.0},
      {"1.2.3", 0, 0.0},
      {"", 1, -1.0},
      {"   \t ", 1, -1.0},
      {"DATA/0", 0, 0.0},
      {"DATA/(1-1)", 0, 0.0},
      {"0/DATA", 1, 0.0},
      {"h2o", 0, 0.0},
      {"X1", 0, 0.0},
      {"8/4/2", 1, 1.0},
      {"8-4-2", 1, 2.0},
      {"1+2*3", 1, 7.0},
      {"(1+2)*3", 1, 9.0},
      {"2H2O", 1, 523.4},
      {"-", 1, 0.0},
  };
  for (const auto& c : cases) {
    const auto outcome = TestFixture::Eval(c.formula);
    EXPECT_EQ(outcome.ok, c.ok) << c.formula;
    EXPECT_DOUBLE_EQ(outcome.value, c.value) << c.formula;
  }
}

TYPED_TEST(KFCalcTest, WorkedExampleSetsTheUseFlagsOfItsVariablesOnly) {
  using List = typename TestFixture::List;
  TypeParam calc;
  calc.m_CalcVarList = TestFixture::Variables();
  double value = 0.0;
  ASSERT_EQ(calc.Calculate("K*(H2O/SIZE)", &value), 1);
  EXPECT_NEAR(value, 5.234, 1e-12);
  const List list = calc.GetVariableList();
  for (short i = 0; i < 25; ++i) {
    const bool used = i == 1 || i == 12 || i == 21;
    EXPECT_EQ(list.GetCalcVarUseFlag(i), used ? 1 : 0) << i;
    EXPECT_EQ(list.GetCalcVarMode(i), (i == 0 || used || i == 10 || i == 11) ? 0 : -1) << i;
  }
  EXPECT_EQ(list.GetUseVariableCount(), 3);

  // Flags set before a failure stay.
  TypeParam failing;
  failing.m_CalcVarList = TestFixture::Variables();
  EXPECT_EQ(failing.Calculate("TEMP+V2/0", &value), 0);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(failing.GetVariableList().GetCalcVarUseFlag(11), 1);
  EXPECT_EQ(failing.GetVariableList().GetCalcVarUseFlag(10), 1);
  EXPECT_EQ(failing.GetVariableList().GetUseVariableCount(), 2);
}

// The buffers hold a formula of 255 characters and a name of 31: longer ones
// are refused, never cut.
TYPED_TEST(KFCalcTest, FormulaAndNameLimits) {
  std::string formula = "1";
  while (formula.size() < 255) formula += "+1";  // 255 characters
  ASSERT_EQ(formula.size(), 255u);
  auto outcome = TestFixture::Eval(formula);
  EXPECT_EQ(outcome.ok, 1);
  EXPECT_EQ(outcome.value, 128.0);
  outcome = TestFixture::Eval(formula + "1");  // 256: "...+11" would be 138
  EXPECT_EQ(outcome.ok, 0);
  EXPECT_EQ(outcome.value, 0.0);
  outcome = TestFixture::Eval(std::string(300, ' ') + "1");
  EXPECT_EQ(outcome.ok, 0);

  const std::string name31(31, 'N');
  typename TestFixture::List list = TestFixture::Variables();
  list.SetCalcVarName(5, name31.c_str());
  list.SetCalcVarValue(5, 7.0);
  list.SetCalcVarName(6, (name31 + "N").c_str());
  list.SetCalcVarValue(6, 8.0);
  TypeParam calc;
  calc.m_CalcVarList = list;
  double value = 1.0;
  EXPECT_EQ(calc.Calculate(name31.c_str(), &value), 1);
  EXPECT_EQ(value, 7.0);
  EXPECT_EQ(calc.Calculate((name31 + "N").c_str(), &value), 0);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(calc.Calculate(nullptr, &value), 0);
}

// A value that is not a number passes as the result; the record judges it.
TYPED_TEST(KFCalcTest, NoOtherArithmeticCheck) {
  typename TestFixture::List list;
  list.SetCalcVarName(0, "BIG");
  list.SetCalcVarValue(0, 1e308);
  list.SetRoundUpFlag(0);
  TypeParam calc;
  calc.m_CalcVarList = list;
  double value = 0.0;
  EXPECT_EQ(calc.Calculate("BIG*10", &value), 1);
  EXPECT_TRUE(std::isinf(value));
  EXPECT_EQ(calc.Calculate("BIG*10-BIG*10", &value), 1);
  EXPECT_TRUE(std::isnan(value));
}

TYPED_TEST(KFCalcTest, ListRoundingAndIndexRules) {
  using List = typename TestFixture::List;
  using Variable = typename TestFixture::Variable;
  List list;
  EXPECT_EQ(list.GetRoundUpFlag(), 1);
  EXPECT_EQ(list.GetRoundUpDigit(), 8);
  list.SetRoundUpDigit(2);
  list.SetCalcVarValueIndex(3, 1.005);
  EXPECT_EQ(list.GetCalcVarValue(3), 1.01);
  list.SetRoundUpFlag(0);
  list.SetCalcVarValueIndex(3, 1.005);
  EXPECT_EQ(list.GetCalcVarValue(3), 1.005);

  // Setters without rounding, and the whole variable through the rounding
  // setter.
  list.SetRoundUpFlag(1);
  list.SetCalcVarValue(4, 2.345678);
  EXPECT_EQ(list.GetCalcVarValue(4), 2.345678);
  Variable v;
  v.SetName("WT1");
  v.SetValue(2.345678);
  v.SetMode(1);
  list.SetCalcVarIndex(4, v);
  EXPECT_EQ(list.GetCalcVarValue(4), 2.35);
  EXPECT_EQ(list.GetCalcVarName(4), "WT1");
  list.SetCalcVar(5, v);
  EXPECT_EQ(list.GetCalcVarValue(5), 2.345678);

  // Lookups by name: the first of that name, exactly.
  Variable out;
  EXPECT_EQ(list.GetCalcVarAtName("WT1", &out), 1);
  EXPECT_EQ(out.GetValue(), 2.35);
  EXPECT_EQ(list.GetCalcVarAtName("wt1", &out), 0);
  v.SetValue(9.876);
  EXPECT_EQ(list.SetCalcVarAtName("WT1", v), 1);
  EXPECT_EQ(list.GetCalcVarValue(4), 9.88);
  EXPECT_EQ(list.GetCalcVarValue(5), 2.345678);
  EXPECT_EQ(list.SetCalcVarAtName("NONE", v), 0);

  // Outside 0 to 24: reads give variable 0, writes change nothing.
  list.SetCalcVarName(0, "DATA");
  const auto before = StoreBytes(list);
  for (short i : {-1, 25}) {
    EXPECT_EQ(list.GetCalcVar(i).GetName(), "DATA");
    EXPECT_EQ(list.GetCalcVarIndex(i).GetName(), "DATA");
    list.SetCalcVar(i, v);
    list.SetCalcVarIndex(i, v);
    list.SetCalcVarValueIndex(i, 5.0);
  }
  EXPECT_EQ(StoreBytes(list), before);

  list.SetCalcVarUseFlag(7, 1);
  list.SetCalcVarUseFlag(24, 2);
  EXPECT_EQ(list.GetUseVariableCount(), 2);
  list.ClearUseFlag();
  EXPECT_EQ(list.GetUseVariableCount(), 0);
}

// The list's stored form, built by hand: the rounding flag in one byte, the
// digits in four, then 25 variables each with its own header.
TYPED_TEST(KFCalcTest, ListStoredForm) {
  using List = typename TestFixture::List;
  const std::string prefix = Family<TypeParam>::kPrefix;
  auto stream = [&](std::uint8_t flag, short digits, const char* name0, double value0) {
    ByteBuilder b;
    b.Header(prefix + "VariableList", "1.00").Byte(flag).Short(digits);
    for (int i = 0; i < 25; ++i) {
      b.Header(prefix + "Variable", "1.00");
      if (i == 0)
        b.Text(name0).Double(value0).I32(1).Byte(1);
      else
        b.Text("").Double(-1.0).I32(-1).Byte(0);
    }
    return b.Bytes();
  };
  List list;
  list.SetCalcVarName(0, "H2O");
  list.SetCalcVarValue(0, 12.5);
  list.SetCalcVarMode(0, 1);
  list.SetCalcVarUseFlag(0, 1);
  list.SetRoundUpDigit(-2);
  EXPECT_EQ(StoreBytes(list), stream(1, -2, "H2O", 12.5));

  const auto bytes = stream(1, 6, "SIZE", 3.25);
  List read;
  read.SetRoundUpFlag(0);
  EXPECT_EQ(LoadBytes(read, bytes), bytes.size());
  EXPECT_EQ(read.GetRoundUpFlag(), 1);
  EXPECT_EQ(read.GetRoundUpDigit(), 6);
  EXPECT_EQ(read.GetCalcVarName(0), "SIZE");
  EXPECT_EQ(read.GetCalcVarValue(0), 3.25);
  EXPECT_EQ(read.GetCalcVarUseFlag(0), 1);
  EXPECT_EQ(read.GetCalcVarMode(24), -1);

  // A flag of 0x101 keeps its low byte.
  list.SetRoundUpFlag(0x101);
  List again;
  LoadBytes(again, StoreBytes(list));
  EXPECT_EQ(again.GetRoundUpFlag(), 1);
}

// Variables with a long name (16-bit length form) and a use flag above 127
// (read back without sign), built by hand, are read where they lie; a name
// in UTF-16 or the 32-bit length form is read by the variable itself. In
// place and through the copy the list loads to the one built through its
// setters; a variable cut short or with a foreign tag gives the same outcome
// both ways.
TYPED_TEST(KFCalcTest, ListInPlaceAndThroughTheCopyAlike) {
  using List = typename TestFixture::List;
  using Variable = typename TestFixture::Variable;
  using Bytes = std::vector<std::uint8_t>;
  const std::string prefix = Family<TypeParam>::kPrefix;
  const std::string longName(300, 'v');
  auto stream = [&](const Bytes& thirdName) {
    ByteBuilder b;
    b.Header(prefix + "VariableList", "1.00").Byte(0).Short(6);
    for (int i = 0; i < 25; ++i) {
      b.Header(prefix + "Variable", "1.00");
      if (i == 0)
        b.Text(longName).Double(2.5).I32(1).Byte(200);
      else if (i == 2)
        b.Raw(thirdName).Double(-0.125).I32(-1).Byte(1);
      else
        b.Text("").Double(-1.0).I32(-1).Byte(0);
    }
    return b.Bytes();
  };
  List expected;
  expected.SetRoundUpFlag(0);
  expected.SetRoundUpDigit(6);
  expected.SetCalcVarName(0, CString(longName));
  expected.SetCalcVarValue(0, 2.5);
  expected.SetCalcVarMode(0, 1);
  expected.SetCalcVarUseFlag(0, 200);
  expected.SetCalcVarName(2, "abc");
  expected.SetCalcVarValue(2, -0.125);
  expected.SetCalcVarUseFlag(2, 1);
  const Bytes expectedBytes = StoreBytes(expected);

  std::vector<orv::test::TextForm> forms = orv::test::AbcInFormsOnlyTheCopyReads();
  forms.push_back({"one-byte length", ByteBuilder().Text("abc").Bytes()});
  for (const auto& form : forms) {
    SCOPED_TRACE(form.what);
    const Bytes bytes = stream(form.bytes);
    const auto inPlace = orv::test::LoadWithBuffer(List(), bytes, orv::test::kInPlaceBuffer);
    EXPECT_EQ(inPlace, orv::test::LoadWithBuffer(List(), bytes, orv::test::kCopyBuffer));
    EXPECT_EQ(inPlace, orv::test::LoadWithBuffer(List(), bytes, orv::test::kInPlaceBuffer, true));
    EXPECT_FALSE(inPlace.threw);
    EXPECT_EQ(inPlace.consumed, bytes.size());
    EXPECT_EQ(inPlace.stored, expectedBytes);
  }

  const Bytes whole = stream(ByteBuilder().Text("abc").Bytes());
  // The flag's stored byte is the same either way: the value read tells.
  for (const int bufferSize : {orv::test::kInPlaceBuffer, orv::test::kCopyBuffer}) {
    CMemFile file(whole.data(), static_cast<UINT>(whole.size()));
    CArchive ar(&file, CArchive::load, bufferSize);
    ar.Unread(static_cast<std::size_t>(-1));
    List read;
    read.Serialize(ar);
    EXPECT_EQ(read.GetCalcVarUseFlag(0), 200) << bufferSize;
    EXPECT_EQ(read.GetCalcVarName(0).GetLength(), 300) << bufferSize;
  }
  const std::vector<std::size_t> tags = orv::test::NestedTags(whole);
  ASSERT_EQ(tags.size(), 25u);
  List start;
  start.SetCalcVarName(1, "kept");
  for (const std::size_t variable : {std::size_t{1}, std::size_t{2}, std::size_t{24}}) {
    SCOPED_TRACE("variable " + std::to_string(variable));
    Bytes foreign = whole;
    foreign[tags[variable] + 1] = 'f';
    const auto copied = orv::test::LoadWithBuffer(start, foreign, orv::test::kCopyBuffer);
    EXPECT_EQ(orv::test::LoadWithBuffer(start, foreign, orv::test::kInPlaceBuffer), copied);
    EXPECT_EQ(orv::test::LoadWithBuffer(start, foreign, orv::test::kInPlaceBuffer, true), copied);
    const Bytes cut(whole.begin(), whole.begin() + tags[variable] + 5);
    const auto inPlace = orv::test::LoadWithBuffer(start, cut, orv::test::kInPlaceBuffer);
    EXPECT_TRUE(inPlace.threw);
    EXPECT_EQ(inPlace.stored, StoreBytes(start));
    EXPECT_EQ(inPlace, orv::test::LoadWithBuffer(start, cut, orv::test::kCopyBuffer));
    EXPECT_EQ(inPlace, orv::test::LoadWithBuffer(start, cut, orv::test::kInPlaceBuffer, true));
  }

  // One variable alone: its span, and cut anywhere it stays as it was.
  Variable one;
  one.SetName(CString(longName));
  one.SetUseFlag(200);
  ByteBuilder v;
  v.Header(prefix + "Variable", "1.00").Text(longName).Double(-1.0).I32(-1).Byte(200);
  EXPECT_EQ(StoreBytes(one), v.Bytes());
  orv::test::CheckSpanAgainstCopy(Variable(), v.Bytes(), 7);
}

}  // namespace
