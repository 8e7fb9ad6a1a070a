// The KF graph setup's rules without a window: the settings of both models
// into the dialog's fields and back, which range fields each range mode
// and graph type enable, the line size that sets the screen and the print
// width together, and the limits of the fields.
#include <gtest/gtest.h>

#include <cstring>

#include "GraphSetupFields.h"
#include "SetupDialogIds.h"
#include "TdocHC83GraphPara.h"
#include "TdocHV83GraphPara.h"

using namespace orv::kf;

namespace {

template <class Graph>
class GraphSetupFieldsTest : public ::testing::Test {};
using Graphs = ::testing::Types<CTdocHV83GraphPara, CTdocHC83GraphPara>;
TYPED_TEST_SUITE(GraphSetupFieldsTest, Graphs);

}  // namespace

TYPED_TEST(GraphSetupFieldsTest, EverySettingIsLoadedAndWrittenBack) {
  TypeParam g;
  g.InitParameter();
  g.SetAutoRange(1);
  g.SetGraphType(2);
  g.SetXGradCount(7);
  g.SetYGradCount(12);
  g.SetLColorUniMois(0x102030);
  g.SetLStyleUniMois(2);
  g.SetLWidthUniMois(3);
  g.SetLColorTtlMois(0x405060);
  g.SetLStyleTtlMois(1);
  g.SetLWidthTtlMois(4);
  g.SetPColorUniMois(0x708090);
  g.SetPStyleUniMois(3);
  g.SetPWidthUniMois(5);
  g.SetPColorTtlMois(0xA0B0C0);
  g.SetPStyleTtlMois(4);
  g.SetPWidthTtlMois(1);
  g.SetMinTime(10.0);
  g.SetMaxTime(900.0);
  g.SetMinUniMois(-5.5);
  g.SetMaxUniMois(250.5);
  g.SetMinTtlMois(1.25);
  g.SetMaxTtlMois(4000.0);

  GraphSetupFields f;
  LoadGraphSetupFields(g, f);
  EXPECT_EQ(f.rangeMode, 1);
  EXPECT_EQ(f.graphType, 2);
  EXPECT_EQ(f.xDivision, 7);
  EXPECT_EQ(f.yDivision, 12);
  const LineStyle expected[kLineCount] = {{0x102030, 2, 3}, {0x405060, 1, 4}, {0x708090, 3, 5}, {0xA0B0C0, 4, 1}};
  for (int line = 0; line < kLineCount; ++line) {
    SCOPED_TRACE(line);
    EXPECT_EQ(f.lines[line].color, expected[line].color);
    EXPECT_EQ(f.lines[line].style, expected[line].style);
    EXPECT_EQ(f.lines[line].width, expected[line].width);
  }
  const double ranges[kRangeFieldCount] = {10.0, 900.0, -5.5, 250.5, 1.25, 4000.0};
  for (int field = 0; field < kRangeFieldCount; ++field) EXPECT_EQ(f.range[field], ranges[field]) << field;

  // Written into fresh defaults, the fields give the same settings again.
  TypeParam back;
  back.InitParameter();
  SaveGraphSetupFields(f, back);
  GraphSetupFields again;
  LoadGraphSetupFields(back, again);
  EXPECT_EQ(back.GetAutoRange(), 1);
  EXPECT_EQ(back.GetGraphType(), 2);
  EXPECT_EQ(back.GetPColorTtlMois(), 0xA0B0C0u);
  EXPECT_EQ(back.GetPStyleTtlMois(), 4);
  EXPECT_EQ(back.GetLStyleUniMois(), 2);
  EXPECT_EQ(back.GetMinUniMois(), -5.5);
  EXPECT_EQ(back.GetMaxTtlMois(), 4000.0);
  EXPECT_EQ(std::memcmp(&again, &f, sizeof f), 0);
}

TEST(GraphSetupRules, RangeFieldsFollowTheRangeModeAndTheGraphType) {
  const struct {
    int rangeMode;
    int graphType;
    bool time, unit, total;
  } cases[] = {
      // Automatic ranges grey all six, whatever the graph type.
      {0, 0, false, false, false},
      {0, 1, false, false, false},
      {0, 2, false, false, false},
      // Fixed: the time always, the moisture of each curve drawn.
      {1, 0, true, true, false},
      {1, 1, true, false, true},
      {1, 2, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rangeMode * 10 + c.graphType);
    const RangeEnabling e = RangeEnablingFor(c.rangeMode, c.graphType);
    EXPECT_EQ(e.time, c.time);
    EXPECT_EQ(e.unit, c.unit);
    EXPECT_EQ(e.total, c.total);
    const bool byField[kRangeFieldCount] = {c.time, c.time, c.unit, c.unit, c.total, c.total};
    for (int field = 0; field < kRangeFieldCount; ++field) EXPECT_EQ(IsRangeFieldEnabled(e, field), byField[field]);
  }
}

TEST(GraphSetupRules, ALineSizeSetsTheScreenAndThePrintWidthOfItsCurveOnly) {
  GraphSetupFields f;
  f.lines[kScreenUnit].width = 2;
  f.lines[kPrintUnit].width = 1;
  f.lines[kScreenTotal].width = 5;
  f.lines[kPrintTotal].width = 3;
  EXPECT_EQ(LineSizeSelection(f, kUnitCurve), 1);
  EXPECT_EQ(LineSizeSelection(f, kTotalCurve), 4);
  SetLineSize(f, kUnitCurve, 3);  // "Bold line2"
  EXPECT_EQ(f.lines[kScreenUnit].width, 4);
  EXPECT_EQ(f.lines[kPrintUnit].width, 4);
  EXPECT_EQ(f.lines[kScreenTotal].width, 5);
  EXPECT_EQ(f.lines[kPrintTotal].width, 3);
  SetLineSize(f, kTotalCurve, 0);  // "Thin line"
  EXPECT_EQ(f.lines[kScreenTotal].width, 1);
  EXPECT_EQ(f.lines[kPrintTotal].width, 1);
  // No choice changes nothing.
  for (int none : {-1, 5}) SetLineSize(f, kUnitCurve, none);
  EXPECT_EQ(f.lines[kScreenUnit].width, 4);
}

TEST(GraphSetupRules, TheFieldsTakeTheirLimits) {
  const struct {
    int field;
    int id;
    double lowest, highest;
  } cases[] = {
      {kMinTime, 1456, 0.0, 99999.0},       {kMaxTime, 1457, 0.0, 99999.0},
      {kMinUnit, 1454, -99999.9, 99999.9},  {kMaxUnit, 1455, -99999.9, 99999.9},
      {kMinTotal, 1452, -99999.9, 99999.9}, {kMaxTotal, 1453, -99999.9, 99999.9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(RangeFieldOf(c.field).id, c.id);
    EXPECT_EQ(RangeFieldOf(c.field).lowest, c.lowest);
    EXPECT_EQ(RangeFieldOf(c.field).highest, c.highest);
  }
  const struct {
    int division;
    bool drawn;
  } divisions[] = {{0, false}, {1, true}, {10, true}, {20, true}, {21, false}, {25, false}, {-3, false}};
  for (const auto& d : divisions) EXPECT_EQ(IsDivisionInRange(d.division), d.drawn) << d.division;
}
