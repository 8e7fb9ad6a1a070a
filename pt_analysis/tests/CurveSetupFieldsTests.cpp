// What the titration curve setup decides without a window: the graph
// parameters read from and written to both records, the line size of both
// widths, the range rows by unit, the groups by titration kind, and the
// preview's layers.
#include <gtest/gtest.h>

#include "CurveSetupFields.h"
#include "RecalcIds.h"

namespace {

using namespace orv::pt;

// Every graph field distinct, set through the record's own setters.
template <class Record>
void SetDistinctGraph(Record& r) {
  r.SetGraphAutoRange(1);
  r.SetGraphStatType(2);
  r.SetGraphDiff1stGraph(1);
  r.SetGraphSubChGraph(1);
  r.SetGraphXGradCount(7);
  r.SetGraphYGradCount(13);
  r.SetGraphPLOTMode(1);
  r.SetGraphLColorMain(0x010203);
  r.SetGraphLStyleMain(2);
  r.SetGraphLWidthMain(3);
  r.SetGraphPColorMain(0x040506);
  r.SetGraphPStyleMain(4);
  r.SetGraphPWidthMain(5);
  r.SetGraphLColorTang(0x0A0B0C);
  r.SetGraphPWidthTang(1);
  r.SetGraphMinVolume(1.5);
  r.SetGraphMaxVolume(25.0);
  r.SetGraphMinLevUS(-500.5);
  r.SetGraphMaxLevUS(99999.9);
  r.SetGraphMinTime(10.0);
  r.SetGraphMaxTime(999999.0);
}

template <class Record>
void ExpectSettingsRoundTrip() {
  Record r;
  SetDistinctGraph(r);
  GraphSettings s = ReadGraphSettings(r);
  EXPECT_EQ(s.autoRange, 1);
  EXPECT_EQ(s.statType, 2);
  EXPECT_EQ(s.xGrad, 7);
  EXPECT_EQ(s.yGrad, 13);
  EXPECT_EQ(s.plotMode, 1);
  EXPECT_EQ(s.lineColor[kCurveMain], 0x010203u);
  EXPECT_EQ(s.lineStyle[kCurveMain], 2);
  EXPECT_EQ(s.printColor[kCurveMain], 0x040506u);
  EXPECT_EQ(s.printWidth[kCurveMain], 5);
  EXPECT_EQ(s.lineColor[kCurveTang], 0x0A0B0Cu);
  EXPECT_DOUBLE_EQ(s.rangeMin[kRangeVolume], 1.5);
  EXPECT_DOUBLE_EQ(s.rangeMin[kRangeUS], -500.5);
  EXPECT_DOUBLE_EQ(s.rangeMax[kRangeTime], 999999.0);

  // Back into a fresh record: every field arrives, the styles unchanged.
  s.subCh = 0;
  s.rangeMax[kRangeAllVol] = 42.0;
  SetCurveWidth(s, kCurveSub, 4);
  Record back;
  WriteGraphSettings(s, back);
  EXPECT_EQ(back.GetGraphStatType(), 2);
  EXPECT_EQ(back.GetGraphSubChGraph(), 0);
  EXPECT_EQ(back.GetGraphDiff1stGraph(), 1);
  EXPECT_EQ(back.GetGraphLStyleMain(), 2);
  EXPECT_EQ(back.GetGraphPStyleMain(), 4);
  EXPECT_EQ(back.GetGraphPColorMain(), 0x040506u);
  EXPECT_EQ(back.GetGraphLWidthSub(), 5);
  EXPECT_EQ(back.GetGraphPWidthSub(), 5);
  EXPECT_EQ(back.GetGraphPWidthTang(), 1);
  EXPECT_DOUBLE_EQ(back.GetGraphMaxAllVol(), 42.0);
  EXPECT_DOUBLE_EQ(back.GetGraphMaxLevUS(), 99999.9);
  EXPECT_EQ(back.GetGraphPLOTMode(), 1);
}

TEST(CurveSetupFields, GraphParametersGoBothWaysOnBothRecords) {
  ExpectSettingsRoundTrip<CTdocPT83TitrData>();
  ExpectSettingsRoundTrip<CTdocPT95TitrData>();
}

TEST(CurveSetupFields, RangeRowsAreEnabledByModeTitrationAndUnits) {
  // Rows in order: Volume, mV, pH, uA, %T, Abs., uS, Temp., Total vol.,
  // Unit vol., Time.
  const struct {
    bool stat;
    int main;
    int sub;
    const char* enabled;
  } cases[] = {
      {false, 1, 0, "11000000000"},  // mV titration
      {false, 2, 1, "11100000000"},  // pH with an mV reference channel
      {false, 5, 9, "10010001000"},  // uA with the temperature
      {false, 3, 4, "10001100000"},  // %T and Abs.
      {false, 7, 6, "10000010000"},  // conductivity both ways
      {false, 0, 8, "10000010000"},
      {true, 2, 1, "00100000111"},   // stat: the reference channel does not count
      {true, 6, 9, "00000010111"},
  };
  for (const auto& c : cases) {
    CurveSetupInputs inputs;
    inputs.stat = c.stat;
    inputs.mainUnit = c.main;
    inputs.subUnit = c.sub;
    std::string fixed;
    for (int row = 0; row < kRangeRowCount; ++row) {
      fixed += IsRangeRowEnabled(row, 1, inputs) ? '1' : '0';
      EXPECT_FALSE(IsRangeRowEnabled(row, 0, inputs)) << row;  // "Auto" greys every row
    }
    EXPECT_EQ(fixed, c.enabled) << c.stat << " " << c.main << " " << c.sub;
  }
  EXPECT_EQ(RangeRowOf(kRangeMV).minId, IDC_CURVE_MIN_MV);
  EXPECT_EQ(RangeRowOf(kRangeUS).maxId, IDC_CURVE_MAX_US);
  EXPECT_DOUBLE_EQ(RangeRowOf(kRangeABS).lowest, -99.999);
  EXPECT_DOUBLE_EQ(RangeRowOf(kRangeTime).highest, 999999.0);
}

TEST(CurveSetupFields, GroupsFollowTheKindOfTitrationAndTheVerticalAxis) {
  CTdocPT83TitrData normal;
  normal.SetModeParaTitrMode(1);
  normal.SetTitrParaDetectMain(2);  // Ch1,pH
  normal.SetTitrParaDetectSub(12);  // temperature
  CurveSetupInputs inputs = CurveSetupInputsOf(normal);
  EXPECT_FALSE(inputs.stat);
  EXPECT_EQ(inputs.mainUnit, 2);
  EXPECT_EQ(inputs.subUnit, 9);
  CurveGroupEnabling groups = CurveGroupsFor(inputs, 0);
  EXPECT_FALSE(groups.statControls);
  EXPECT_TRUE(groups.normalChecks && groups.mainCurve && groups.diffCurve && groups.tangCurve && groups.subCurve);
  EXPECT_EQ(SubCurveCaptionId(false, 2), IDS_CURVE_REFERENCE_CHANNEL);
  EXPECT_EQ(CurveKindTextId(false), IDS_CURVE_NORMAL_TITRATION);

  CTdocPT83TitrData stat;
  stat.SetModeParaTitrMode(6);
  inputs = CurveSetupInputsOf(stat);
  EXPECT_TRUE(inputs.stat);
  groups = CurveGroupsFor(inputs, 2);  // vertical axis "Volume"
  EXPECT_TRUE(groups.statControls);
  EXPECT_FALSE(groups.normalChecks || groups.mainCurve || groups.diffCurve || groups.tangCurve);
  EXPECT_TRUE(groups.subCurve);
  EXPECT_TRUE(CurveGroupsFor(inputs, 0).mainCurve);
  EXPECT_EQ(SubCurveCaptionId(true, 0), IDS_CURVE_TOTAL_VOLUME);
  EXPECT_EQ(SubCurveCaptionId(true, 1), IDS_CURVE_VOLUME);
  EXPECT_EQ(SubCurveCaptionId(true, 2), IDS_CURVE_VOLUME);
  EXPECT_EQ(CurveKindTextId(true), IDS_CURVE_STAT_TITRATION);

  // A PT-95 result has no reference channel: its unit counts as none.
  CTdocPT95TitrData pt95;
  pt95.SetTitrParaDetectMain(1);
  pt95.SetTitrParaDetectSub(2);
  inputs = CurveSetupInputsOf(pt95);
  EXPECT_EQ(inputs.kind, 1);
  EXPECT_EQ(inputs.mainUnit, 1);
  EXPECT_EQ(inputs.subUnit, 0);
  EXPECT_FALSE(CurveGroupsFor(inputs, 0).subCurve);
  EXPECT_FALSE(IsRangeRowEnabled(kRangePH, 1, inputs));
}

TEST(CurveSetupFields, PreviewShowsTheLayersOfTheTitrationKind) {
  GraphSettings s;
  s.plotMode = 1;
  s.diff1st = 1;
  s.subCh = 0;
  auto shown = [](const PreviewModes& m) {
    std::string text;
    for (bool b : m.shown) text += b ? '1' : '0';
    return text;
  };
  auto markers = [](const PreviewModes& m) {
    std::string text;
    for (bool b : m.markers) text += b ? '1' : '0';
    return text;
  };
  // Layers 0 to 7.
  EXPECT_EQ(shown(PreviewModesFor(false, s)), "10010110");
  EXPECT_EQ(markers(PreviewModesFor(false, s)), "10010001");
  s.subCh = 1;
  s.diff1st = 0;
  s.plotMode = 0;
  EXPECT_EQ(shown(PreviewModesFor(false, s)), "10000111");
  EXPECT_EQ(markers(PreviewModesFor(false, s)), "00000000");
  s.plotMode = 1;
  const char* statShown[] = {"00101000", "01001000", "01000000"};
  for (int type = 0; type < 3; ++type) {
    s.statType = type;
    EXPECT_EQ(shown(PreviewModesFor(true, s)), statShown[type]) << type;
    EXPECT_EQ(markers(PreviewModesFor(true, s)), "01101000");
  }

  // The layers' line styles, and the telling points of the example curves.
  const int curves[] = {kCurveMain, kCurveSub, kCurveSub, kCurveDiff, kCurveMain, kCurveTang, kCurveTang, kCurveSub};
  for (int layer = 0; layer < kPreviewLayerCount; ++layer) EXPECT_EQ(PreviewCurveOfLayer(layer), curves[layer]);
  const size_t counts[] = {21, 16, 13, 16, 14, 2, 2, 21};
  for (int layer = 0; layer < kPreviewLayerCount; ++layer)
    EXPECT_EQ(PreviewExampleLayer(layer).size(), counts[layer]) << layer;
  const auto& potential = PreviewExampleLayer(0);
  EXPECT_DOUBLE_EQ(potential.front().y, 4.6);
  EXPECT_DOUBLE_EQ(potential[10].x, 55.3);
  EXPECT_DOUBLE_EQ(potential[10].y, 43.6);
  EXPECT_DOUBLE_EQ(potential.back().y, 96.9);
  EXPECT_DOUBLE_EQ(PreviewExampleLayer(7).front().y, 97.1);
  EXPECT_DOUBLE_EQ(PreviewExampleLayer(7).back().y, 4.8);
  double peak = 0.0;
  for (const PreviewPoint& p : PreviewExampleLayer(3)) peak = std::max(peak, p.y);
  EXPECT_DOUBLE_EQ(peak, 31.32);
  EXPECT_DOUBLE_EQ(PreviewExampleLayer(6).back().y, 82.0);
  EXPECT_TRUE(PreviewExampleLayer(8).empty());
}

}  // namespace
