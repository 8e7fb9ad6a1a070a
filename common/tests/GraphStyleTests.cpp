// Graph styles and data sets: defaults, copies and the axis label texts.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

#include "AxisStyle.h"
#include "GraphDataCtrl.h"
#include "LineGraphStyle.h"

namespace {

// Programs embed and destroy these through base pointers or by value.
static_assert(std::has_virtual_destructor_v<CLineGraphStyle>);
static_assert(std::has_virtual_destructor_v<CAxisStyle>);
static_assert(std::has_virtual_destructor_v<CGraphDataCtrl>);
static_assert(!std::is_polymorphic_v<CBarGraphStyle>);
static_assert(!std::is_polymorphic_v<CGraphData>);

bool AllZero(const LOGFONTA& font) {
  const LOGFONTA zero{};
  return std::memcmp(&font, &zero, sizeof font) == 0;
}

TEST(GraphStyle, LineStylesCompareByColourStyleAndWidth) {
  const CLineGraphStyle def;
  EXPECT_EQ(def.GetColor(), 0u);
  EXPECT_EQ(def.GetStyle(), PS_SOLID);
  EXPECT_EQ(def.GetWidth(), 1);

  const CLineGraphStyle red(RGB(255, 0, 0), PS_DOT, 2);
  EXPECT_EQ(red.GetColor(), 0x0000FFu);
  EXPECT_EQ(red.GetStyle(), PS_DOT);
  EXPECT_EQ(red.GetWidth(), 2);
  EXPECT_EQ(red == CLineGraphStyle(0x0000FF, PS_DOT, 2), TRUE);
  EXPECT_EQ(red != CLineGraphStyle(0x0000FF, PS_DOT, 2), FALSE);
  for (const CLineGraphStyle& other :
       {CLineGraphStyle(0x0000FF, PS_DOT, 3), CLineGraphStyle(0x0000FE, PS_DOT, 2),
        CLineGraphStyle(0x0000FF, PS_DASH, 2)}) {
    EXPECT_EQ(red == other, FALSE);
    EXPECT_EQ(red != other, TRUE);
  }
  CLineGraphStyle assigned;
  assigned = red;
  EXPECT_EQ(assigned == red, TRUE);
}

TEST(GraphStyle, BarStyleDefaultsToAHatchedBlackBar) {
  const CBarGraphStyle bar;
  EXPECT_EQ(bar.GetLineColor(), 0u);
  EXPECT_EQ(bar.GetLineStyle(), 0);
  EXPECT_EQ(bar.GetLineWidth(), 1);
  EXPECT_EQ(bar.GetBarBrush().lbStyle, BS_HATCHED);
  EXPECT_EQ(bar.GetBarBrush().lbColor, 0u);
  EXPECT_EQ(bar.GetBarBrush().lbHatch, HS_BDIAGONAL);
  EXPECT_EQ(bar.GetBarWidth(), 10);
}

TEST(GraphStyle, AxisStyleDefaultsAndMemberwiseCopy) {
  const CAxisStyle def;
  EXPECT_EQ(def.GetViewMode(), 0);
  EXPECT_EQ(def.GetMinRange(), 0.0);
  EXPECT_EQ(def.GetMaxRange(), 100.0);
  EXPECT_EQ(def.GetDimStr(), "");
  EXPECT_EQ(def.GetMaxStr(), "");
  EXPECT_EQ(def.GetMinStr(), "");
  EXPECT_TRUE(AllZero(def.GetLabelFont()));
  EXPECT_TRUE(AllZero(def.GetDimFont()));
  EXPECT_EQ(def.GetLabelColor(), 0u);
  EXPECT_EQ(def.GetDimColor(), 0u);
  EXPECT_EQ(def.GetStrPosition(), 0);
  EXPECT_EQ(def.GetLabelType(), 0);
  EXPECT_EQ(def.GetDigit(), 3);
  EXPECT_EQ(def.GetDecimal(), 1);

  CAxisStyle axis;
  axis.SetViewMode(3);
  axis.SetMinRange(-5.0);
  axis.SetMaxRange(10.0);
  axis.SetDimStr("mV");
  axis.SetMaxStr("high");
  axis.SetMinStr("low");
  LOGFONTA label{};
  label.lfHeight = 90;
  std::strcpy(label.lfFaceName, "Arial");
  axis.SetLabelFont(label);
  axis.SetLabelColor(0x123456);
  LOGFONTA dim{};
  dim.lfWeight = FW_BOLD;
  axis.SetDimFont(dim);
  axis.SetDimColor(0x654321);
  axis.SetStrPosition(1);
  axis.SetLabelType(2);
  axis.SetDigit(5);
  axis.SetDecimal(2);
  EXPECT_EQ(axis.GetAbsRange(), 15.0);

  for (int how = 0; how < 2; ++how) {
    CAxisStyle copy;
    if (how == 0) copy = CAxisStyle(axis);
    else copy = axis;
    EXPECT_EQ(copy.GetViewMode(), 3);
    EXPECT_EQ(copy.GetMinRange(), -5.0);
    EXPECT_EQ(copy.GetMaxRange(), 10.0);
    EXPECT_EQ(copy.GetDimStr(), "mV");
    EXPECT_EQ(copy.GetMaxStr(), "high");
    EXPECT_EQ(copy.GetMinStr(), "low");
    EXPECT_EQ(std::memcmp(&copy.GetLabelFont(), &label, sizeof label), 0);
    EXPECT_EQ(copy.GetLabelColor(), 0x123456u);
    EXPECT_EQ(std::memcmp(&copy.GetDimFont(), &dim, sizeof dim), 0);
    EXPECT_EQ(copy.GetDimColor(), 0x654321u);
    EXPECT_EQ(copy.GetStrPosition(), 1);
    EXPECT_EQ(copy.GetLabelType(), 2);
    EXPECT_EQ(copy.GetDigit(), 5);
    EXPECT_EQ(copy.GetDecimal(), 2);
  }
}

TEST(GraphStyle, FormattedValueFollowsTypeWidthAndJustification) {
  const struct {
    double value;
    int labelType, position, digit, decimal;
    const char* text;
  } cases[] = {
      // digit + decimal + 2 wide, decimal places
      {0.0, 0, 0, 3, 1, "   0.0"},
      {100.0, 0, 0, 3, 1, " 100.0"},
      {0.0, 0, 1, 3, 1, "0.0   "},
      {100.0, 0, 1, 3, 1, "100.0 "},
      {-2.25, 0, 0, 2, 2, " -2.25"},
      {12345678.9, 0, 0, 3, 1, "12345678.9"},
      // no decimals: digit wide, truncated toward zero
      {12.9, 0, 0, 3, 0, " 12"},
      {-12.9, 0, 0, 3, 0, "-12"},
      {12.9, 0, 1, 3, 0, "12 "},
      {-0.7, 0, 0, 3, -1, "  0"},
      {123456.0, 0, 0, 3, 0, "123456"},
      {3.0e10, 0, 0, 3, 0, "30000000000"},
      {7.0, 0, 0, -3, 0, "7  "},
      // elapsed time in seconds
      {3725.0, 1, 0, 3, 1, "1:02:05"},
      {90061.0, 1, 7, 3, 1, "1 1:01:01"},
      // no text
      {5.0, 0, 2, 3, 1, ""},
      {5.0, 0, -1, 3, 1, ""},
      {5.0, 2, 0, 3, 1, ""},
      {5.0, 3, 0, 3, 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const CString text =
        CAxisStyle::GetFormattedValue(c.value, c.labelType, c.position, c.digit, c.decimal);
    EXPECT_EQ(text.str(), c.text);
  }
}

// The labels are the C library's own conversion of the value, whatever its
// size, rounding, sign, width and justification.
TEST(GraphStyle, FormattedValueIsThePrintfConversion) {
  std::mt19937_64 random(50);
  std::vector<double> values = {0.0, -0.0, 0.05, 0.15, 0.25, 2.5, -2.5, 1e-300, 9.995, -9.995,
                                123456789.125, 1e22, -1.7976931348623157e308,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
  for (int i = 0; i < 2000; ++i) {
    const double magnitude = std::pow(10.0, std::uniform_real_distribution<double>(-6, 12)(random));
    values.push_back((i % 2 ? -1 : 1) * magnitude * std::uniform_real_distribution<double>(0, 1)(random));
  }
  for (double value : values) {
    for (int position : {0, 1}) {
      for (int digit : {-4, 0, 3, 9}) {
        for (int decimal : {0, 1, 4, 17}) {
          char expected[2048];
          if (decimal < 1) {
            std::snprintf(expected, sizeof expected, position == 0 ? "%*.0f" : "%-*.0f", digit,
                          std::trunc(value) + 0.0);
          } else {
            std::snprintf(expected, sizeof expected, position == 0 ? "%*.*f" : "%-*.*f",
                          digit + decimal + 2, decimal, value);
          }
          const CString text = CAxisStyle::GetFormattedValue(value, 0, position, digit, decimal);
          ASSERT_EQ(text.str(), expected) << value << " " << position << " " << digit << " " << decimal;
        }
      }
    }
  }
}

TEST(GraphStyle, AbsurdFieldWidthsStayBounded) {
  const CString wide = CAxisStyle::GetFormattedValue(1.5, 0, 0, INT_MAX, INT_MAX);
  EXPECT_LE(wide.GetLength(), 2048);
  EXPECT_EQ(CAxisStyle::GetFormattedValue(1.0, 0, 1, INT_MAX, 0).Left(2), "1 ");
}

TEST(GraphStyle, EndLabelsUseTheStylesOwnPositionUnlessOverridden) {
  CAxisStyle axis;
  EXPECT_EQ(axis.GetFormattedMinValue(-1), "   0.0");
  EXPECT_EQ(axis.GetFormattedMaxValue(-1), " 100.0");
  EXPECT_EQ(axis.GetFormattedMinValue(1), "0.0   ");
  axis.SetStrPosition(1);
  EXPECT_EQ(axis.GetFormattedMaxValue(-1), "100.0 ");
  EXPECT_EQ(axis.GetFormattedMaxValue(0), " 100.0");

  axis.SetLabelType(2);
  EXPECT_EQ(axis.GetFormattedMinValue(-1), "");
  EXPECT_EQ(axis.GetFormattedMaxValue(0), "");
  axis.SetMinStr("start");
  axis.SetMaxStr("end");
  EXPECT_EQ(axis.GetFormattedMinValue(5), "start");
  EXPECT_EQ(axis.GetFormattedMaxValue(-1), "end");

  axis.SetLabelType(1);
  axis.SetMaxRange(59.0);
  EXPECT_EQ(axis.GetFormattedMaxValue(-1), "0:00:59");
  axis.SetLabelType(3);
  EXPECT_EQ(axis.GetFormattedMaxValue(0), "");
}

TEST(GraphStyle, SeriesCopiesItsPointsElementByElement) {
  CGraphData point;
  EXPECT_EQ(point.GetXData(), 0.0);
  EXPECT_EQ(point.GetYData(), 0.0);
  point.SetData(1.5, -2.5);
  EXPECT_EQ(point.GetXData(), 1.5);
  EXPECT_EQ(point.GetYData(), -2.5);
  point.InitializeData();
  EXPECT_EQ(point.GetXData(), 0.0);
  EXPECT_EQ(point.GetYData(), 0.0);

  CGraphDataCtrl series;
  EXPECT_EQ(series.m_GraphViewMode, 0);
  EXPECT_EQ(series.m_GraphPlotflg, 0);
  EXPECT_EQ(series.m_LineGraphStyle == CLineGraphStyle(), TRUE);
  EXPECT_EQ(series.m_BarGraphStyle.GetBarWidth(), 10);
  EXPECT_EQ(series.m_XRangeStyle.GetMaxRange(), 100.0);
  EXPECT_EQ(series.m_YRangeStyle.GetDigit(), 3);
  EXPECT_TRUE(series.m_DataList.IsEmpty());

  series.m_GraphViewMode = 2;
  series.m_GraphPlotflg = 1;
  series.m_LineGraphStyle = CLineGraphStyle(0xFF, PS_DASH, 3);
  series.m_BarGraphStyle.SetBarWidth(4);
  series.m_YRangeStyle.SetDimStr("pH");
  for (int i = 0; i < 3; ++i) series.m_DataList.AddTail(CGraphData(i, 10.0 * i));

  CGraphDataCtrl assigned;
  assigned.m_DataList.AddTail(CGraphData(99.0, 99.0));
  assigned = series;
  EXPECT_EQ(assigned.m_GraphViewMode, 2);
  EXPECT_EQ(assigned.m_GraphPlotflg, 1);
  EXPECT_EQ(assigned.m_LineGraphStyle == CLineGraphStyle(0xFF, PS_DASH, 3), TRUE);
  EXPECT_EQ(assigned.m_BarGraphStyle.GetBarWidth(), 4);
  EXPECT_EQ(assigned.m_YRangeStyle.GetDimStr(), "pH");
  ASSERT_EQ(assigned.m_DataList.GetCount(), 3);
  POSITION pos = assigned.m_DataList.GetHeadPosition();
  for (int i = 0; i < 3; ++i) {
    const CGraphData& p = assigned.m_DataList.GetNext(pos);
    EXPECT_EQ(p.GetXData(), i);
    EXPECT_EQ(p.GetYData(), 10.0 * i);
  }
  // The copy owns its points.
  CGraphDataCtrl constructed(series);
  constructed.m_DataList.GetHead().SetData(-1.0, -1.0);
  constructed.m_DataList.AddTail(CGraphData());
  EXPECT_EQ(series.m_DataList.GetCount(), 3);
  EXPECT_EQ(series.m_DataList.GetHead().GetXData(), 0.0);
  EXPECT_EQ(constructed.m_DataList.GetTail().GetXData(), 0.0);
  EXPECT_EQ(constructed.m_YRangeStyle.GetDimStr(), "pH");
}

}  // namespace
