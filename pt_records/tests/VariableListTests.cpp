// Calculation variables and the variable list: byte forms built by hand,
// index rules, rounding, lookups by name and use flags.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ByteBuilder.h"
#include "TdocPT83Variable.h"
#include "TdocPT83VariableList.h"

namespace {

using orv::test::ByteBuilder;
using orv::test::LoadBytes;
using orv::test::StoreBytes;

struct VarBytes {
  std::string name;
  double value = -1.0;
  std::int32_t mode = -1;
  std::uint8_t useFlag = 0;
  std::uint8_t flag42 = 0;
};

// One variable as the layout stores it: Mode in 4 bytes, the two flags in one
// byte each.
void AppendVariable(ByteBuilder& b, const VarBytes& v) {
  b.Header("CTdocPT83Variable", "1.00").Text(v.name).Double(v.value).I32(v.mode);
  b.Byte(v.useFlag).Byte(v.flag42);
}

CTdocPT83Variable MakeVariable(const char* name, double value, int mode = 0) {
  CTdocPT83Variable v;
  v.SetName(name);
  v.SetValue(value);
  v.SetMode(mode);
  return v;
}

TEST(PT83Variable, DefaultsAndStoredForm) {
  CTdocPT83Variable v;
  EXPECT_EQ(v.GetName(), "");
  EXPECT_EQ(v.GetValue(), -1.0);
  EXPECT_EQ(v.GetMode(), -1);
  EXPECT_EQ(v.GetUseFlag(), 0);
  EXPECT_EQ(v.Get42Flag(), 0);
  ByteBuilder expected;
  AppendVariable(expected, {});
  EXPECT_EQ(StoreBytes(v), expected.Bytes());

  v = MakeVariable("BL11", 0.25, 0);
  v.SetUseFlag(1);
  v.Set42Flag(1);
  ByteBuilder filled;
  AppendVariable(filled, {"BL11", 0.25, 0, 1, 1});
  EXPECT_EQ(StoreBytes(v), filled.Bytes());
}

// Mode keeps only its low 16 bits, sign-extended; the flags keep their low
// byte and come back zero-extended.
TEST(PT83Variable, NarrowFieldsOnTheWayThroughTheArchive) {
  const struct {
    int mode, useFlag, flag42;
    std::int32_t storedMode;
    std::uint8_t storedUse, stored42;
    int readMode, readUse, read42;
  } cases[] = {
      {70000, 1, 0, 70000, 1, 0, 4464, 1, 0},
      {-2, 0x102, 0xFF, -2, 0x02, 0xFF, -2, 2, 255},
      {0x8000, -1, 256, 0x8000, 0xFF, 0x00, -32768, 255, 0},
      {1, 2, 1, 1, 2, 1, 1, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    CTdocPT83Variable v = MakeVariable("TF", 1.5, c.mode);
    v.SetUseFlag(c.useFlag);
    v.Set42Flag(c.flag42);
    ByteBuilder expected;
    AppendVariable(expected, {"TF", 1.5, c.storedMode, c.storedUse, c.stored42});
    ASSERT_EQ(StoreBytes(v), expected.Bytes());

    CTdocPT83Variable loaded;
    EXPECT_EQ(LoadBytes(loaded, expected.Bytes()), expected.Size());
    EXPECT_EQ(loaded.GetName(), "TF");
    EXPECT_EQ(loaded.GetValue(), 1.5);
    EXPECT_EQ(loaded.GetMode(), c.readMode);
    EXPECT_EQ(loaded.GetUseFlag(), c.readUse);
    EXPECT_EQ(loaded.Get42Flag(), c.read42);
  }
}

ByteBuilder ListStream(std::uint8_t roundUpFlag, std::int32_t roundUpDigit,
                       const std::vector<VarBytes>& variables) {
  ByteBuilder b;
  b.Header("CTdocPT83VariableList", "1.00").Byte(roundUpFlag).I32(roundUpDigit);
  for (const VarBytes& v : variables) AppendVariable(b, v);
  return b;
}

TEST(PT83VariableList, DefaultsAndStoredForm) {
  CTdocPT83VariableList list;
  EXPECT_EQ(list.GetRoundUpFlag(), 1);
  EXPECT_EQ(list.GetRoundUpDigit(), 8);
  EXPECT_EQ(list.GetUseVariableCount(), 0);
  EXPECT_EQ(StoreBytes(list), ListStream(1, 8, std::vector<VarBytes>(100)).Bytes());

  std::vector<VarBytes> vars(100);
  vars[0] = {"EP1", 2.5, 0, 1, 0};
  vars[99] = {"DEQN", 0.0, 0, 0, 1};
  list.SetCalcVar(0, MakeVariable("EP1", 2.5));
  list.SetCalcVarUseFlag(0, 1);
  list.SetCalcVar(99, MakeVariable("DEQN", 0.0));
  list.SetCalcVar42Flag(99, 1);
  list.SetRoundUpFlag(0);
  list.SetRoundUpDigit(-2);
  EXPECT_EQ(StoreBytes(list), ListStream(0, -2, vars).Bytes());
}

TEST(PT83VariableList, ReadsAHandBuiltList) {
  std::vector<VarBytes> vars(100);
  for (int i = 0; i < 100; ++i) vars[i] = {"V" + std::to_string(i), i * 0.5, i % 3 - 1, 0, 0};
  vars[48] = {"TF", 1.00215, 70000, 3, 1};
  ByteBuilder stream = ListStream(0x80, 0x00012345, vars);
  const size_t size = stream.Size();
  stream.I32(-1);  // the next member of the record stays unread

  CTdocPT83VariableList list;
  EXPECT_EQ(LoadBytes(list, stream.Bytes()), size);
  EXPECT_EQ(list.GetRoundUpFlag(), 0x80);
  EXPECT_EQ(list.GetRoundUpDigit(), 0x2345);
  EXPECT_EQ(list.GetCalcVarName(7), "V7");
  EXPECT_EQ(list.GetCalcVarValue(99), 49.5);
  EXPECT_EQ(list.GetCalcVarMode(2), 1);
  EXPECT_EQ(list.GetCalcVarName(48), "TF");
  EXPECT_EQ(list.GetCalcVarValue(48), 1.00215);
  EXPECT_EQ(list.GetCalcVarMode(48), 4464);
  EXPECT_EQ(list.GetCalcVarUseFlag(48), 3);
  EXPECT_EQ(list.GetCalcVar42Flag(48), 1);
  EXPECT_EQ(list.GetUseVariableCount(), 1);

  // Copies are deep.
  CTdocPT83VariableList copy(list);
  copy.SetCalcVarName(7, "X");
  EXPECT_EQ(list.GetCalcVarName(7), "V7");
  CTdocPT83VariableList assigned;
  assigned = list;
  EXPECT_EQ(StoreBytes(assigned), StoreBytes(list));
}

TEST(PT83VariableList, RejectedOrCutStreamsKeepTheList) {
  CTdocPT83VariableList list;
  list.SetCalcVar(3, MakeVariable("EP4", 7.25));
  const std::vector<uint8_t> before = StoreBytes(list);

  std::vector<VarBytes> vars(100, VarBytes{"Z", 9.0, 0, 1, 1});
  for (const char* version : {"1.01", "2.00"}) {
    ByteBuilder stream;
    stream.Header("CTdocPT83VariableList", version).Byte(0).I32(2);
    EXPECT_EQ(LoadBytes(list, stream.Bytes()),
              ByteBuilder().Header("CTdocPT83VariableList", version).Size());
    EXPECT_EQ(StoreBytes(list), before) << version;
  }
  // A damaged variable inside the list: the list keeps every old value.
  const std::vector<uint8_t> full = ListStream(0, 2, vars).Bytes();
  EXPECT_THROW(LoadBytes(list, std::vector<uint8_t>(full.begin(), full.begin() + full.size() / 2)),
               CArchiveException);
  EXPECT_EQ(StoreBytes(list), before);
}

TEST(PT83VariableList, IndexRules) {
  CTdocPT83VariableList list;
  for (short i = 0; i < 100; ++i)
    list.SetCalcVar(i, MakeVariable(("N" + std::to_string(i)).c_str(), i));
  const std::vector<uint8_t> before = StoreBytes(list);

  for (short i : {-1, 100, 32767}) {
    EXPECT_EQ(list.GetCalcVar(i).GetName(), "N0");
    EXPECT_EQ(list.GetCalcVarName(i), "N0");
    EXPECT_EQ(list.GetCalcVarValue(i), 0.0);
    list.SetCalcVar(i, MakeVariable("bad", 1.0));
    list.SetCalcVarName(i, "bad");
    list.SetCalcVarValue(i, 1.0);
    list.SetCalcVarMode(i, 5);
    list.SetCalcVarUseFlag(i, 1);
    list.SetCalcVar42Flag(i, 1);
  }
  // The int index of GetCalcVarIndex is taken as 16 bits; the setters test
  // the whole int.
  EXPECT_EQ(list.GetCalcVarIndex(99).GetName(), "N99");
  EXPECT_EQ(list.GetCalcVarIndex(65536 + 3).GetName(), "N3");
  EXPECT_EQ(list.GetCalcVarIndex(100).GetName(), "N0");
  for (int i : {-1, 100, 65536 + 3}) {
    list.SetCalcVarIndex(i, MakeVariable("bad", 1.0));
    list.SetCalcVarValueIndex(i, 1.0);
  }
  EXPECT_EQ(StoreBytes(list), before);
}

TEST(PT83VariableList, ValueSettersRoundOnlyWhereTheySaySo) {
  CTdocPT83VariableList list;
  list.SetCalcVar(5, MakeVariable("CEP1", 0.0, 0));
  list.SetCalcVarUseFlag(5, 1);

  list.SetCalcVarValueIndex(5, 1.234567895);
  EXPECT_DOUBLE_EQ(list.GetCalcVarValue(5), 1.2345679);
  EXPECT_EQ(list.GetCalcVarName(5), "CEP1");
  EXPECT_EQ(list.GetCalcVarMode(5), 0);
  EXPECT_EQ(list.GetCalcVarUseFlag(5), 1);
  list.SetCalcVarValueIndex(5, -1.234567894);
  EXPECT_DOUBLE_EQ(list.GetCalcVarValue(5), -1.23456789);

  list.SetCalcVarIndex(6, MakeVariable("CEP2", 2.0000000051));
  EXPECT_DOUBLE_EQ(list.GetCalcVarValue(6), 2.00000001);
  list.SetCalcVar(7, MakeVariable("CEP3", 2.0000000051));
  EXPECT_EQ(list.GetCalcVarValue(7), 2.0000000051);
  list.SetCalcVarValue(7, 1.234567895);
  EXPECT_EQ(list.GetCalcVarValue(7), 1.234567895);

  list.SetRoundUpDigit(2);
  list.SetCalcVarValueIndex(5, 1.235);
  EXPECT_DOUBLE_EQ(list.GetCalcVarValue(5), 1.24);

  list.SetRoundUpFlag(0);
  list.SetCalcVarValueIndex(5, 1.234567895);
  EXPECT_EQ(list.GetCalcVarValue(5), 1.234567895);
  list.SetCalcVarIndex(6, MakeVariable("CEP2", 2.0000000051));
  EXPECT_EQ(list.GetCalcVarValue(6), 2.0000000051);
}

TEST(PT83VariableList, LookupsByNameAreExactAndTakeTheFirst) {
  CTdocPT83VariableList list;
  list.SetCalcVar(0, MakeVariable("EP1", 2.5));
  list.SetCalcVar(10, MakeVariable("CO1", 1.0));
  list.SetCalcVar(20, MakeVariable("CO1", 2.0));

  CTdocPT83Variable out = MakeVariable("keep", 9.0);
  for (const char* name : {"ep1", "EP", "EP1 ", "EP10"}) {
    EXPECT_EQ(list.GetCalcVarAtName(name, &out), 0) << name;
    EXPECT_EQ(list.SetCalcVarAtName(name, MakeVariable("x", 0.0)), 0) << name;
  }
  EXPECT_EQ(list.GetCalcVarAtName(nullptr, &out), 0);
  EXPECT_EQ(out.GetName(), "keep");

  EXPECT_EQ(list.GetCalcVarAtName("CO1", &out), 1);
  EXPECT_EQ(out.GetValue(), 1.0);

  // The replacement keeps its own name and is rounded like SetCalcVarIndex.
  EXPECT_EQ(list.SetCalcVarAtName("CO1", MakeVariable("RES", 3.123456789)), 1);
  EXPECT_EQ(list.GetCalcVarName(10), "RES");
  EXPECT_DOUBLE_EQ(list.GetCalcVarValue(10), 3.12345679);
  EXPECT_EQ(list.GetCalcVarName(20), "CO1");
  EXPECT_EQ(list.GetCalcVarValue(20), 2.0);
  EXPECT_EQ(list.SetCalcVarAtName("CO1", MakeVariable("CO1", 4.0)), 1);
  EXPECT_EQ(list.GetCalcVarValue(20), 4.0);
}

TEST(PT83VariableList, UseFlagsCountOnceAndClearAlone) {
  CTdocPT83VariableList list;
  list.SetCalcVar(1, MakeVariable("EP2", 1.0));
  list.SetCalcVarUseFlag(1, 2);
  list.SetCalcVarUseFlag(50, 1);
  list.SetCalcVarUseFlag(99, -1);
  EXPECT_EQ(list.GetUseVariableCount(), 3);
  list.ClearUseFlag();
  EXPECT_EQ(list.GetUseVariableCount(), 0);
  EXPECT_EQ(list.GetCalcVarName(1), "EP2");
  EXPECT_EQ(list.GetCalcVarValue(1), 1.0);
  EXPECT_EQ(list.GetCalcVarMode(1), 0);
}

}  // namespace
