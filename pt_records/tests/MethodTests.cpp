// The method with its blocks, and the combined method.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "ByteBuilder.h"
#include "TdocPT83CombineMethod.h"
#include "TdocPT83Method.h"

namespace {

using orv::test::ByteBuilder;
using orv::test::LoadBytes;
using orv::test::StoreBytes;

// Values that no default of the method holds, distinct per call.
template <typename T>
T Distinct(int k);
template <>
short Distinct<short>(int k) { return static_cast<short>(300 + k); }
template <>
int Distinct<int>(int k) { return 70000 + k; }
template <>
double Distinct<double>(int k) { return 1000.375 + k; }
template <>
CString Distinct<CString>(int k) { return CString(("text " + std::to_string(k)).c_str()); }

// Sets every field of the method, through its own accessors, to a distinct
// non-default value.
CTdocPT83Method EveryFieldSet() {
  CTdocPT83Method m;
  int k = 0;
  m.SetMethodName("Acid value");
#define SET_FIELD(Block, type, name) m.Set##Block##name(Distinct<type>(++k));
#define SET_MODE(type, name, def) SET_FIELD(ModePara, type, name)
#define SET_TITR(type, name, def) SET_FIELD(TitrPara, type, name)
#define SET_DOSE(type, name, def) SET_FIELD(DosePara, type, name)
#define SET_CTRL(type, name, def) SET_FIELD(CtrlPara, type, name)
#define SET_CALC(type, name, def) SET_FIELD(CalcPara, type, name)
#define SET_PRINT(type, name, def) SET_FIELD(PrintPara, type, name)
#define SET_CHECK(type, name, def) SET_FIELD(Check80Para, type, name)
#define SET_STEP(type, name, def) m.SetBefoPara##name(i, Distinct<type>(++k));
#define SET_FORMULA(type, name, count) m.SetCalcPara##name(i, Distinct<type>(++k));
  ORV_PT83_MODE_FIELDS(SET_MODE)
  m.SetBefoParaCount(Distinct<short>(++k));
  for (short i = 0; i < 10; ++i) {
    ORV_PT83_BEFOPARAONE_FIELDS(SET_STEP)
  }
  ORV_PT83_TITR_FIELDS(SET_TITR)
  ORV_PT83_DOSE_FIELDS(SET_DOSE)
  ORV_PT83_CTRL_FIELDS(SET_CTRL)
  ORV_PT83_CALC_FIELDS(SET_CALC)
  for (short i = 0; i < 5; ++i) {
    ORV_PT83_CALC_ARRAYS(SET_FORMULA)
  }
  ORV_PT83_PRINT_FIELDS(SET_PRINT)
  for (short i = 0; i < 10; ++i) m.SetReagentParaReagentNo(i, Distinct<short>(++k));
  m.SetOptionParaA2Sequence(Distinct<short>(++k));
  for (short i = 0; i < 20; ++i) m.SetOptionParaA2SeqStep(i, Distinct<short>(++k));
  ORV_PT83_CHECK80_FIELDS(SET_CHECK)
  m.SetEditInfoCreateDate(Distinct<double>(++k));
  m.SetEditInfoCreateOprator(Distinct<CString>(++k));
  m.SetEditInfoEditDate(Distinct<double>(++k));
  m.SetEditInfoEditOprator(Distinct<CString>(++k));
  m.SetEditInfoEditCount(Distinct<int>(++k));
  return m;
}

// Every field of a against b.
void ExpectSameFields(const CTdocPT83Method& a, const CTdocPT83Method& b) {
#define SAME_FIELD(Block, name) \
  EXPECT_EQ(a.Get##Block##name(), b.Get##Block##name()) << #Block #name;
#define SAME_MODE(type, name, def) SAME_FIELD(ModePara, name)
#define SAME_TITR(type, name, def) SAME_FIELD(TitrPara, name)
#define SAME_DOSE(type, name, def) SAME_FIELD(DosePara, name)
#define SAME_CTRL(type, name, def) SAME_FIELD(CtrlPara, name)
#define SAME_CALC(type, name, def) SAME_FIELD(CalcPara, name)
#define SAME_PRINT(type, name, def) SAME_FIELD(PrintPara, name)
#define SAME_CHECK(type, name, def) SAME_FIELD(Check80Para, name)
#define SAME_STEP(type, name, def) \
  EXPECT_EQ(a.GetBefoPara##name(i), b.GetBefoPara##name(i)) << #name << i;
#define SAME_FORMULA(type, name, count) \
  EXPECT_EQ(a.GetCalcPara##name(i), b.GetCalcPara##name(i)) << #name << i;
  EXPECT_EQ(a.GetMethodName(), b.GetMethodName());
  ORV_PT83_MODE_FIELDS(SAME_MODE)
  EXPECT_EQ(a.GetBefoParaCount(), b.GetBefoParaCount());
  for (short i = 0; i < 10; ++i) {
    ORV_PT83_BEFOPARAONE_FIELDS(SAME_STEP)
  }
  ORV_PT83_TITR_FIELDS(SAME_TITR)
  ORV_PT83_DOSE_FIELDS(SAME_DOSE)
  ORV_PT83_CTRL_FIELDS(SAME_CTRL)
  ORV_PT83_CALC_FIELDS(SAME_CALC)
  for (short i = 0; i < 5; ++i) {
    ORV_PT83_CALC_ARRAYS(SAME_FORMULA)
  }
  ORV_PT83_PRINT_FIELDS(SAME_PRINT)
  for (short i = 0; i < 10; ++i)
    EXPECT_EQ(a.GetReagentParaReagentNo(i), b.GetReagentParaReagentNo(i));
  EXPECT_EQ(a.GetOptionParaA2Sequence(), b.GetOptionParaA2Sequence());
  for (short i = 0; i < 20; ++i)
    EXPECT_EQ(a.GetOptionParaA2SeqStep(i), b.GetOptionParaA2SeqStep(i));
  ORV_PT83_CHECK80_FIELDS(SAME_CHECK)
  EXPECT_EQ(a.GetEditInfoCreateDate(), b.GetEditInfoCreateDate());
  EXPECT_EQ(a.GetEditInfoCreateOprator(), b.GetEditInfoCreateOprator());
  EXPECT_EQ(a.GetEditInfoEditDate(), b.GetEditInfoEditDate());
  EXPECT_EQ(a.GetEditInfoEditOprator(), b.GetEditInfoEditOprator());
  EXPECT_EQ(a.GetEditInfoEditCount(), b.GetEditInfoEditCount());
}

TEST(Method, Defaults) {
  CTdocPT83Method m;
  EXPECT_EQ(m.GetMethodName(), "");
  EXPECT_EQ(m.GetModeParaTitrMode(), 1);
  EXPECT_EQ(m.GetBefoParaCount(), 0);
  for (short i = 0; i < 10; ++i) EXPECT_EQ(m.GetBefoParaDoseMode(i), 0);
  EXPECT_DOUBLE_EQ(m.GetCtrlParaEndLev(), 660.0);
  EXPECT_EQ(m.GetCalcParaFormulaFlag(0), 1);
  for (short i = 1; i < 5; ++i) EXPECT_EQ(m.GetCalcParaFormulaFlag(i), 0);
  EXPECT_EQ(m.GetPrintParaFormat(), 2);
  EXPECT_EQ(m.GetOptionParaA2SeqStep(19), -1);
  EXPECT_DOUBLE_EQ(m.GetCheck80ParaSIETempCoef(), 2.0);
  EXPECT_EQ(m.GetEditInfoEditCount(), -1);
  EXPECT_DOUBLE_EQ(m.GetEditInfoCreateDate(), -1.0);
}

TEST(Method, StirSpeedOfAStepIsAnIntCutTo16Bits) {
  CTdocPT83Method m;
  static_assert(std::is_same_v<decltype(m.GetBefoParaStirSpeed(0)), int>);
  EXPECT_EQ(m.GetBefoParaStirSpeed(0), 4);
  m.SetBefoParaStirSpeed(0, 65540);
  EXPECT_EQ(m.GetBefoParaStirSpeed(0), 4);
  m.SetBefoParaStirSpeed(1, -2);
  EXPECT_EQ(m.GetBefoParaStirSpeed(1), -2);
  EXPECT_EQ(m.GetBefoPara().GetBefoParaOne(1).GetStirSpeed(), -2);
}

TEST(Method, SettingAnEditDateMarksItValid) {
  CTdocPT83Method m;
  CTdocEditInformation info;
  COleDateTime bad(5.0);
  bad.SetStatus(COleDateTime::invalid);
  info.SetCreateDate(bad);
  info.SetEditDate(bad);
  m.SetEditInfo(info);
  m.SetEditInfoCreateDate(45000.25);
  m.SetEditInfoEditDate(45001.5);
  EXPECT_DOUBLE_EQ(m.GetEditInfoCreateDate(), 45000.25);
  EXPECT_DOUBLE_EQ(m.GetEditInfoEditDate(), 45001.5);
  EXPECT_EQ(m.GetEditInfo().GetCreateDate().GetStatus(), COleDateTime::valid);
  EXPECT_EQ(m.GetEditInfo().GetEditDate().GetStatus(), COleDateTime::valid);
}

TEST(Method, EveryFieldSurvivesAStoreAndLoad) {
  CTdocPT83Method original = EveryFieldSet();
  const std::vector<uint8_t> stored = StoreBytes(original);
  CTdocPT83Method loaded;
  EXPECT_EQ(LoadBytes(loaded, stored), stored.size());
  ExpectSameFields(loaded, original);
  EXPECT_EQ(StoreBytes(loaded), stored);
}

TEST(Method, StoredFormIsTheNameThenEachBlockInMemberOrder) {
  CTdocPT83Method m = EveryFieldSet();
  ByteBuilder expected;
  expected.Header("CTdocPT83Method", "1.00").Text("Acid value");
  auto add = [&](auto block) { expected.Raw(StoreBytes(block)); };
  add(m.GetModePara());
  add(m.GetBefoPara());
  add(m.GetTitrPara());
  add(m.GetDosePara());
  add(m.GetCtrlPara());
  add(m.GetCalcPara());
  add(m.GetPrintPara());
  add(m.GetReagentPara());
  add(m.GetOptionPara());
  add(m.GetCheck80Para());
  add(m.GetEditInfo());
  EXPECT_EQ(StoreBytes(m), expected.Bytes());
}

TEST(Method, CopiesAreDeepAndIndependent) {
  const CTdocPT83Method source = EveryFieldSet();
  CTdocPT83Method copy(source);
  ExpectSameFields(copy, source);
  copy.SetCalcParaFormula(0, "C5");
  copy.SetMethodName("other");
  copy.SetEditInfoEditOprator("someone");
  EXPECT_NE(source.GetCalcParaFormula(0), "C5");
  EXPECT_EQ(source.GetMethodName(), "Acid value");
  EXPECT_NE(source.GetEditInfoEditOprator(), "someone");

  CTdocPT83Method assigned;
  assigned = source;
  ExpectSameFields(assigned, source);
  CTdocPT83MethodCalcPara calc = assigned.GetCalcPara();
  calc.SetFormula(1, "K1");
  EXPECT_NE(assigned.GetCalcParaFormula(1), "K1");
  assigned.SetCalcPara(calc);
  EXPECT_EQ(assigned.GetCalcParaFormula(1), "K1");
  EXPECT_NE(source.GetCalcParaFormula(1), "K1");

  assigned.InitParameter();
  ExpectSameFields(assigned, CTdocPT83Method());
}

TEST(Method, IndexGuardsOfTheDelegations) {
  CTdocPT83Method m = EveryFieldSet();
  EXPECT_EQ(m.GetCalcParaFormula(5), m.GetCalcParaFormula(0));
  EXPECT_EQ(m.GetCalcParaDigit(-1), m.GetCalcParaDigit(0));
  EXPECT_EQ(m.GetReagentParaReagentNo(10), m.GetReagentParaReagentNo(0));
  EXPECT_EQ(m.GetOptionParaA2SeqStep(20), m.GetOptionParaA2SeqStep(0));
  // The pre-dose step delegations never reach outside the ten steps either.
  EXPECT_EQ(m.GetBefoParaDispVolume(10), m.GetBefoParaDispVolume(0));
  EXPECT_EQ(m.GetBefoParaStirSpeed(-1), m.GetBefoParaStirSpeed(0));
  const std::vector<uint8_t> before = StoreBytes(m);
  m.SetBefoParaWaitTime(10, 1);
  m.SetBefoParaStirSpeed(-1, 1);
  m.SetCalcParaFormula(5, "x");
  m.SetCalcParaPermit(-1, 1.0);
  m.SetReagentParaReagentNo(10, 1);
  m.SetOptionParaA2SeqStep(20, 1);
  m.SetOptionParaA2SeqStep(-1, 1);
  EXPECT_EQ(StoreBytes(m), before);
}

TEST(Method, TextsOfTheBlocks) {
  CTdocPT83Method m;
  EXPECT_EQ(m.GetStrBefoParaDoseMode(0), "None");
  EXPECT_EQ(m.GetFormattedBefoParaBuretteNo(0), "-");
  m.SetBefoParaDoseMode(1, 2);
  m.SetBefoParaBuretteNo(1, 3);
  EXPECT_EQ(m.GetFormattedBefoParaBuretteNo(1), "3");
  EXPECT_EQ(m.GetStrTitrParaDirection(), "Auto");
  EXPECT_EQ(m.GetFormattedTitrParaBuretteNo(), "No.1");
  EXPECT_EQ(m.GetFormattedTitrParaMaxVolume(), "20.0000");
  EXPECT_EQ(m.GetFormattedDoseParaDispVolume(), "0.10");
  EXPECT_EQ(m.GetStrCtrlParaAutoSimu(), "On");
  EXPECT_EQ(m.GetStrCtrlParaStrUnitVol1st(), "0.2 mL");
  EXPECT_EQ(m.GetStrCtrlParaStrUnitVol3rd(), "0.075 mL");
  EXPECT_EQ(m.GetFormattedCtrlParaVolUpper(), "20.0000");
  EXPECT_EQ(m.GetFormattedCtrlParaESence(), "50.0");
  EXPECT_EQ(m.GetFormattedCalcParaCompTemp(), "---.-");
  m.SetCalcParaLiquComp(1);
  EXPECT_EQ(m.GetFormattedCalcParaCompTemp(), "20.0");
}

TEST(Method, VersionOtherThan100ReadsNothingMore) {
  CTdocPT83Method source = EveryFieldSet();
  std::vector<uint8_t> stored = StoreBytes(source);
  const size_t versionAt = ByteBuilder().Text("FileHeader CTdocPT83Method").Size();
  ASSERT_EQ(stored[versionAt + 1], '1');
  stored[versionAt + 1] = '2';  // "2.00"

  CTdocPT83Method m;
  m.SetMethodName("kept");
  const std::vector<uint8_t> before = StoreBytes(m);
  EXPECT_EQ(LoadBytes(m, stored), versionAt + 5);
  EXPECT_EQ(StoreBytes(m), before);
}

TEST(Method, ABlockItCannotReadKeepsItsValuesAndTheNextBlocksRead) {
  CTdocPT83Method source = EveryFieldSet();
  const std::vector<uint8_t> stored = StoreBytes(source);
  const size_t modeAt = ByteBuilder().Header("CTdocPT83Method", "1.00").Text("Acid value").Size();
  CTdocPT83MethodModePara mode;
  const size_t modeSize = StoreBytes(mode).size();
  ByteBuilder stream;
  stream.Raw(std::vector<uint8_t>(stored.begin(), stored.begin() + modeAt))
      .Header("CTdocPT83MethodModePara", "1.01")  // a newer mode block without its members
      .Raw(std::vector<uint8_t>(stored.begin() + modeAt + modeSize, stored.end()));

  CTdocPT83Method m;
  EXPECT_EQ(LoadBytes(m, stream.Bytes()), stream.Size());
  EXPECT_EQ(m.GetModeParaTitrMode(), 1);
  EXPECT_EQ(m.GetModeParaTitrForm(), 0);
  CTdocPT83Method expected(source);
  expected.SetModePara(CTdocPT83MethodModePara());
  ExpectSameFields(m, expected);
}

TEST(Method, ReadByPointerThroughTheRuntimeClass) {
  CTdocPT83Method source = EveryFieldSet();
  // Object framing: WORD 0xFFFF, WORD schema, WORD name length, the name.
  const std::string name = "CTdocPT83Method";
  const auto bytes = ByteBuilder()
                         .U16(0xFFFF).U16(0).U16(static_cast<std::uint16_t>(name.size()))
                         .Raw(std::vector<std::uint8_t>(name.begin(), name.end()))
                         .Raw(StoreBytes(source))
                         .Bytes();
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  CTdocPT83Method* method = nullptr;
  ar >> method;
  ASSERT_NE(method, nullptr);
  ExpectSameFields(*method, source);
  delete method;
  for (const char* registered :
       {"CTdocPT83MethodCtrlPara", "CTdocPT83MethodReagentPara", "CTdocPT83ChangerSequenceStep",
        "CTdocPT83MethodOptionPara", "CTdocPT83MethodCheck80Para", "CTdocPT83MethodCalcPara",
        "CTdocPT83MethodPrintPara", "CTdocPT83CombineMethod"})
    EXPECT_NE(CRuntimeClass::FromName(registered), nullptr) << registered;
}

TEST(CombineMethod, DefaultsLayoutAndIndexGuards) {
  CTdocPT83CombineMethod c;
  ByteBuilder defaults;
  defaults.Header("CTdocPT83CombineMethod", "1.00").Text("");
  for (int v = 0; v < 31; ++v) defaults.I32(-1);
  EXPECT_EQ(c.GetMethodName(), "");
  EXPECT_EQ(c.GetConnectCount(), -1);
  EXPECT_EQ(StoreBytes(c), defaults.Bytes());

  // Per connection: method, group, form, burette, detection, gain.
  ByteBuilder stream;
  stream.Header("CTdocPT83CombineMethod", "1.00").Text("Combo").I32(3);
  for (int i = 0; i < 5; ++i)
    stream.I32(10 + i).I32(20 + i).I32(30 + i).I32(40 + i).I32(50 + i).I32(60 + i);
  EXPECT_EQ(LoadBytes(c, stream.Bytes()), stream.Size());
  EXPECT_EQ(c.GetMethodName(), "Combo");
  EXPECT_EQ(c.GetConnectCount(), 3);
  for (short i = 0; i < 5; ++i) {
    EXPECT_EQ(c.GetConnectMethod(i), 10 + i);
    EXPECT_EQ(c.GetGroupNo(i), 20 + i);
    EXPECT_EQ(c.GetConnectTForm(i), 30 + i);
    EXPECT_EQ(c.GetConnectBurNo(i), 40 + i);
    EXPECT_EQ(c.GetConnectDetect(i), 50 + i);
    EXPECT_EQ(c.GetConnectGain(i), 60 + i);
  }
  EXPECT_EQ(StoreBytes(c), stream.Bytes());

  EXPECT_EQ(c.GetConnectGain(5), 60);
  EXPECT_EQ(c.GetConnectMethod(-1), 10);
  c.SetConnectGain(5, 1);
  c.SetGroupNo(-1, 1);
  EXPECT_EQ(StoreBytes(c), stream.Bytes());

  CTdocPT83CombineMethod copy(c);
  copy.SetMethodName("x");
  copy.SetConnectDetect(4, 0);
  EXPECT_EQ(c.GetMethodName(), "Combo");
  EXPECT_EQ(c.GetConnectDetect(4), 54);
  copy.InitParameter();
  EXPECT_EQ(StoreBytes(copy), defaults.Bytes());
}

}  // namespace
