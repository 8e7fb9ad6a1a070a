// PT-95 method blocks: field tables, stored forms in both directions, index
// rules and display texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ByteBuilder.h"
#include "CodePage.h"
#include "FieldRows.h"
#include "PT95MethodLayouts.h"
#include "PartLayoutChecks.h"
#include "TdocPT95MethodPrePara.h"

namespace {

using orv::test::AppendRows;
using orv::test::ByteBuilder;
using orv::test::ExpectReadsRowsAndCopies;
using orv::test::ExpectRejectedOrCutStreamsKeepTheObject;
using orv::test::ExpectRows;
using orv::test::ExpectStoredFormFollowsRows;
using orv::test::LoadBytes;
using orv::test::StoreBytes;
using orv::test::pt95::BlockStream;
using orv::test::pt95::Layout;

template <typename T>
class PT95MethodBlock : public ::testing::Test {};

using Blocks =
    ::testing::Types<CTdocPT95MethodTitrPara, CTdocPT95MethodDosePara, CTdocPT95MethodPreParaOne,
                     CTdocPT95MethodAfterPara, CTdocPT95MethodReportPara, CTdocPT95MethodCtrlPara,
                     CTdocPT95MethodCalcPara, CTdocPT95MethodConstPara>;
TYPED_TEST_SUITE(PT95MethodBlock, Blocks);

TYPED_TEST(PT95MethodBlock, DefaultsAndStoredFormFollowTheTable) {
  ExpectStoredFormFollowsRows<TypeParam>(Layout<TypeParam>::kClass, "1.00",
                                         Layout<TypeParam>::Rows());
}

TYPED_TEST(PT95MethodBlock, ReadsAHandBuiltStreamFieldByField) {
  ExpectReadsRowsAndCopies<TypeParam>(Layout<TypeParam>::kClass, "1.00", Layout<TypeParam>::Rows());
}

TYPED_TEST(PT95MethodBlock, RejectedOrCutStreamsKeepTheObject) {
  ExpectRejectedOrCutStreamsKeepTheObject<TypeParam>(Layout<TypeParam>::kClass, "1.00",
                                                     Layout<TypeParam>::Rows());
}

TEST(PT95MethodBlocks, SixteenBitFieldsAreSignExtendedAndReadBackFromTheirLow16Bits) {
  CTdocPT95MethodTitrPara titr;
  titr.SetDetectSub(-1);
  const std::vector<uint8_t> stored = StoreBytes(titr);
  // DetectSub is the sixth member, after five 4-byte members.
  const size_t at = ByteBuilder().Header("CTdocPT95MethodTitrPara", "1.00").Size() + 5 * 4;
  EXPECT_EQ(std::vector<uint8_t>(stored.begin() + at, stored.begin() + at + 4),
            (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
  CTdocPT95MethodTitrPara back;
  LoadBytes(back, stored);
  EXPECT_EQ(back.GetDetectSub(), -1);

  // 0x0001FFFE keeps its low 16 bits: -2; a 32-bit field keeps all of it.
  std::vector<uint8_t> bytes = BlockStream<CTdocPT95MethodTitrPara>(true).Bytes();
  bytes[at] = 0xFE, bytes[at + 1] = 0xFF, bytes[at + 2] = 0x01, bytes[at + 3] = 0x00;
  LoadBytes(back, bytes);
  EXPECT_EQ(back.GetDetectSub(), -2);

  CTdocPT95MethodPreParaOne step;
  step.SetWaitTime(40000);
  CTdocPT95MethodPreParaOne stepBack;
  LoadBytes(stepBack, StoreBytes(step));
  EXPECT_EQ(stepBack.GetWaitTime(), 40000);
}

TEST(PT95CalcPara, NewBlockHasFormulaOneInUseOverEndPointsZeroToFour) {
  CTdocPT95MethodCalcPara calc;
  EXPECT_EQ(calc.GetFormula(0), "(EP1-BL1)*TF1*C1*K1/S");
  EXPECT_EQ(calc.GetFormula(4), "(EP5-BL1)*TF1*C5*K5/S");
  EXPECT_EQ(calc.GetEpPositionSet(0), 1);
  for (short i = 0; i < 5; ++i) {
    if (i > 0) {
      EXPECT_EQ(calc.GetEpPositionSet(i), 0);
    }
    EXPECT_EQ(calc.GetEPPosition(i), i);
    EXPECT_EQ(calc.GetUnit(i), "       ");
  }
}

TEST(PT95CalcPara, IndexOutsideTheFiveFormulasReadsFormulaOneAndWritesNothing) {
  CTdocPT95MethodCalcPara calc;
  orv::test::FillRows(calc, Layout<CTdocPT95MethodCalcPara>::Rows());
  EXPECT_EQ(calc.GetFormula(5), calc.GetFormula(0));
  EXPECT_EQ(calc.GetFormula(-1), calc.GetFormula(0));
  EXPECT_EQ(calc.GetPermit(32767), calc.GetPermit(0));
  EXPECT_EQ(calc.GetDigit(-32768), calc.GetDigit(0));
  const std::vector<uint8_t> before = StoreBytes(calc);
  calc.SetDigit(5, 3);
  calc.SetFormula(-1, "X");
  calc.SetStdValue(5, "1");
  calc.SetEpPositionSet(-2, 1);
  EXPECT_EQ(StoreBytes(calc), before);
}

TEST(PT95ConstPara, IndexOutsideTheFiveCoefficientsReadsTheFirstAndWritesNothing) {
  CTdocPT95MethodConstPara constants;
  orv::test::FillRows(constants, Layout<CTdocPT95MethodConstPara>::Rows());
  EXPECT_EQ(constants.GetConcCoeff(5), "2.00001");
  EXPECT_EQ(constants.GetUnitCoeff(-1), "0.10001");
  const std::vector<uint8_t> before = StoreBytes(constants);
  constants.SetUnitCoeff(-1, "9");
  constants.SetConcCoeff(5, "9");
  EXPECT_EQ(StoreBytes(constants), before);
}

// Steps 1 and 3 with the other values of the table, the rest with defaults.
TEST(PT95PrePara, FiveStepsFollowTheHeaderEachWithItsOwn) {
  using StepLayout = Layout<CTdocPT95MethodPreParaOne>;
  ByteBuilder stream;
  stream.Header("CTdocPT95MethodPrePara", "1.00");
  for (int k = 0; k < 5; ++k)
    stream.Raw(BlockStream<CTdocPT95MethodPreParaOne>(k != 1 && k != 3).Bytes());

  CTdocPT95MethodPrePara pre;
  ByteBuilder defaults;
  defaults.Header("CTdocPT95MethodPrePara", "1.00");
  for (int k = 0; k < 5; ++k) defaults.Raw(BlockStream<CTdocPT95MethodPreParaOne>(true).Bytes());
  EXPECT_EQ(StoreBytes(pre), defaults.Bytes());

  EXPECT_EQ(LoadBytes(pre, stream.Bytes()), stream.Size());
  for (short k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    const bool other = k == 1 || k == 3;
    ExpectRows(pre.GetPreParaOne(k), StepLayout::Rows(), other ? StepLayout::Rows().size() : 0);
  }
  EXPECT_EQ(StoreBytes(pre), stream.Bytes());
  EXPECT_EQ(pre.GetPreParaOneWaitTime(3), 40000);
  EXPECT_EQ(pre.GetPreParaOneMaxVolume(1), "2.5000");
  EXPECT_EQ(pre.GetPreParaOneMaxVolume(2), "20.0000");

  // Copies are deep.
  CTdocPT95MethodPrePara copy(pre);
  copy.SetPreParaOneStopLev(1, "99.00");
  EXPECT_EQ(pre.GetPreParaOneStopLev(1), "7.00");
  copy = pre;
  EXPECT_EQ(StoreBytes(copy), stream.Bytes());
}

TEST(PT95PrePara, StepIndexOutsideZeroToFourReadsStepZeroAndWritesNothing) {
  CTdocPT95MethodPrePara pre;
  CTdocPT95MethodPreParaOne step;
  step.SetDispVolume("0.5000");
  pre.SetPreParaOne(0, step);
  EXPECT_EQ(pre.GetPreParaOne(7).GetDispVolume(), "0.5000");
  EXPECT_EQ(pre.GetPreParaOne(-1).GetDispVolume(), "0.5000");
  EXPECT_EQ(pre.GetPreParaOneDispVolume(5), "0.5000");
  const std::vector<uint8_t> before = StoreBytes(pre);
  pre.SetPreParaOne(5, CTdocPT95MethodPreParaOne());
  pre.SetPreParaOneWaitTime(-1, 1);
  pre.SetPreParaOneMaxVolume(5, "1");
  EXPECT_EQ(StoreBytes(pre), before);
}

TEST(PT95PreParaOne, BuretteOfAStepThatDosesNothingIsADash) {
  CTdocPT95MethodPreParaOne step;
  EXPECT_EQ(step.GetFormattedBuretteNo(), "-");
  step.SetBuretteNo(3);
  EXPECT_EQ(step.GetFormattedBuretteNo(), "-");
  step.SetDoseMode(2);
  EXPECT_EQ(step.GetFormattedBuretteNo(), "3");
  step.SetBuretteNo(-2);
  EXPECT_EQ(step.GetFormattedBuretteNo(), "-2");

  CTdocPT95MethodTitrPara titr;
  EXPECT_EQ(titr.GetFormattedBuretteNo(), "No.1");
  titr.SetBuretteNo(2);
  EXPECT_EQ(titr.GetFormattedBuretteNo(), "No.2");
  titr.SetDoseMode(0);
  EXPECT_EQ(titr.GetFormattedBuretteNo(), "No.2");
}

class PT95BlockTexts : public ::testing::TestWithParam<orv::UILanguage> {
 protected:
  void SetUp() override { orv::SetUILanguage(GetParam()); }
  void TearDown() override { orv::ResetLocaleSettings(); }
  bool Japanese() const { return GetParam() == orv::UILanguage::Japanese; }
};

// A code field's text: the block with that code, through its GetStr operation.
template <typename Block>
std::function<CString(int)> CodeText(void (Block::*set)(const short&),
                                     CString (Block::*get)() const) {
  return [set, get](int code) {
    Block block;
    (block.*set)(static_cast<short>(code));
    return (block.*get)();
  };
}

// Each code's text against the English table; in Japanese the same codes
// give a text, and the codes outside the table none.
TEST_P(PT95BlockTexts, CodesOfTheBlocksAsText) {
  using Titr = CTdocPT95MethodTitrPara;
  using Step = CTdocPT95MethodPreParaOne;
  using Ctrl = CTdocPT95MethodCtrlPara;
  const struct {
    const char* name;
    std::function<CString(int)> text;
    std::vector<std::pair<int, const char*>> codes;
  } cases[] = {
      {"PhPola",
       CodeText(&Titr::SetPhPola, &Titr::GetStrPhPola),
       {{0, "Standard"}, {1, "Reverse"}, {2, ""}}},
      {"Direction",
       CodeText(&Titr::SetDirection, &Titr::GetStrDirection),
       {{0, "Auto"}, {1, "Positive"}, {2, "Negative"}, {-1, ""}}},
      {"titration DoseMode",
       CodeText(&Titr::SetDoseMode, &Titr::GetStrDoseMode),
       {{0, "None"}, {1, "Volume stop"}, {2, "Level stop"}, {3, "Diff. stop"}, {4, ""}}},
      {"step DoseMode",
       CodeText(&Step::SetDoseMode, &Step::GetStrDoseMode),
       {{0, "None"}, {3, "Diff. stop"}, {4, "Pump"}, {5, ""}}},
      {"CtrlSpdMode",
       CodeText(&Ctrl::SetCtrlSpd, &Ctrl::GetStrCtrlSpdMode),
       {{0, "Fast"}, {1, "Standard"}, {2, "Slow"}, {3, "Set"}, {4, ""}}},
      {"DirecDeg",
       CodeText(&Ctrl::SetDirecDeg, &Ctrl::GetStrDirecDeg),
       {{0, "Both"}, {1, "Positive"}, {2, "Negative"}, {3, ""}}},
      {"AutoSimu",
       CodeText(&Ctrl::SetAutoSimu, &Ctrl::GetStrAutoSimu),
       {{0, "Off"}, {1, "On"}, {2, ""}}},
      {"ESenceMode",
       CodeText(&Ctrl::SetESenceFlag, &Ctrl::GetStrESenceMode),
       {{0, "Auto"}, {1, "Set"}, {-1, ""}}},
      {"EPArea", CodeText(&Ctrl::SetEPArea, &Ctrl::GetStrEPArea), {{0, "Off"}, {1, "On"}}},
      {"Separation", CodeText(&Ctrl::SetSeparation, &Ctrl::GetStrSeparation), {{1, "On"}, {2, ""}}},
      {"SepaLevStop",
       CodeText(&Ctrl::SetSepaLevStop, &Ctrl::GetStrSepaLevStop),
       {{0, "Off"}, {1, "On"}}},
  };
  for (const auto& c : cases) {
    for (const auto& [code, english] : c.codes) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(code));
      const CString text = c.text(code);
      if (Japanese()) {
        EXPECT_EQ(text.IsEmpty(), std::string(english).empty());
      } else {
        EXPECT_EQ(text, english);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PT95BlockTexts,
                         ::testing::Values(orv::UILanguage::English, orv::UILanguage::Japanese));

}  // namespace
