#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CodePage.h"
#include "ModuleState.h"
#include "TdocPT83Common.h"

namespace {

using C = CTdocPT83Common;

// A program whose own table holds other texts under the library's ids, so a
// text from the wrong table shows.
const orv::StringEntry kProgramTable[] = {
    {10030, "program 10030", "program 10030"},
    {11011, "program 11011", "program 11011"},
};

class PT83CommonTest : public ::testing::TestWithParam<orv::UILanguage> {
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
  // Texts are compared in UTF-8; the library hands out code-page bytes.
  static std::string U8(const CString& text) { return orv::ToUtf8(text.str()); }
  std::string Pick(const char* english, const char* japanese) const {
    return Japanese() && japanese ? japanese : english;
  }

  orv::ModuleState program_{"program", kProgramTable, 2};
};

TEST_P(PT83CommonTest, DetectionModeTable) {
  struct Case {
    short mode;
    const char* english;
    const char* japanese;  // nullptr: as the English
    int unit;
    const char* unitEn;
    const char* unitJa;
    int decimals;
    int channel;
  } cases[] = {
      {0, "Off", nullptr, 0, "", nullptr, 0, 0},
      {1, "Ch1,mV", nullptr, 1, "mV", nullptr, 1, 1},
      {2, "Ch1,pH", nullptr, 2, "pH", nullptr, 2, 1},
      {3, "Ch2,mV", nullptr, 1, "mV", nullptr, 1, 2},
      {4, "Ch3,mV", nullptr, 1, "mV", nullptr, 1, 3},
      {5, "Ch3,pH", nullptr, 2, "pH", nullptr, 2, 3},
      {6, "Ch3,%T", nullptr, 3, "%T", nullptr, 1, 3},
      {7, "Ch3,Abs.", nullptr, 4, "Abs.", nullptr, 3, 3},
      {8, "Ch3,uA", "Ch3,μA", 5, "uA", "μA", 2, 3},
      {9, "Ch3,100uS", "Ch3,100μS", 6, "uS", "μS", 1, 3},
      {10, "Ch3,1000uS", "Ch3,1000μS", 7, "uS", "μS", 0, 3},
      {11, "Ch3,10000uS", "Ch3,10000μS", 8, "uS", "μS", 0, 3},
      {12, "Temp.", nullptr, 9, "C", "℃", 1, 0},
      // Outside the table: mV with one decimal, no channel, no text.
      {13, "", nullptr, 1, "mV", nullptr, 1, 0},
      {-1, "", nullptr, 1, "mV", nullptr, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(U8(C::ItoaMethodTitrParaDetectMode(c.mode)), Pick(c.english, c.japanese));
    EXPECT_EQ(C::GetUnitFromDetectMode(c.mode), c.unit);
    EXPECT_EQ(U8(C::GetStrUnitFromDetectMode(c.mode)), Pick(c.unitEn, c.unitJa));
    EXPECT_EQ(C::GetDecimalFromDetectMode(c.mode), c.decimals);
    EXPECT_EQ(C::GetStrChNoFromDetectMode(c.mode), c.channel);
    EXPECT_EQ(U8(C::GetStrUnitDiffFromDetectMode(c.mode)),
              Pick(c.unitEn, c.unitJa) + "/mL");
  }
}

TEST_P(PT83CommonTest, UnitsOutsideTheirRange) {
  for (short unit : {short(0), short(10), short(-1)}) {
    EXPECT_EQ(C::GetStrUnitFromDetectUnit(unit), "") << unit;
    EXPECT_EQ(C::GetDecimalFromDetectUnit(unit), 0) << unit;
  }
}

TEST_P(PT83CommonTest, CodeTextRanges) {
  struct Case {
    const char* name;
    std::function<CString(int)> itoa;
    int first, last;
    const char* firstEn;
    const char* firstJa;
    const char* lastEn;
    const char* lastJa;
  } cases[] = {
      {"MeasContents", C::ItoaMethodCalcParaMeasContents, 0, 3, "Sample", "サンプル", "Check", "点検"},
      {"TitrMode", C::ItoaMethodModeParaTitrMode, 0, 8, "Blank", "ブランク", "Petroleum Titr.2",
       "石油製品中和価2"},
      {"TitrForm", C::ItoaMethodModeParaTitrForm, 0, 7, "EP Stop", "自動終点停止", "Learn", "ラーン"},
      {"DetectMode", C::ItoaMethodTitrParaDetectMode, 0, 12, "Off", "Off", "Temp.", "Temp."},
      {"PhPola", C::ItoaMethodTitrParaPhPola, 0, 1, "Standard", "標準", "Reverse", "反転"},
      {"Direction", C::ItoaMethodTitrParaDirection, 0, 2, "Auto", "自動", "Negative", "負方向"},
      {"BefoDoseMode", C::ItoaMethodBefoParaDoseMode, 0, 4, "None", "しない", "Pump", "大容量ポンプ"},
      {"TitrDoseMode", C::ItoaMethodTitrParaDoseMode, 0, 3, "None", "しない", "Diff. stop",
       "微分値停止"},
      {"ESenceMode", C::ItoaMethodCtrlParaESenceMode, 0, 1, "Auto", "自動", "Set", "設定する"},
      {"DataSampMode", C::ItoaMethodCtrlParaDataSampMode, 0, 1, "Standard", "標準", "Set", "設定する"},
      {"AutoSimu", C::ItoaMethodCtrlParaAutoSimu, 0, 1, "Off", "しない", "On", "する"},
      {"CtrlSpdMode", C::ItoaMethodCtrlParaCtrlSpdMode, 0, 3, "Fast", "速い", "Set", "設定する"},
      {"UnitVol", C::ItoaMethodCtrlParaUnitVol, 0, 11, "1 mL", "1 mL", "0.0005 mL", "0.0005 mL"},
      {"OtherMode", C::ItoaMethodCtrlParaOtherMode, 0, 1, "Standard", "標準", "Set", "設定する"},
      {"EPArea", C::ItoaMethodCtrlParaEPArea, 0, 1, "Off", "しない", "On", "する"},
      {"Separation", C::ItoaMethodCtrlParaSeparation, 0, 1, "Off", "しない", "On", "する"},
      {"SepaLevStop", C::ItoaMethodCtrlParaSepaLevStop, 0, 1, "Off", "しない", "On", "する"},
      {"DirecDeg", C::ItoaMethodCtrlParaDirecDeg, 0, 2, "Both", "両方向", "Negative", "逆方向"},
      {"Stab", C::ItoaMethodCtrlParaStab, 0, 1, "Off", "しない", "On", "する"},
      {"Preamp", C::ItoaPreamp, 1, 6, "AMP", "AMP", "QXR905", "QXR905"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(U8(c.itoa(c.first)), Pick(c.firstEn, c.firstJa));
    EXPECT_EQ(U8(c.itoa(c.last)), Pick(c.lastEn, c.lastJa));
    for (int code = c.first; code <= c.last; ++code) EXPECT_FALSE(c.itoa(code).IsEmpty()) << code;
    EXPECT_EQ(c.itoa(c.first - 1), "");
    EXPECT_EQ(c.itoa(c.last + 1), "");
    EXPECT_EQ(c.itoa(-1000), "");
  }
}

TEST_P(PT83CommonTest, MiddleTexts) {
  EXPECT_EQ(U8(C::ItoaMethodModeParaTitrMode(1)), Pick("Auto Titration", "自動制御"));
  EXPECT_EQ(U8(C::ItoaMethodModeParaTitrMode(3)), Pick("Intermit", "間欠・連続等速"));
  EXPECT_EQ(U8(C::ItoaMethodModeParaTitrForm(4)), Pick("Level&EP", "自動終点・電位設定"));
  EXPECT_EQ(U8(C::ItoaMethodCtrlParaUnitVol(4)), "0.075 mL");
  EXPECT_EQ(U8(C::ItoaMethodBefoParaDoseMode(2)), Pick("Level stop", "電位停止"));
  EXPECT_EQ(U8(C::ItoaMethodCtrlParaDirecDeg(1)), Pick("Positive", "順方向"));
  EXPECT_EQ(U8(C::ItoaMethodTitrParaDirection(1)), Pick("Positive", "正方向"));
  EXPECT_EQ(U8(C::ItoaPreamp(3)), "STD");
  // Code 0 has no text although the table holds "None" for it.
  EXPECT_EQ(C::ItoaPreamp(0), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, PT83CommonTest,
                         ::testing::Values(orv::UILanguage::English, orv::UILanguage::Japanese),
                         [](const auto& info) {
                           return info.param == orv::UILanguage::Japanese ? "Japanese" : "English";
                         });

TEST(PT83Common, RegLevelCoef) {
  struct Case {
    short preamp, mode, gain;
    double expected;
  } cases[] = {
      {0, 4, 3, 3.0},    {1, 4, 3, 1.5},      {1, 2, 14, 1000.0}, {0, 5, 7, 500.0},
      {0, 6, 2, 20.0},   {0, 8, 2, 20.0},     {0, 9, 2, 20.0},    {0, 7, 2, 2000.0},
      {0, 11, 5, 0.5},   {0, 1, 5, 5.0},      {0, 3, 5, 5.0},     {0, 10, 5, 5.0},
      {0, 12, 5, 5.0},   {0, 0, 5, 5.0},      {0, -1, 5, 5.0},    {2, 4, 2, 2.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(C::GetRegLevelCoef(c.preamp, c.mode, c.gain), c.expected)
        << c.preamp << "," << c.mode << "," << c.gain;
  EXPECT_EQ(C::GetRegLevelCoef(0, 2, 1), 71.42857142857143);
}

TEST(PT83Common, ChoiceListConversions) {
  struct Case {
    short (*conv)(short, short);
    short code, toRecord, expected;
  } cases[] = {
      {C::MethodModeConv, 0, 1, 1},  {C::MethodModeConv, 1, 1, 2},  {C::MethodModeConv, 2, 1, 3},
      {C::MethodModeConv, 3, 1, 6},  {C::MethodModeConv, 4, 1, 1},  {C::MethodModeConv, 5, 1, 1},
      {C::MethodModeConv, 7, 1, 1},  {C::MethodModeConv, 8, 1, 0},  {C::MethodModeConv, -1, 1, 0},
      {C::MethodModeConv, 2, 0, 1},  {C::MethodModeConv, 3, 0, 2},  {C::MethodModeConv, 6, 0, 3},
      {C::MethodModeConv, 1, 0, 0},  {C::MethodModeConv, 0, 0, 0},  {C::MethodModeConv, 5, 0, 0},
      {C::MethodFormConv, 0, 1, 0},  {C::MethodFormConv, 1, 1, 1},  {C::MethodFormConv, 2, 1, 3},
      {C::MethodFormConv, 3, 1, 6},  {C::MethodFormConv, 4, 1, 0},  {C::MethodFormConv, 1, 0, 1},
      {C::MethodFormConv, 3, 0, 2},  {C::MethodFormConv, 6, 0, 3},  {C::MethodFormConv, 2, 0, 0},
      {C::DetectModeConv, 0, 1, 1},  {C::DetectModeConv, 12, 5, 13}, {C::DetectModeConv, 1, 0, 0},
      {C::DetectModeConv, 0, 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.conv(c.code, c.toRecord), c.expected) << c.code << "," << c.toRecord;
}

}  // namespace
