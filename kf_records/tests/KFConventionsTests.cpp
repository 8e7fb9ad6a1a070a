// The rules every KF record class follows: the archive primitives against
// hand-built bytes, the header and version rule inside a container, the
// code-to-text tables in both languages, and each library reading its own
// string table whatever module calls.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ByteBuilder.h"
#include "CodePage.h"
#include "ImpDPUHC83.h"
#include "ImpDPUHV83.h"
#include "KFLayouts.h"
#include "ModuleState.h"
#include "QVariant.h"
#include "TdocHC83Common.h"
#include "TdocHC83MethodCalcPara.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83Common.h"
#include "TdocHV83Method.h"
#include "TdocHV83TitrData.h"

namespace {

using orv::test::ByteBuilder;
using orv::test::KFPartBytes;
using orv::test::LoadBytes;
using orv::test::StoreBytes;
using Bytes = std::vector<std::uint8_t>;

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(KFArchive, PrimitivesAsTheFrameworkWritesThem) {
  // A 16-bit -2 travels as four bytes, sign-extended.
  CTdocHV83MethodTitrPara titr;
  titr.SetTitrMode(-2);
  const Bytes stored = StoreBytes(titr);
  const std::size_t header = ByteBuilder().Header("CTdocHV83MethodTitrPara", "1.00").Size();
  EXPECT_EQ(Bytes(stored.begin() + header, stored.begin() + header + 4),
            (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));
  CTdocHV83MethodTitrPara read;
  LoadBytes(read, stored);
  EXPECT_EQ(read.GetTitrMode(), -2);

  // Empty texts are the single byte 00; the tag's length 36 is one byte.
  CTdocHV83TitrDataUnitInfo unit;
  Bytes expected{0x24};
  const std::string tag = "FileHeader CTdocHV83TitrDataUnitInfo";
  expected.insert(expected.end(), tag.begin(), tag.end());
  for (std::uint8_t b : Bytes{0x04, '1', '.', '0', '0', 0x00, 0x00, 0x00}) expected.push_back(b);
  EXPECT_EQ(StoreBytes(unit), expected);

  // A text of 300 characters takes the prefix FF and a 16-bit length.
  CTdocHV83MethodCalcPara calc;
  const std::string formula = "H2O+" + std::string(296, '1');
  calc.SetFormula(formula.c_str());
  const Bytes calcBytes = StoreBytes(calc);
  const std::size_t at = ByteBuilder().Header("CTdocHV83MethodCalcPara", "1.00").Size() + 5 * 4;
  EXPECT_EQ(Bytes(calcBytes.begin() + at, calcBytes.begin() + at + 3), (Bytes{0xFF, 0x2C, 0x01}));
  EXPECT_EQ(std::string(calcBytes.begin() + at + 3, calcBytes.begin() + at + 303), formula);
  CTdocHV83MethodCalcPara calcRead;
  EXPECT_EQ(LoadBytes(calcRead, calcBytes), calcBytes.size());
  EXPECT_EQ(calcRead.GetFormula(), formula.c_str());
}

TEST(KFArchive, ARecordOfAnotherClassIsNotRead) {
  using orv::test::KFLayout;
  const Bytes ctrl = KFPartBytes<CTdocHV83MethodCtrlPara>(false).Bytes();
  CTdocHV83MethodTitrPara titr;
  titr.SetTstir(77);
  const std::size_t consumed = LoadBytes(titr, ctrl);
  EXPECT_EQ(consumed, ByteBuilder().Header("CTdocHV83MethodCtrlPara", "1.00").Size());
  EXPECT_EQ(titr.GetTstir(), 77);
  EXPECT_EQ(titr.GetMaxVolume(), 10.0);
}

// Inside the method, a block of version "1.10" keeps its values and the next
// block is read from the position right after that version text.
TEST(KFArchive, AnUnknownBlockVersionIsSkippedAndTheContainerReadsOn) {
  const Bytes editInfo = ByteBuilder()
                             .Header("CTdocEditInformation", "1.00")
                             .Date(2.0)
                             .Text("A")
                             .Date(3.0)
                             .Text("B")
                             .I32(4)
                             .Bytes();
  const Bytes stream = Concat({
      ByteBuilder().Header("CTdocHV83Method", "2.00").Text("KF-1").Bytes(),
      KFPartBytes<CTdocHV83MethodTitrPara>(false).Bytes(),
      ByteBuilder().Header("CTdocHV83MethodCtrlPara", "1.10").Bytes(),
      KFPartBytes<CTdocHV83MethodCalcPara>(false).Bytes(),
      KFPartBytes<CTdocHV83MethodPrintPara>(false).Bytes(),
      KFPartBytes<CTdocHV83MethodReagentPara>(false).Bytes(),
      KFPartBytes<CTdocHV83MethodOptionPara>(false).Bytes(),
      KFPartBytes<CTdocHV83MethodRepeatPara>(false).Bytes(),
      KFPartBytes<CTdocHV83MethodServicePara>(false).Bytes(),
      KFPartBytes<CTdocHV83MethodMakerPara>(false).Bytes(),
      editInfo,
      KFPartBytes<CTdocHV83MethodConstPara>(false).Bytes(),
  });
  CTdocHV83Method method;
  CTdocHV83MethodCtrlPara ctrl;
  ctrl.SetEndTime(99);
  method.SetCtrlPara(ctrl);
  EXPECT_EQ(LoadBytes(method, stream), stream.size());
  EXPECT_EQ(method.GetMethodName(), "KF-1");
  EXPECT_EQ(method.GetTitrParaTitrMode(), -2);
  EXPECT_EQ(method.GetCtrlParaEndTime(), 99);
  EXPECT_EQ(method.GetCtrlParaEndLevel(), 75.0);
  EXPECT_EQ(method.GetCalcParaFormula(), "(C1*SIZE)/DATA*10");
  EXPECT_EQ(method.GetMakerParaOddSetEnd(), -3);
  EXPECT_EQ(method.GetEditInfoEditCount(), 4);
  EXPECT_EQ(method.GetConstParaC1(), 98.5);
}

// A program whose own table holds other texts under the libraries' ids, so
// a text from the wrong table shows.
const orv::StringEntry kProgramTable[] = {
    {10001, "program 10001", "program 10001"},
    {10041, "program 10041", "program 10041"},
    {13049, "program 13049", "program 13049"},
};

class KFTextsTest : public ::testing::TestWithParam<orv::UILanguage> {
 protected:
  void SetUp() override {
    orv::SetProgramModuleState(&program_);
    orv::SetUILanguage(GetParam());
  }
  void TearDown() override {
    orv::SetProgramModuleState(nullptr);
    orv::ResetLocaleSettings();
  }
  bool Japanese() const { return GetParam() == orv::UILanguage::Japanese; }
  // Texts are compared in UTF-8; the libraries hand out code-page bytes.
  static std::string U8(const CString& text) { return orv::ToUtf8(text.str()); }
  std::string Pick(const char* english, const char* japanese) const {
    return Japanese() && japanese ? japanese : english;
  }

