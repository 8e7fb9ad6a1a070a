// Control block: field table, both stored versions, texts and numbers.
#include <gtest/gtest.h>

#include <vector>

#include "ByteBuilder.h"
#include "CodePage.h"
#include "TdocPT83MethodCtrlPara.h"

namespace {

using orv::test::ByteBuilder;
using orv::test::LoadBytes;
using orv::test::StoreBytes;
using Ctrl = CTdocPT83MethodCtrlPara;

// One row of the control block's field table, written out by hand: the
// encoding, the default, a distinct value and how to read the field back.
struct Row {
  char kind;  // 's' short (4 bytes), 'i' int, 'd' double
  double def;
  double other;
  double (*get)(const Ctrl&);
};

#define ROW(kind, def, other, Getter) \
  Row { kind, def, other, [](const Ctrl& c) { return static_cast<double>(c.Getter()); } }

// Fields 1..59 are version "1.00"; 60..71 came with "1.10".
const std::vector<Row>& Table() {
  static const std::vector<Row> rows = {
      ROW('s', 1, 101, GetEPCount),        ROW('d', 0.0, 2.5, GetEndLev1st),
      ROW('d', 0.0, 3.5, GetEndLev2nd),    ROW('s', 0, 104, GetESenceMode),
      ROW('d', 50.0, 5.5, GetESence),      ROW('d', 100.0, 6.5, GetESenceDiff),
      ROW('s', 0, 107, GetDirecDeg),       ROW('d', 30.0, 8.5, GetESenceDeg),
      ROW('s', 1, 109, GetAutoSimu),       ROW('s', 1, 110, GetGain),
      ROW('s', 0, 111, GetDataSampMode),   ROW('d', 4.0, 12.5, GetDataSampPot),
      ROW('d', 0.5, 13.5, GetDataSampVol), ROW('s', 1, 114, GetCtrlSpdMode),
      ROW('d', 0.5, 15.5, GetStability),   ROW('i', 1, 1016, GetDelayTime),
      ROW('i', 30, 1017, GetLimitTime),    ROW('s', 2, 118, GetUnitVol1st),
      ROW('s', 3, 119, GetUnitVol2nd),     ROW('s', 4, 120, GetUnitVol3rd),
      ROW('s', 5, 121, GetUnitVol4th),     ROW('d', 20.0, 22.5, GetChgDiff1st),
      ROW('d', 60.0, 23.5, GetChgDiff2nd), ROW('d', 100.0, 24.5, GetChgDiff3rd),
      ROW('d', 2.0, 25.5, GetCtrlSpd),     ROW('i', 0, 1026, GetCutOffTime),
      ROW('d', 0.05, 27.5, GetUnitVol),    ROW('i', 100, 1028, GetDispSpd),
      ROW('i', 60, 1029, GetIntegTime),    ROW('i', 0, 1030, GetStLimitTime),
      ROW('d', 0.1, 31.5, GetDisp1st),     ROW('d', 0.05, 32.5, GetDisp2nd),
      ROW('d', 5.0, 33.5, GetStabLev),     ROW('d', 30.0, 34.5, GetChangLev),
      ROW('s', 0, 135, GetOtherMode),      ROW('d', 0.0, 36.5, GetOverVol),
      ROW('s', 0, 137, GetEPArea),         ROW('d', 0.0, 38.5, GetVolLower),
      ROW('d', 20.0, 39.5, GetVolUpper),   ROW('d', -2400.0, 40.5, GetLevLower),
      ROW('d', 2400.0, 41.5, GetLevUpper), ROW('s', 0, 142, GetSeparation),
      ROW('d', 0.0, 43.5, GetSepaLev),     ROW('s', 0, 144, GetSepaLevStop),
      ROW('d', 0.0, 45.5, GetSepaEndLev),  ROW('d', 0.0, 46.5, GetRelChgLev),
      ROW('i', 30, 1047, GetEndTime),      ROW('d', 660.0, 48.5, GetEndLev),
      ROW('i', 50, 1049, GetRelChgLevSpd), ROW('i', 30, 1050, GetLagTime),
      ROW('d', 0.0, 51.5, GetStatLev),     ROW('i', 0, 1052, GetEdLimitTime),
      ROW('d', 0.0, 53.5, GetOffSetPot),   ROW('i', 0, 1054, GetSampTime1),
      ROW('i', 0, 1055, GetSampTime2),     ROW('i', 0, 1056, GetSampTime3),
      ROW('i', 0, 1057, GetSampTime4),     ROW('i', 0, 1058, GetSampTime5),
      ROW('s', 4, 159, GetStirSpeed),
      // version "1.10"
      ROW('s', 0, 160, GetPe2Stab),              ROW('i', 60, 1061, GetPe2IntegTime),
      ROW('i', 0, 1062, GetPe2LimitTime),        ROW('d', 0.1, 63.5, GetPe2StabLev),
      ROW('i', 1, 1064, GetPe2FastCutOffTime),   ROW('d', 0.05, 65.5, GetPe2FastUnitVol),
      ROW('i', 100, 1066, GetPe2FastDispSpd),    ROW('i', 1, 1067, GetPe2SecoCutOffTime),
      ROW('d', 0.05, 68.5, GetPe2SecoUnitVol),   ROW('i', 100, 1069, GetPe2SecoDispSpd),
      ROW('d', 0.0, 70.5, GetP2ChangLev),        ROW('i', 0, 1071, GetP2ChangWaitTime),
  };
  return rows;
}
#undef ROW

constexpr size_t kFieldsV100 = 59;

// The stream of a control block with the given version and rows [0, count).
ByteBuilder Stream(const char* version, size_t count, bool defaults) {
  ByteBuilder b;
  b.Header("CTdocPT83MethodCtrlPara", version);
  for (size_t k = 0; k < count; ++k) {
    const Row& r = Table()[k];
    const double v = defaults ? r.def : r.other;
    if (r.kind == 'd') b.Double(v);
    else b.I32(static_cast<int>(v));
  }
  return b;
}

size_t HeaderSize(const char* version) {
  return ByteBuilder().Header("CTdocPT83MethodCtrlPara", version).Size();
}

TEST(CtrlBlock, TableHasTheSeventyOneFieldsOfTheLayout) {
  ASSERT_EQ(Table().size(), 71u);
  EXPECT_EQ(Stream("1.10", 71, true).Size() - HeaderSize("1.10"), 412u);
  EXPECT_EQ(Stream("1.00", kFieldsV100, true).Size() - HeaderSize("1.00"), 348u);
}

TEST(CtrlBlock, DefaultsAndStoredFormMatchTheTable) {
  Ctrl ctrl;
  for (size_t k = 0; k < Table().size(); ++k)
    EXPECT_DOUBLE_EQ(Table()[k].get(ctrl), Table()[k].def) << "field " << k + 1;
  EXPECT_EQ(StoreBytes(ctrl), Stream("1.10", 71, true).Bytes());
}

TEST(CtrlBlock, ReadsVersion110FieldByField) {
  const ByteBuilder stream = Stream("1.10", 71, false);
  Ctrl ctrl;
  EXPECT_EQ(LoadBytes(ctrl, stream.Bytes()), stream.Size());
  for (size_t k = 0; k < Table().size(); ++k)
    EXPECT_DOUBLE_EQ(Table()[k].get(ctrl), Table()[k].other) << "field " << k + 1;
  EXPECT_EQ(StoreBytes(ctrl), stream.Bytes());
}

TEST(CtrlBlock, Version100ReadsFiftyNineFieldsAndResetsTheRest) {
  // The Pe2/P2 fields held other values before the read; a "1.00" block
  // gives them their defaults.
  Ctrl ctrl;
  LoadBytes(ctrl, Stream("1.10", 71, false).Bytes());
  ctrl.SetEPCount(7);

  ByteBuilder stream = Stream("1.00", kFieldsV100, false);
  stream.I32(0x5A5A5A5A);  // whatever follows the block is not read
  EXPECT_EQ(LoadBytes(ctrl, stream.Bytes()), stream.Size() - 4);
  for (size_t k = 0; k < Table().size(); ++k) {
    const Row& r = Table()[k];
    EXPECT_DOUBLE_EQ(r.get(ctrl), k < kFieldsV100 ? r.other : r.def) << "field " << k + 1;
  }
  EXPECT_EQ(ctrl.GetPe2IntegTime(), 60);
  EXPECT_EQ(ctrl.GetPe2FastDispSpd(), 100);
}

TEST(CtrlBlock, ShortsTravelAsFourBytesAndReadBackTheirLow16Bits) {
  ByteBuilder stream = Stream("1.10", 71, true);
  std::vector<uint8_t> bytes = stream.Bytes();
  // EPCount is the first field: store 65537 there by hand.
  const size_t at = HeaderSize("1.10");
  bytes[at] = 0x01, bytes[at + 1] = 0x00, bytes[at + 2] = 0x01, bytes[at + 3] = 0x00;
  Ctrl ctrl;
  LoadBytes(ctrl, bytes);
  EXPECT_EQ(ctrl.GetEPCount(), 1);

  ctrl.SetEPCount(-2);
  const std::vector<uint8_t> stored = StoreBytes(ctrl);
  EXPECT_EQ(std::vector<uint8_t>(stored.begin() + at, stored.begin() + at + 4),
            (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
  Ctrl back;
  LoadBytes(back, stored);
  EXPECT_EQ(back.GetEPCount(), -2);
}

TEST(CtrlBlock, FormattedNumbersUseTheirDecimals) {
  Ctrl ctrl;
  EXPECT_EQ(ctrl.GetFormattedVolUpper(), "20.0000");
  EXPECT_EQ(ctrl.GetFormattedVolLower(), "0.0000");
  EXPECT_EQ(ctrl.GetFormattedESence(), "50.0");
  EXPECT_EQ(ctrl.GetFormattedUnitVol(), "0.05");
  EXPECT_EQ(ctrl.GetFormattedPe2StabLev(), "0.1");
  EXPECT_EQ(ctrl.GetFormattedPe2SecoUnitVol(), "0.05");
  ctrl.SetStabLev(2.45);
  ctrl.SetDisp1st(0.125);
  EXPECT_EQ(ctrl.GetFormattedStabLev(), "2.5");
  EXPECT_EQ(ctrl.GetFormattedDisp1st(), "0.13");
  ctrl.SetOverVol(-1.234);
  EXPECT_EQ(ctrl.GetFormattedOverVol(), "-1.23");
}

class CtrlBlockTexts : public ::testing::TestWithParam<orv::UILanguage> {
 protected:
  void SetUp() override { orv::SetUILanguage(GetParam()); }
  void TearDown() override { orv::ResetLocaleSettings(); }
  CString Expected(const char* english, const char* japaneseUtf8) const {
    return GetParam() == orv::UILanguage::Japanese ? CString(orv::FromUtf8(japaneseUtf8))
                                                   : CString(english);
  }
};

TEST_P(CtrlBlockTexts, CodeTextsComeFromTheLibraryTable) {
  Ctrl ctrl;
  EXPECT_EQ(ctrl.GetStrUnitVol1st(), "0.2 mL");
  EXPECT_EQ(ctrl.GetStrUnitVol4th(), "0.05 mL");
  EXPECT_EQ(ctrl.GetStrAutoSimu(), Expected("On", "する"));
  EXPECT_EQ(ctrl.GetStrCtrlSpdMode(), Expected("Standard", "標準"));
  EXPECT_EQ(ctrl.GetStrPe2Stab(), Expected("Off", "しない"));
  ctrl.SetESenceMode(1);
  ctrl.SetDirecDeg(2);
  ctrl.SetDataSampMode(1);
  ctrl.SetOtherMode(1);
  ctrl.SetEPArea(1);
  ctrl.SetSeparation(1);
  ctrl.SetSepaLevStop(1);
  EXPECT_EQ(ctrl.GetStrESenceMode(), Expected("Set", "設定する"));
  EXPECT_EQ(ctrl.GetStrDirecDeg(), Expected("Negative", "逆方向"));
  EXPECT_EQ(ctrl.GetStrDataSampMode(), Expected("Set", "設定する"));
  EXPECT_EQ(ctrl.GetStrOtherMode(), Expected("Set", "設定する"));
  EXPECT_EQ(ctrl.GetStrEPArea(), Expected("On", "する"));
  EXPECT_EQ(ctrl.GetStrSeparation(), Expected("On", "する"));
  EXPECT_EQ(ctrl.GetStrSepaLevStop(), Expected("On", "する"));

  // Codes outside their tables give the empty text.
  ctrl.SetUnitVol1st(12);
  ctrl.SetUnitVol2nd(-1);
  ctrl.SetDirecDeg(3);
  ctrl.SetPe2Stab(2);
  EXPECT_EQ(ctrl.GetStrUnitVol1st(), "");
  EXPECT_EQ(ctrl.GetStrUnitVol2nd(), "");
  EXPECT_EQ(ctrl.GetStrDirecDeg(), "");
  EXPECT_EQ(ctrl.GetStrPe2Stab(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, CtrlBlockTexts,
                         ::testing::Values(orv::UILanguage::English, orv::UILanguage::Japanese),
                         [](const auto& info) {
                           return info.param == orv::UILanguage::Japanese ? "Japanese" : "English";
                         });

}  // namespace
