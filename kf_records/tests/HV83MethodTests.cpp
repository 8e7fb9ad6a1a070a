// The HV-83 method: its stored form against the layout (the constants after
// the edit information), the "1.00" form without constants, copies and the
// flat accessors.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ByteBuilder.h"
#include "KFLayouts.h"
#include "TdocHV83Method.h"

namespace {

using orv::test::ByteBuilder;
using orv::test::KFPartBytes;
using orv::test::LoadBytes;
using orv::test::StoreBytes;
using Bytes = std::vector<std::uint8_t>;

// A method in its stored form, built from the parts' layouts: header,
// version, name, nine blocks, edit information, then (version "2.00") the
// constants.
Bytes MethodStream(const char* version, const char* name, bool defaults, bool constants) {
  ByteBuilder b;
  b.Header("CTdocHV83Method", version).Text(name);
  const Bytes parts[] = {
      KFPartBytes<CTdocHV83MethodTitrPara>(defaults).Bytes(),
      KFPartBytes<CTdocHV83MethodCtrlPara>(defaults).Bytes(),
      KFPartBytes<CTdocHV83MethodCalcPara>(defaults).Bytes(),
      KFPartBytes<CTdocHV83MethodPrintPara>(defaults).Bytes(),
      KFPartBytes<CTdocHV83MethodReagentPara>(defaults).Bytes(),
      KFPartBytes<CTdocHV83MethodOptionPara>(defaults).Bytes(),
      KFPartBytes<CTdocHV83MethodRepeatPara>(defaults).Bytes(),
      KFPartBytes<CTdocHV83MethodServicePara>(defaults).Bytes(),
      KFPartBytes<CTdocHV83MethodMakerPara>(defaults).Bytes(),
  };
  for (const Bytes& p : parts) b.Raw(p);
  b.Header("CTdocEditInformation", "1.00");
  if (defaults)
    b.Date(-1.0).Text("").Date(-1.0).Text("").I32(-1);
  else
    b.Date(38000.25).Text("Tanaka").Date(38001.5).Text("Suzuki").I32(3);
  if (constants) b.Raw(KFPartBytes<CTdocHV83MethodConstPara>(defaults).Bytes());
  return b.Bytes();
}

// Every block of the method holds the other values of its layout.
template <typename Block>
void ExpectOtherValues(const Block& block) {
  orv::test::ExpectRows(block, orv::test::KFLayout<Block>::Rows(), 1000);
}
template <typename Block>
void ExpectDefaults(const Block& block) {
  orv::test::ExpectRows(block, orv::test::KFLayout<Block>::Rows(), 0);
}

void ExpectNineBlocksRead(const CTdocHV83Method& method) {
  EXPECT_EQ(method.GetMethodName(), "KF Oven 1");
  ExpectOtherValues(method.GetTitrPara());
  ExpectOtherValues(method.GetCtrlPara());
  ExpectOtherValues(method.GetCalcPara());
  ExpectOtherValues(method.GetPrintPara());
  ExpectOtherValues(method.GetReagentPara());
  ExpectOtherValues(method.GetOptionPara());
  ExpectOtherValues(method.GetRepeatPara());
  ExpectOtherValues(method.GetServicePara());
  ExpectOtherValues(method.GetMakerPara());
  EXPECT_EQ(method.GetEditInfoCreateDate().m_dt, 38000.25);
  EXPECT_EQ(method.GetEditInfoCreateOprator(), "Tanaka");
  EXPECT_EQ(method.GetEditInfoEditDate().m_dt, 38001.5);
  EXPECT_EQ(method.GetEditInfoEditOprator(), "Suzuki");
  EXPECT_EQ(method.GetEditInfoEditCount(), 3);
}

TEST(HV83Method, StoredFormHasTheConstantsAfterTheEditInformation) {
  CTdocHV83Method method;
  EXPECT_EQ(StoreBytes(method), MethodStream("2.00", "", true, true));

  const Bytes full = MethodStream("2.00", "KF Oven 1", false, true);
  CTdocHV83Method read;
  EXPECT_EQ(LoadBytes(read, full), full.size());
  ExpectNineBlocksRead(read);
  ExpectOtherValues(read.GetConstPara());
  EXPECT_EQ(StoreBytes(read), full);

  CTdocHV83Method copied(read);
  EXPECT_EQ(StoreBytes(copied), full);
  CTdocHV83Method assigned;
  assigned = read;
  EXPECT_EQ(StoreBytes(assigned), full);
  read.InitParameter();
  EXPECT_EQ(StoreBytes(read), MethodStream("2.00", "", true, true));
}

TEST(HV83Method, AVersion100MethodHasTheDefaultConstants) {
  const Bytes old = MethodStream("1.00", "KF Oven 1", false, false);
  CTdocHV83Method method;
  CTdocHV83MethodConstPara constants;
  constants.SetC1(50.0);
  constants.SetWt0(7.0);
  constants.SetTemp(-3.0);
  method.SetConstPara(constants);
  EXPECT_EQ(LoadBytes(method, old), old.size());
  ExpectNineBlocksRead(method);
  ExpectDefaults(method.GetConstPara());
  EXPECT_EQ(method.GetConstParaWt0(), 5.0);
  EXPECT_EQ(method.GetConstParaC1(), 100.0);
  // Saved again, it is a "2.00" method with the constants at the end.
  EXPECT_EQ(StoreBytes(method), [&] {
    Bytes b = MethodStream("2.00", "KF Oven 1", false, false);
    const Bytes c = KFPartBytes<CTdocHV83MethodConstPara>(true).Bytes();
    b.insert(b.end(), c.begin(), c.end());
    return b;
  }());
}

TEST(HV83Method, OtherVersionsAndTagsAreNotRead) {
  for (const char* version : {"1.10", "3.00", ""}) {
    const Bytes stream = MethodStream(version, "KF Oven 1", false, true);
    CTdocHV83Method method;
    method.SetMethodName("kept");
    EXPECT_EQ(LoadBytes(method, stream), ByteBuilder().Header("CTdocHV83Method", version).Size());
    EXPECT_EQ(method.GetMethodName(), "kept");
  }
  const Bytes cut = MethodStream("2.00", "KF Oven 1", false, true);
  CTdocHV83Method method;
  EXPECT_THROW(LoadBytes(method, Bytes(cut.begin(), cut.end() - 1)), CArchiveException);
  EXPECT_EQ(method.GetMethodName(), "");
}

TEST(HV83Method, BlocksAreCopiesAndFlatAccessorsReachTheFields) {
  CTdocHV83Method method;
  CTdocHV83MethodCtrlPara ctrl = method.GetCtrlPara();
  ctrl.SetEndTime(45);
  EXPECT_EQ(method.GetCtrlParaEndTime(), 30);  // a copy
  method.SetCtrlPara(ctrl);
  EXPECT_EQ(method.GetCtrlParaEndTime(), 45);
  CTdocHV83MethodCtrlPara expected;
  expected.SetEndTime(45);
  CTdocHV83MethodCtrlPara held = method.GetCtrlPara();
  EXPECT_EQ(StoreBytes(held), StoreBytes(expected));
  EXPECT_EQ(method.GetTitrParaMaxVolume(), 10.0);

  // The print items answer under the format.
  method.SetPrintParaFormat(0);
  method.SetPrintParaSampleNo(1);
  EXPECT_EQ(method.GetPrintParaSampleNo(), 0);
  method.SetPrintParaFormat(3);
  EXPECT_EQ(method.GetPrintParaSampleNo(), 1);

  method.SetCalcParaCoefK(0.25);
  method.SetConstParaC1(99.0);
  method.SetOptionParaOvenTemp(200);
  method.SetRepeatParaCount(5);
  method.SetMakerParaDerection(1);
  method.SetEditInfoCreateOprator("Sato");
  method.SetEditInfoEditDate(COleDateTime(2024, 5, 1, 12, 0, 0));
  EXPECT_EQ(method.GetCalcPara().GetCoefK(), 0.25);
  EXPECT_EQ(method.GetConstPara().GetC1(), 99.0);
  EXPECT_EQ(method.GetOptionPara().GetOvenTemp(), 200);
  EXPECT_EQ(method.GetRepeatPara().GetCount(), 5);
  EXPECT_EQ(method.GetMakerPara().GetDerection(), 1);
  EXPECT_EQ(method.GetEditInfo().GetCreateOprator(), "Sato");
  EXPECT_EQ(method.GetEditInfo().GetEditDate(), COleDateTime(2024, 5, 1, 12, 0, 0));

  method.SetTitrParaDoseMode(1);
  method.SetTitrParaDoseBuretNo(2);
  EXPECT_EQ(method.IsDoseEnable(), 1);
  EXPECT_EQ(method.IsUsedDRU1(), 1);
  EXPECT_EQ(method.IsUsedDRU2(), 1);
  EXPECT_EQ(method.GetStrCalcParaFormula(), "K*(H2O/SIZE)");
  EXPECT_EQ(method.GetStrCtrlParaStart(), "Manual");
  EXPECT_EQ(method.GetFormattedCtrlParaEndLevel(), "75");
  EXPECT_EQ(method.GetFormattedTitrParaMaxVolume(3, 0), "10.000");
}

}  // namespace
