// PT-95 calculation variables and their list: stored forms built by hand,
// index and name rules, use flags.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ByteBuilder.h"
#include "TdocPT95VariableList.h"

namespace {

using orv::test::ByteBuilder;
using orv::test::LoadBytes;
using orv::test::StoreBytes;

// One variable: header, name, value, mode in 4 bytes, the two flags in one
// byte each.
ByteBuilder VariableStream(const std::string& name, const std::string& value, int32_t mode,
                           uint8_t use, uint8_t flag42) {
  ByteBuilder b;
  b.Header("CTdocPT95Variable", "1.00").Text(name).Text(value).I32(mode).Byte(use).Byte(flag42);
  return b;
}

CTdocPT95Variable Variable(const char* name, const char* value) {
  CTdocPT95Variable v;
  v.SetName(name);
  v.SetValue(value);
  return v;
}

TEST(PT95Variable, StoredFormAndDefaults) {
  CTdocPT95Variable v;
  EXPECT_EQ(v.GetName(), "");
  EXPECT_EQ(v.GetValue(), "0.0");
  EXPECT_EQ(v.GetMode(), -1);
  EXPECT_EQ(v.GetUseFlag(), 0);
  EXPECT_EQ(v.Get42Flag(), 0);
  EXPECT_EQ(StoreBytes(v), VariableStream("", "0.0", -1, 0, 0).Bytes());

  v = Variable("BL1", "0.125");
  v.SetMode(70000);
  v.SetUseFlag(0x1FF);  // only the low byte travels
  v.Set42Flag(2);
  EXPECT_EQ(StoreBytes(v), VariableStream("BL1", "0.125", 70000, 0xFF, 2).Bytes());
  v.InitParameter();
  EXPECT_EQ(StoreBytes(v), VariableStream("", "0.0", -1, 0, 0).Bytes());
}

TEST(PT95Variable, ReadsTheWholeModeAndTheFlagBytes) {
  ByteBuilder stream = VariableStream("TF1", " 1.0023 ", 70000, 200, 1);
  const size_t size = stream.Size();
  stream.I32(0x5A5A5A5A);  // the next object's bytes stay unread
  CTdocPT95Variable v;
  EXPECT_EQ(LoadBytes(v, stream.Bytes()), size);
  EXPECT_EQ(v.GetName(), "TF1");
  EXPECT_EQ(v.GetValue(), " 1.0023 ");
  EXPECT_EQ(v.GetMode(), 70000);
  EXPECT_EQ(v.GetUseFlag(), 200);
  EXPECT_EQ(v.Get42Flag(), 1);

  CTdocPT95Variable copied(v);
  EXPECT_EQ(StoreBytes(copied), StoreBytes(v));
}

// The list: header, RoundUpFlag in one byte, RoundUpDigit in 4, then the 76
// variables.
TEST(PT95VariableList, StoredFormAndDefaults) {
  CTdocPT95VariableList list;
  EXPECT_EQ(list.GetRoundUpFlag(), 1);
  EXPECT_EQ(list.GetRoundUpDigit(), 8);
  ByteBuilder expected;
  expected.Header("CTdocPT95VariableList", "1.00").Byte(1).I32(8);
  for (int i = 0; i < 76; ++i) expected.Raw(VariableStream("", "0.0", -1, 0, 0).Bytes());
  EXPECT_EQ(StoreBytes(list), expected.Bytes());
}

TEST(PT95VariableList, ReadsAHandBuiltListAndStoresItBack) {
  ByteBuilder stream;
  stream.Header("CTdocPT95VariableList", "1.00").Byte(0).I32(-3);
  for (int i = 0; i < 76; ++i)
    stream.Raw(VariableStream("V" + std::to_string(i), std::to_string(i) + ".5", i - 1, i % 2,
                              static_cast<uint8_t>(i))
                   .Bytes());
  CTdocPT95VariableList list;
  EXPECT_EQ(LoadBytes(list, stream.Bytes()), stream.Size());
  EXPECT_EQ(list.GetRoundUpFlag(), 0);
  EXPECT_EQ(list.GetRoundUpDigit(), -3);
  for (short i = 0; i < 76; ++i) {
    EXPECT_EQ(list.GetCalcVarName(i), ("V" + std::to_string(i)).c_str());
    EXPECT_EQ(list.GetCalcVarValue(i), (std::to_string(i) + ".5").c_str());
    EXPECT_EQ(list.GetCalcVarMode(i), i - 1);
    EXPECT_EQ(list.GetCalcVarUseFlag(i), i % 2);
    EXPECT_EQ(list.GetCalcVar42Flag(i), i);
  }
  EXPECT_EQ(StoreBytes(list), stream.Bytes());
  EXPECT_EQ(list.GetUseVariableCount(), 38);

  // RoundUpDigit keeps the low 16 bits of its 4 bytes; the flag is a byte.
  std::vector<uint8_t> bytes = stream.Bytes();
  const size_t at = ByteBuilder().Header("CTdocPT95VariableList", "1.00").Size();
  bytes[at] = 0xC8;
  bytes[at + 1] = 0x09, bytes[at + 2] = 0x00, bytes[at + 3] = 0x01, bytes[at + 4] = 0x00;
  LoadBytes(list, bytes);
  EXPECT_EQ(list.GetRoundUpFlag(), 200);
  EXPECT_EQ(list.GetRoundUpDigit(), 9);
}

TEST(PT95VariableList, WholeVariablesOutsideTheListReadVariableZeroAndWriteNothing) {
  CTdocPT95VariableList list;
  list.SetCalcVar(0, Variable("EP1", "10.0000"));
  list.SetCalcVar(75, Variable("VT5", "1.5"));
  EXPECT_EQ(list.GetCalcVar(76).GetName(), "EP1");
  EXPECT_EQ(list.GetCalcVar(-1).GetName(), "EP1");
  EXPECT_EQ(list.GetCalcVarIndex(75).GetName(), "VT5");
  EXPECT_EQ(list.GetCalcVarIndex(76).GetName(), "EP1");
  const std::vector<uint8_t> before = StoreBytes(list);
  list.SetCalcVar(76, Variable("X", "1"));
  list.SetCalcVar(-1, Variable("X", "1"));
  list.SetCalcVarIndex(-5, Variable("X", "1"));
  list.SetCalcVarValueIndex(76, "1");
  list.SetCalcVarValueIndex(65536 + 3, "1");
  list.SetCalcVarName(76, "X");
  list.SetCalcVarUseFlag(-1, 1);
  EXPECT_EQ(StoreBytes(list), before);

  // The Index pair takes the index as a 16-bit number.
  list.SetCalcVarIndex(65536 + 3, Variable("FCO1", "2"));
  EXPECT_EQ(list.GetCalcVarName(3), "FCO1");
  EXPECT_EQ(list.GetCalcVarIndex(65536 + 3).GetName(), "FCO1");
  list.SetCalcVarValueIndex(3, "2.50");
  EXPECT_EQ(list.GetCalcVarValue(3), "2.50");
  EXPECT_EQ(list.GetCalcVarName(3), "FCO1");
}

TEST(PT95VariableList, NamesAreFoundExactlyFromTheLowestIndex) {
  CTdocPT95VariableList list;
  list.SetCalcVar(4, Variable("BL1", "0.5"));
  list.SetCalcVar(9, Variable("BL1", "0.7"));
  list.SetCalcVar(10, Variable("bl1", "0.9"));
  CTdocPT95Variable found = Variable("untouched", "0");
  EXPECT_EQ(list.GetCalcVarAtName("BL1", &found), 1);
  EXPECT_EQ(found.GetValue(), "0.5");
  EXPECT_EQ(list.GetCalcVarAtName("bl1", &found), 1);
  EXPECT_EQ(found.GetValue(), "0.9");
  found = Variable("untouched", "0");
  EXPECT_EQ(list.GetCalcVarAtName("BL", &found), 0);
  EXPECT_EQ(list.GetCalcVarAtName("BL1 ", &found), 0);
  EXPECT_EQ(found.GetName(), "untouched");

  EXPECT_EQ(list.SetCalcVarAtName("BL1", Variable("BL1", "1.5")), 1);
  EXPECT_EQ(list.GetCalcVarValue(4), "1.5");
  EXPECT_EQ(list.GetCalcVarValue(9), "0.7");
  const std::vector<uint8_t> before = StoreBytes(list);
  EXPECT_EQ(list.SetCalcVarAtName("TF1", Variable("TF1", "1")), 0);
  EXPECT_EQ(StoreBytes(list), before);
}

TEST(PT95VariableList, UseFlagsAreCountedAndClearedAlone) {
  CTdocPT95VariableList list;
  list.SetCalcVar(2, Variable("EP3", "1.0"));
  list.SetCalcVarUseFlag(2, 1);
  list.SetCalcVarUseFlag(40, 7);
  list.SetCalcVarUseFlag(75, 1);
  list.SetCalcVarMode(40, 5);
  EXPECT_EQ(list.GetUseVariableCount(), 3);

  CTdocPT95VariableList copy(list);
  list.ClearUseFlag();
  EXPECT_EQ(list.GetUseVariableCount(), 0);
  EXPECT_EQ(list.GetCalcVarName(2), "EP3");
  EXPECT_EQ(list.GetCalcVarMode(40), 5);
  EXPECT_EQ(copy.GetUseVariableCount(), 3);
}

}  // namespace