  orv::ModuleState program_{"program", kProgramTable, 3};
};

TEST_P(KFTextsTest, CodeToTextTables) {
  using C = CTdocHV83Common;
  struct Case {
    CString (*itoa)(int);
    int first, last;
    std::vector<const char*> english, japanese;  // japanese empty: as the English
  } cases[] = {
      {&C::ItoaMethodTitrParaTitrMode, 0, 1, {"Normal", "Back"}, {"正滴定", "逆滴定"}},
      {&C::ItoaMethodTitrParaDoseMode, 0, 2, {"Off", "Set", "Auto"}, {"しない", "固定", "自動"}},
      {&C::ItoaMethodCalcParaMeasContents,
       0,
       3,
       {"Sample", "Blank", "Factor", "Check"},
       {"サンプル", "ブランク", "試薬力価", "点検"}},
      {&C::ItoaMethodCalcParaDriftComp, 0, 1, {"Off", "Manual"}, {"しない", "手動"}},
      {&C::ItoaMethodCalcParaFormula,
       0,
       8,
       {"DATA", "H2O", "K*(H2O/SIZE)", "K*((H2O/SIZE)*((B+WT0)/WT0)-((A*B*0.001)/WT0))",
        "K*(H2O/(V1*DENS))", "K*(((H2O*22.4)/(V2*18))*(1.0+TEMP/273))",
        "K*((B/WT0)*((H2O/SIZE)-(A*0.001))/(1.0-(H2O*0.1)/(SIZE*1000000)))", "(C1*SIZE)/DATA*10",
        "(DF*DVOL)/DATA"},
       {}},
      {&C::ItoaMethodCtrlParaDriftTitr, 0, 1, {"Off", "On"}, {"しない", "する"}},
      {&C::ItoaMethodCtrlParaStart, 0, 1, {"Manual", "Auto"}, {"手動", "自動"}},
      {&C::ItoaSampleOptionUse, 0, 1, {"Off", "On"}, {}},
  };
  for (const Case& c : cases) {
    for (int code = c.first; code <= c.last; ++code) {
      SCOPED_TRACE(c.english[code]);
      const char* japanese = c.japanese.empty() ? nullptr : c.japanese[code];
      EXPECT_EQ(U8(c.itoa(code)), Pick(c.english[code], japanese));
    }
    EXPECT_EQ(c.itoa(c.first - 1), "");
    EXPECT_EQ(c.itoa(c.last + 1), "");
  }
  // The program's own texts stay in force outside the library's members.
  EXPECT_EQ(CQVariant::LoadStringA(10001), "program 10001");
}

TEST_P(KFTextsTest, UnitTexts) {
  orv::ModuleStateGuard hv(orv::ImpDpuHv83ModuleState());
  const struct {
    UINT id;
    const char* english;
    const char* japanese;
  } units[] = {{13000, " ", nullptr},      {13049, "ug", "μg"},      {13050, "mg", nullptr},
               {13053, "mL", nullptr},     {13055, "ppm", nullptr},  {13056, "%", nullptr},
               {13062, "mg/mL", nullptr},  {13081, "mg/g", nullptr}, {13096, "mg/100g", nullptr},
               {13097, "g/100g", nullptr}, {13001, "", nullptr},     {13098, "", nullptr}};
  for (const auto& u : units)
    EXPECT_EQ(U8(CQVariant::LoadStringA(u.id)), Pick(u.english, u.japanese)) << u.id;
}

// The same id gives each library's own text, and neither disturbs the
// program's table.
TEST_P(KFTextsTest, EachLibraryReadsItsOwnTable) {
  EXPECT_EQ(U8(CTdocHV83Common::ItoaMethodTitrParaTitrMode(0)), Pick("Normal", "正滴定"));
  {
    orv::ModuleStateGuard hc(orv::ImpDpuHc83ModuleState());
    EXPECT_EQ(U8(CQVariant::LoadStringA(10001)), Pick("2-Comp.", "二液セル"));
    EXPECT_EQ(U8(CQVariant::LoadStringA(10043)), Pick("Auto", "自動"));
    EXPECT_EQ(U8(CQVariant::LoadStringA(11032)), "OPV-");
    EXPECT_EQ(CQVariant::LoadStringA(10030), "");
    // A library member called under another library's state still reads
    // its own table, and puts the caller's state back.
    EXPECT_EQ(U8(CTdocHV83Common::ItoaMethodCalcParaDriftComp(1)), Pick("Manual", "手動"));
    EXPECT_EQ(&orv::CurrentModuleState(), &orv::ImpDpuHc83ModuleState());
  }
  {
    orv::ModuleStateGuard hv(orv::ImpDpuHv83ModuleState());
    EXPECT_EQ(U8(CQVariant::LoadStringA(10001)), Pick("Normal", "正滴定"));
  }
  EXPECT_EQ(&orv::CurrentModuleState(), &orv::ProgramModuleState());
  EXPECT_EQ(CQVariant::LoadStringA(10001), "program 10001");
}

TEST_P(KFTextsTest, HC83CodeToTextTables) {
  using C = CTdocHC83Common;
  struct Case {
    CString (*itoa)(int);
    int first, last;
    std::vector<const char*> english, japanese;  // japanese empty: as the English
  } cases[] = {
      {&C::ItoaMethodTitrParaTitrMode, 0, 1, {"H2O", "Br2"}, {"水分測定", "臭素価測定"}},
      {&C::ItoaMethodTitrParaDriftStop, 0, 2, {"Off", "Rel.", "Abs."}, {"しない", "相対値", "絶対値"}},
      {&C::ItoaMethodCtrlParaCellType, 0, 1, {"2-Comp.", "1-Comp."}, {"二液セル", "一液セル"}},
      {&C::ItoaMethodCtrlParaElecMode, 0, 1, {"Standard", "Fast"}, {"標準", "速い"}},
      {&C::ItoaMethodCtrlParaStart, 0, 1, {"Manual", "Auto"}, {"手動", "自動"}},
      {&C::ItoaMethodCalcParaMeasContents,
       0,
       2,
       {"Sample", "Blank", "Check"},
       {"サンプル", "ブランク", "点検"}},
      {&C::ItoaMethodCalcParaDriftComp, 0, 2, {"Off", "Manual", "Auto"}, {"しない", "手動", "自動"}},
      {&C::ItoaMethodCalcParaFormula,
       1,
       8,
       {"FA*K*H2O", "FA*K*(H2O/SIZE)", "FA*K*((H2O/SIZE)*((B+WT0)/WT0)-((A*B)/WT0))",
        "FA*K*(H2O/(V1*DENS))", "FA*K*(((H2O*22.4)/(V2*18))*(1.0+TEMP/273))",
        "FA*K*((B/WT0)*((H2O/SIZE)-A)/(1.0-H2O/(SIZE*1000000)))", "FA*K*(H2O/SIZE)*D",
        "FA*K*(H2O/(V1*DENS))*D"},
       {}},
      {&C::ItoaSampleOptionUse, 0, 2, {"Off", "OPV-", "WEL-"}, {}},
  };
  for (const Case& c : cases) {
    for (int code = c.first; code <= c.last; ++code) {
      const size_t k = static_cast<size_t>(code - c.first);
      SCOPED_TRACE(c.english[k]);
      const char* japanese = c.japanese.empty() ? nullptr : c.japanese[k];
      EXPECT_EQ(U8(c.itoa(code)), Pick(c.english[k], japanese));
    }
    EXPECT_EQ(c.itoa(c.first - 1), "");
    EXPECT_EQ(c.itoa(c.last + 1), "");
  }
  EXPECT_EQ(CQVariant::LoadStringA(10001), "program 10001");
}

// Formula 1 brings the unit text of the user's language, "ug" (in Japanese
// "μg").
TEST_P(KFTextsTest, HC83UnitsInTheUsersLanguage) {
  CTdocHC83MethodCalcPara calc;
  calc.ChangeCalcNo(1);
  EXPECT_EQ(U8(calc.GetUnit()), Pick("ug", "μg"));
  EXPECT_EQ(calc.GetCoefK(), 1.0);
  calc.ChangeUnit("mg");
  EXPECT_EQ(calc.GetCoefK(), 0.001);
  EXPECT_EQ(CQVariant::LoadStringA(13049), "program 13049");
}

// The records' texts come from their own library's table under the
// program's state, which they leave in force.
TEST_P(KFTextsTest, RecordTextsFromTheirOwnLibrary) {
  CTdocHV83TitrData hv;
  EXPECT_EQ(U8(hv.GetStrTitrParaTitrMode()), Pick("Normal", "正滴定"));
  EXPECT_EQ(U8(hv.GetStrCalcParaDriftComp()), Pick("Off", "しない"));
  EXPECT_EQ(U8(hv.GetStrSampleOptionUse()), "Off");
  CTdocHC83TitrData hc;
  EXPECT_EQ(U8(hc.GetStrCtrlParaCellType()), Pick("2-Comp.", "二液セル"));
  EXPECT_EQ(U8(hc.GetStrCalcParaDriftComp()), Pick("Auto", "自動"));
  EXPECT_EQ(U8(hc.GetStrTitrParaDriftStop()), Pick("Rel.", "相対値"));
  EXPECT_EQ(&orv::CurrentModuleState(), &orv::ProgramModuleState());
  EXPECT_EQ(CQVariant::LoadStringA(10041), "program 10041");
}

INSTANTIATE_TEST_SUITE_P(Languages, KFTextsTest,
                         ::testing::Values(orv::UILanguage::English, orv::UILanguage::Japanese),
                         [](const ::testing::TestParamInfo<orv::UILanguage>& info) {
                           return info.param == orv::UILanguage::Japanese ? "Japanese" : "English";
                         });

}  // namespace
