// The PT-95 method: its stored form built by hand from the block tables,
// every field through the method's own accessors, copies, index rules and
// the texts it hands on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ByteBuilder.h"
#include "FieldRows.h"
#include "PT95MethodLayouts.h"
#include "TdocPT95Method.h"

namespace {

using orv::test::ByteBuilder;
using orv::test::ExpectRows;
using orv::test::LoadBytes;
using orv::test::StoreBytes;
using orv::test::pt95::BlockStream;
using orv::test::pt95::DefaultSizeFromTable;
using orv::test::pt95::Layout;

// ExpectRows: every row holds its other value.
constexpr size_t kAllOther = static_cast<size_t>(-1);

// The pre-titration block with each step's defaults or other values.
ByteBuilder PreParaStream(bool defaults) {
  ByteBuilder b;
  b.Header("CTdocPT95MethodPrePara", "1.00");
  for (int k = 0; k < 5; ++k) b.Raw(BlockStream<CTdocPT95MethodPreParaOne>(defaults).Bytes());
  return b;
}

ByteBuilder EditInfoStream(double create, const std::string& creator, double edit,
                           const std::string& editor, int count) {
  ByteBuilder b;
  b.Header("CTdocEditInformation", "1.00")
      .Date(create)
      .Text(creator)
      .Date(edit)
      .Text(editor)
      .I32(count);
  return b;
}

// A whole method: its header, number and name, then the blocks in stored
// order, each with its defaults or the other values of its table.
ByteBuilder MethodStream(bool defaults) {
  ByteBuilder b;
  b.Header("CTdocPT95Method", "1.00");
  b.Short(defaults ? 0 : -12).Text(defaults ? "" : "Acid value");
  b.Raw(BlockStream<CTdocPT95MethodTitrPara>(defaults).Bytes());
  b.Raw(BlockStream<CTdocPT95MethodDosePara>(defaults).Bytes());
  b.Raw(BlockStream<CTdocPT95MethodCtrlPara>(defaults).Bytes());
  b.Raw(BlockStream<CTdocPT95MethodCalcPara>(defaults).Bytes());
  b.Raw(BlockStream<CTdocPT95MethodReportPara>(defaults).Bytes());
  b.Raw(BlockStream<CTdocPT95MethodConstPara>(defaults).Bytes());
  b.Raw(PreParaStream(defaults).Bytes());
  b.Raw(BlockStream<CTdocPT95MethodAfterPara>(defaults).Bytes());
  if (defaults)
    b.Raw(EditInfoStream(-1.0, "", -1.0, "", -1).Bytes());
  else
    b.Raw(EditInfoStream(45000.25, "Sato", 45001.5, "Kato", 7).Bytes());
  return b;
}

// Values that no default holds, distinct per call.
template <typename T>
T Distinct(int k);
template <>
short Distinct<short>(int k) {
  return static_cast<short>(-300 - k);
}
template <>
int Distinct<int>(int k) {
  return 70000 + k;
}
template <>
CString Distinct<CString>(int k) {
  return CString(("v" + std::to_string(k)).c_str());
}

// Sets every field through the method's own accessors, each to its own value.
CTdocPT95Method EveryFieldSet() {
  CTdocPT95Method m;
  int k = 0;
#define SET(Block, type, name) m.Set##Block##name(Distinct<type>(++k));
#define SET_TITR(type, name, def) SET(TitrPara, type, name)
#define SET_DOSE(type, name, def) SET(DosePara, type, name)
#define SET_CTRL(type, name, def) SET(CtrlPara, type, name)
#define SET_CALC(type, name, def) SET(CalcPara, type, name)
#define SET_REPORT(type, name, def) SET(ReportPara, type, name)
#define SET_CONST(type, name, def) SET(ConstPara, type, name)
#define SET_INDEXED(Block, type, name) m.Set##Block##name(i, Distinct<type>(++k));
#define SET_CALC_ARRAY(type, name, count) SET_INDEXED(CalcPara, type, name)
#define SET_CONST_ARRAY(type, name, count) SET_INDEXED(ConstPara, type, name)
#define SET_STEP(type, name, def) SET_INDEXED(PrePara, type, name)
  m.SetMethodNo(Distinct<short>(++k));
  m.SetMethodName(Distinct<CString>(++k));
  ORV_PT95_TITR_FIELDS(SET_TITR)
  ORV_PT95_DOSE_FIELDS(SET_DOSE)
  ORV_PT95_CTRL_FIELDS(SET_CTRL)
  ORV_PT95_CALC_FIELDS(SET_CALC)
  for (short i = 0; i < 5; ++i) {
    ORV_PT95_CALC_ARRAYS(SET_CALC_ARRAY)
  }
  ORV_PT95_REPORT_FIELDS(SET_REPORT)
  for (short i = 0; i < 5; ++i) {
    ORV_PT95_CONST_ARRAYS(SET_CONST_ARRAY)
  }
  ORV_PT95_CONST_FIELDS(SET_CONST)
  for (short i = 0; i < 5; ++i) {
    ORV_PT95_PREPARAONE_FIELDS(SET_STEP)
  }
  m.SetAfterMode(Distinct<short>(++k));
  m.SetAfterMethodNo(Distinct<short>(++k));
  m.SetAfterTitrCunt(Distinct<short>(++k));
  m.SetEditInfoCreateDate(45000.25);
  m.SetEditInfoCreateOprator(Distinct<CString>(++k));
  m.SetEditInfoEditDate(45001.5);
  m.SetEditInfoEditOprator(Distinct<CString>(++k));
  m.SetEditInfoEditCount(Distinct<int>(++k));
  return m;
}

// Every field holds what EveryFieldSet gave it, read both through the
// method's accessor and through the block that keeps it.
void ExpectEveryFieldSet(const CTdocPT95Method& m) {
  int k = 0;
#define SAME(Block, type, name)                                      \
  {                                                                  \
    const type expected = Distinct<type>(++k);                       \
    EXPECT_EQ(m.Get##Block##name(), expected) << #Block #name;       \
    EXPECT_EQ(m.Get##Block().Get##name(), expected) << #Block #name; \
  }
#define SAME_TITR(type, name, def) SAME(TitrPara, type, name)
#define SAME_DOSE(type, name, def) SAME(DosePara, type, name)
#define SAME_CTRL(type, name, def) SAME(CtrlPara, type, name)
#define SAME_CALC(type, name, def) SAME(CalcPara, type, name)
#define SAME_REPORT(type, name, def) SAME(ReportPara, type, name)
#define SAME_CONST(type, name, def) SAME(ConstPara, type, name)
#define SAME_INDEXED(Block, type, name)                                    \
  {                                                                        \
    const type expected = Distinct<type>(++k);                             \
    EXPECT_EQ(m.Get##Block##name(i), expected) << #Block #name << i;       \
    EXPECT_EQ(m.Get##Block().Get##name(i), expected) << #Block #name << i; \
  }
#define SAME_CALC_ARRAY(type, name, count) SAME_INDEXED(CalcPara, type, name)
#define SAME_CONST_ARRAY(type, name, count) SAME_INDEXED(ConstPara, type, name)
#define SAME_STEP(type, name, def)                                                  \
  {                                                                                 \
    const type expected = Distinct<type>(++k);                                      \
    EXPECT_EQ(m.GetPrePara##name(i), expected) << #name << i;                       \
    EXPECT_EQ(m.GetPrePara().GetPreParaOne(i).Get##name(), expected) << #name << i; \
  }
  EXPECT_EQ(m.GetMethodNo(), Distinct<short>(++k));
  EXPECT_EQ(m.GetMethodName(), Distinct<CString>(++k));
  ORV_PT95_TITR_FIELDS(SAME_TITR)
  ORV_PT95_DOSE_FIELDS(SAME_DOSE)
  ORV_PT95_CTRL_FIELDS(SAME_CTRL)
  ORV_PT95_CALC_FIELDS(SAME_CALC)
  for (short i = 0; i < 5; ++i) {
    ORV_PT95_CALC_ARRAYS(SAME_CALC_ARRAY)
  }
  ORV_PT95_REPORT_FIELDS(SAME_REPORT)
  for (short i = 0; i < 5; ++i) {
    ORV_PT95_CONST_ARRAYS(SAME_CONST_ARRAY)
  }
  ORV_PT95_CONST_FIELDS(SAME_CONST)
  for (short i = 0; i < 5; ++i) {
    ORV_PT95_PREPARAONE_FIELDS(SAME_STEP)
  }
  EXPECT_EQ(m.GetAfterMode(), Distinct<short>(++k));
  EXPECT_EQ(m.GetAfterPara().GetMode(), Distinct<short>(k));
  EXPECT_EQ(m.GetAfterMethodNo(), Distinct<short>(++k));
  EXPECT_EQ(m.GetAfterPara().GetMethodNo(), Distinct<short>(k));
  EXPECT_EQ(m.GetAfterTitrCunt(), Distinct<short>(++k));
  EXPECT_EQ(m.GetAfterPara().GetTitrCunt(), Distinct<short>(k));
  EXPECT_EQ(m.GetEditInfoCreateDate(), 45000.25);
  EXPECT_EQ(m.GetEditInfoCreateOprator(), Distinct<CString>(++k));
  EXPECT_EQ(m.GetEditInfoEditDate(), 45001.5);
  EXPECT_EQ(m.GetEditInfoEditOprator(), Distinct<CString>(++k));
  EXPECT_EQ(m.GetEditInfoEditCount(), Distinct<int>(++k));
  EXPECT_EQ(m.GetEditInfo().GetEditCount(), Distinct<int>(k));
}

TEST(PT95Method, NewMethodHoldsTheDefaults) {
  CTdocPT95Method m;
  EXPECT_EQ(m.GetMethodNo(), 0);
  EXPECT_EQ(m.GetMethodName(), "");
  EXPECT_EQ(m.GetTitrParaTitrMode(), 1);
  EXPECT_EQ(m.GetTitrParaBuretteNo(), 1);
  EXPECT_EQ(m.GetTitrParaMaxVolume(), "20.0000");
  EXPECT_EQ(m.GetCalcParaEpPositionSet(0), 1);
  EXPECT_EQ(m.GetCalcParaFormula(0), "(EP1-BL1)*TF1*C1*K1/S");
  EXPECT_EQ(m.GetReportParaDataList(), 0);
  EXPECT_EQ(m.GetReportParaFormat(), 1);
  EXPECT_EQ(m.GetReportParaOperator(), 1);
  for (short i = 0; i < 5; ++i) {
    EXPECT_EQ(m.GetConstParaConcCoeff(i), "1.00000");
    EXPECT_EQ(m.GetConstParaUnitCoeff(i), "1.00000");
  }
  EXPECT_EQ(m.GetConstParaConstant(), "1.00000");
  EXPECT_EQ(m.GetConstParaLocalFactor(), "1.00000");
  EXPECT_EQ(m.GetAfterMode(), 0);
  EXPECT_EQ(m.GetEditInfoEditCount(), -1);
}

// The stored size of a new method, added up from the field tables: the
// method's own texts and number, each block from its field table, the five
// pre-titration steps and the edit information (two dates of 12 bytes, two
// empty texts and the count).
TEST(PT95Method, NewMethodStoresTheBlocksOfTheTablesWithTheirDefaults) {
  auto text = [](const std::string& s) { return 1 + s.size(); };
  auto header = [&](const std::string& name) { return text("FileHeader " + name) + text("1.00"); };
  const size_t fromTables =
      header("CTdocPT95Method") + 4 + text("") + DefaultSizeFromTable<CTdocPT95MethodTitrPara>() +
      DefaultSizeFromTable<CTdocPT95MethodDosePara>() +
      DefaultSizeFromTable<CTdocPT95MethodCtrlPara>() +
      DefaultSizeFromTable<CTdocPT95MethodCalcPara>() +
      DefaultSizeFromTable<CTdocPT95MethodReportPara>() +
      DefaultSizeFromTable<CTdocPT95MethodConstPara>() + header("CTdocPT95MethodPrePara") +
      5 * DefaultSizeFromTable<CTdocPT95MethodPreParaOne>() +
      DefaultSizeFromTable<CTdocPT95MethodAfterPara>() + header("CTdocEditInformation") + 12 +
      text("") + 12 + text("") + 4;
  CTdocPT95Method m;
  const std::vector<uint8_t> stored = StoreBytes(m);
  EXPECT_EQ(stored.size(), fromTables);
  // Worked out by hand: 37 for the method's header, number and name, blocks of
  // 88, 77, 314, 389, 142 and 137 bytes, the steps 39 + 5 x 99, the
  // after-titration block 53 and the edit information 67.
  EXPECT_EQ(fromTables, 1838u);
  EXPECT_EQ(stored, MethodStream(true).Bytes());
}

TEST(PT95Method, ReadsAHandBuiltMethodBlockByBlockAndStoresItBack) {
  const ByteBuilder stream = MethodStream(false);
  CTdocPT95Method m;
  EXPECT_EQ(LoadBytes(m, stream.Bytes()), stream.Size());
  EXPECT_EQ(m.GetMethodNo(), -12);
  EXPECT_EQ(m.GetMethodName(), "Acid value");
  ExpectRows(m.GetTitrPara(), Layout<CTdocPT95MethodTitrPara>::Rows(), kAllOther);
  ExpectRows(m.GetDosePara(), Layout<CTdocPT95MethodDosePara>::Rows(), kAllOther);
  ExpectRows(m.GetCtrlPara(), Layout<CTdocPT95MethodCtrlPara>::Rows(), kAllOther);
  ExpectRows(m.GetCalcPara(), Layout<CTdocPT95MethodCalcPara>::Rows(), kAllOther);
  ExpectRows(m.GetReportPara(), Layout<CTdocPT95MethodReportPara>::Rows(), kAllOther);
  ExpectRows(m.GetConstPara(), Layout<CTdocPT95MethodConstPara>::Rows(), kAllOther);
  for (short i = 0; i < 5; ++i)
    ExpectRows(m.GetPrePara().GetPreParaOne(i), Layout<CTdocPT95MethodPreParaOne>::Rows(),
               kAllOther);
  ExpectRows(m.GetAfterPara(), Layout<CTdocPT95MethodAfterPara>::Rows(), kAllOther);
  EXPECT_EQ(m.GetEditInfoCreateDate(), 45000.25);
  EXPECT_EQ(m.GetEditInfoCreateOprator(), "Sato");
  EXPECT_EQ(m.GetEditInfoEditDate(), 45001.5);
  EXPECT_EQ(m.GetEditInfoEditOprator(), "Kato");
  EXPECT_EQ(m.GetEditInfoEditCount(), 7);
  // A few fields through the method's own accessors.
  EXPECT_EQ(m.GetTitrParaDetectSub(), -1);
  EXPECT_EQ(m.GetCtrlParaLevLower(), "-2000.0");
  EXPECT_EQ(m.GetCalcParaFormula(2), "EP3*FA/S");
  EXPECT_EQ(m.GetCalcParaFraction(4), -5);
  EXPECT_EQ(m.GetConstParaUnitCoeff(3), "0.10004");
  EXPECT_EQ(m.GetPreParaWaitTime(4), 40000);
  EXPECT_EQ(m.GetReportParaOperator(), -26);
  EXPECT_EQ(StoreBytes(m), stream.Bytes());
}

TEST(PT95Method, EveryFieldSurvivesAStoreAndLoad) {
  const CTdocPT95Method original = EveryFieldSet();
  ExpectEveryFieldSet(original);
  CTdocPT95Method source(original);
  const std::vector<uint8_t> stored = StoreBytes(source);
  CTdocPT95Method loaded;
  EXPECT_EQ(LoadBytes(loaded, stored), stored.size());
  ExpectEveryFieldSet(loaded);
  EXPECT_EQ(StoreBytes(loaded), stored);
}

TEST(PT95Method, CopiesAreDeepAndIndependent) {
  const CTdocPT95Method source = EveryFieldSet();
  CTdocPT95Method copy(source);
  ExpectEveryFieldSet(copy);
  copy.SetCalcParaFormula(0, "EP1");
  copy.SetPreParaStopLev(2, "1.00");
  copy.SetCtrlParaEndLev("9.9");
  copy.SetEditInfoEditOprator("someone");
  ExpectEveryFieldSet(source);

  CTdocPT95Method assigned;
  assigned = source;
  ExpectEveryFieldSet(assigned);
  CTdocPT95MethodConstPara constants = assigned.GetConstPara();
  constants.SetConcCoeff(1, "5");
  EXPECT_NE(assigned.GetConstParaConcCoeff(1), "5");
  assigned.SetConstPara(constants);
  EXPECT_EQ(assigned.GetConstParaConcCoeff(1), "5");
  EXPECT_NE(source.GetConstParaConcCoeff(1), "5");

  assigned.InitParameter();
  CTdocPT95Method fresh;
  EXPECT_EQ(StoreBytes(assigned), StoreBytes(fresh));
}

TEST(PT95Method, IndexRulesOfTheBlocksHoldThroughTheMethod) {
  CTdocPT95Method m = EveryFieldSet();
  EXPECT_EQ(m.GetConstParaConcCoeff(5), m.GetConstParaConcCoeff(0));
  EXPECT_EQ(m.GetCalcParaFormula(-1), m.GetCalcParaFormula(0));
  EXPECT_EQ(m.GetCalcParaDigit(5), m.GetCalcParaDigit(0));
  EXPECT_EQ(m.GetPreParaMaxVolume(7), m.GetPreParaMaxVolume(0));
  EXPECT_EQ(m.GetPrePara().GetPreParaOne(7).GetMaxVolume(), m.GetPreParaMaxVolume(0));
  EXPECT_EQ(m.GetFormattedPreParaBuretteNo(9), m.GetFormattedPreParaBuretteNo(0));
  const std::vector<uint8_t> before = StoreBytes(m);
  m.SetConstParaUnitCoeff(-1, "9");
  m.SetCalcParaPermit(5, "9");
  m.SetCalcParaDigit(5, 3);
  m.SetPreParaWaitTime(5, 1);
  m.SetPreParaDoseMode(-1, 1);
  EXPECT_EQ(StoreBytes(m), before);
}

TEST(PT95Method, TextsOfTheBlocksThroughTheMethod) {
  CTdocPT95Method m;
  EXPECT_EQ(m.GetFormattedTitrParaBuretteNo(), "No.1");
  EXPECT_EQ(m.GetStrTitrParaPhPola(), "Standard");
  EXPECT_EQ(m.GetStrTitrParaDirection(), "Auto");
  EXPECT_EQ(m.GetStrTitrParaDoseMode(), "None");
  EXPECT_EQ(m.GetStrCtrlParaCtrlSpdMode(), "Standard");
  EXPECT_EQ(m.GetStrCtrlParaAutoSimu(), "Off");
  EXPECT_EQ(m.GetStrCtrlParaESenceMode(), "Auto");
  EXPECT_EQ(m.GetStrCtrlParaDirecDeg(), "Both");
  EXPECT_EQ(m.GetStrCtrlParaEPArea(), "Off");
  EXPECT_EQ(m.GetStrCtrlParaSeparation(), "Off");
  EXPECT_EQ(m.GetStrCtrlParaSepaLevStop(), "Off");
  EXPECT_EQ(m.GetFormattedPreParaBuretteNo(0), "-");
  EXPECT_EQ(m.GetStrPreParaDoseMode(0), "None");
  m.SetPreParaDoseMode(2, 4);
  m.SetPreParaBuretteNo(2, 3);
  m.SetTitrParaDoseMode(4);
  m.SetTitrParaBuretteNo(2);
  m.SetCtrlParaESenceFlag(1);
  EXPECT_EQ(m.GetStrPreParaDoseMode(2), "Pump");
  EXPECT_EQ(m.GetFormattedPreParaBuretteNo(2), "3");
  EXPECT_EQ(m.GetStrTitrParaDoseMode(), "");
  EXPECT_EQ(m.GetFormattedTitrParaBuretteNo(), "No.2");
  EXPECT_EQ(m.GetStrCtrlParaESenceMode(), "Set");
}

// A block that finds a header it does not read keeps its values; the
// method reads on right after that block's two texts.
TEST(PT95Method, ABlockItCannotReadKeepsItsValuesAndTheNextBlocksRead) {
  const std::vector<uint8_t> full = MethodStream(false).Bytes();
  ByteBuilder before;
  before.Header("CTdocPT95Method", "1.00").Short(-12).Text("Acid value");
  before.Raw(BlockStream<CTdocPT95MethodTitrPara>(false).Bytes());
  const size_t doseAt = before.Size();
  const size_t doseSize = BlockStream<CTdocPT95MethodDosePara>(false).Size();
  ByteBuilder stream;
  stream.Raw(std::vector<uint8_t>(full.begin(), full.begin() + doseAt))
      .Header("CTdocPT95MethodDosePara", "1.01")  // a newer block without its members
      .Raw(std::vector<uint8_t>(full.begin() + doseAt + doseSize, full.end()));

  CTdocPT95Method m;
  EXPECT_EQ(LoadBytes(m, stream.Bytes()), stream.Size());
  ExpectRows(m.GetDosePara(), Layout<CTdocPT95MethodDosePara>::Rows(), 0);
  ExpectRows(m.GetTitrPara(), Layout<CTdocPT95MethodTitrPara>::Rows(), kAllOther);
  ExpectRows(m.GetCtrlPara(), Layout<CTdocPT95MethodCtrlPara>::Rows(), kAllOther);
  EXPECT_EQ(m.GetEditInfoEditOprator(), "Kato");
}

TEST(PT95Method, ClassesAreRegisteredForDynamicCreation) {
  for (const char* name :
       {"CTdocPT95Method", "CTdocPT95MethodTitrPara", "CTdocPT95MethodDosePara",
        "CTdocPT95MethodCtrlPara", "CTdocPT95MethodCalcPara", "CTdocPT95MethodReportPara",
        "CTdocPT95MethodConstPara", "CTdocPT95MethodPrePara", "CTdocPT95MethodPreParaOne",
        "CTdocPT95MethodAfterPara", "CTdocPT95Variable", "CTdocPT95VariableList"}) {
    SCOPED_TRACE(name);
    const CRuntimeClass* runtime = CRuntimeClass::FromName(name);
    ASSERT_NE(runtime, nullptr);
    CObject* object = runtime->CreateObject();
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, name);
    delete object;
  }
}

}  // namespace
