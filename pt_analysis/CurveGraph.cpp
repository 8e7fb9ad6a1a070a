#include "CurveGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orv::pt {
namespace {

constexpr COLORREF kCurveColor = RGB(0, 0, 200);
constexpr COLORREF kMarkColor = RGB(220, 0, 0);

// A range end rounded outward to a step that gives about ten divisions.
double NiceStep(double span) {
  if (!(span > 0)) return 1.0;
  const double raw = span / 10.0;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 5.0, 10.0})
    if (raw <= factor * power) return factor * power;
  return 10.0 * power;
}

LOGFONT LabelFont() {
  LOGFONT font{};
  std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", "Liberation Sans");
  font.lfHeight = 90;
  return font;
}

}  // namespace

CurveGraph::CurveGraph() {
  SetLeftMargin(8);
  SetRightMargin(16);
  SetTopMargin(12);
  SetBottomMargin(8);
  SetBackgroundWhite(true);
}

void CurveGraph::SetBackgroundWhite(bool white) {
  m_white = white;
  const COLORREF ink = white ? RGB(0, 0, 0) : RGB(255, 255, 255);
  SetAxisStyle(CLineGraphStyle(white ? RGB(200, 200, 200) : RGB(90, 90, 90), PS_DOT, m_penScale));
  SetFrameStyle(CLineGraphStyle(ink, PS_SOLID, m_penScale));
  for (int axis = 0; axis < 2; ++axis) {
    CAxisStyle style;
    if (axis == 0 ? !GetXRangeStyle(0, &style) : !GetYRangeStyle(0, &style)) continue;
    style.SetLabelColor(ink);
    style.SetDimColor(ink);
    if (axis == 0)
      SetXRangeStyle(0, style);
    else
      SetYRangeStyle(0, style);
  }
  SetLineGraphStyle(0, CLineGraphStyle(white ? kCurveColor : RGB(255, 255, 0), PS_SOLID, 2 * m_penScale));
}

void CurveGraph::SetResolution(int dpi) {
  m_penScale = std::max(1, dpi / 96);
  SetBackgroundWhite(m_white);
}

void CurveGraph::SetRecord(const CTdocPT83TitrData& record) {
  InitializeData(0);
  const int count = std::clamp<int>(record.GetDataListCnt(), 0, CTdocPT83TitrData::kDataListCount);
  double maxVolume = 0.0, minLevel = 0.0, maxLevel = 0.0;
  for (int i = 0; i < count; ++i) {
    const double volume = record.GetDataListVolume(static_cast<short>(i));
    const double level = record.GetDataListLevel(static_cast<short>(i));
    AddData(0, volume, level);
    maxVolume = std::max(maxVolume, volume);
    minLevel = i == 0 ? level : std::min(minLevel, level);
    maxLevel = i == 0 ? level : std::max(maxLevel, level);
  }
  if (count == 0) {
    maxVolume = 10.0;
    minLevel = 0.0;
    maxLevel = 100.0;
  }
  const double xStep = NiceStep(maxVolume);
  const double yStep = NiceStep(maxLevel - minLevel);
  const int decimals = static_cast<int>(CTdocPT83Common::GetDecimalFromDetectMode(record.GetTitrParaDetectMain()));

  CAxisStyle x, y;
  GetXRangeStyle(0, &x);
  GetYRangeStyle(0, &y);
  x.SetLabelFont(LabelFont());
  x.SetDimFont(LabelFont());
  y.SetLabelFont(LabelFont());
  y.SetDimFont(LabelFont());
  x.SetDimStr("mL");
  y.SetDimStr(record.GetStrTitrParaDetectMainUnit());
  x.SetMinRange(0.0);
  x.SetMaxRange(std::max(xStep, std::ceil(maxVolume / xStep) * xStep));
  x.SetDigit(3);
  x.SetDecimal(xStep < 1.0 ? 1 : 0);
  y.SetMinRange(std::floor(minLevel / yStep) * yStep);
  y.SetMaxRange(std::max(std::floor(minLevel / yStep) * yStep + yStep, std::ceil(maxLevel / yStep) * yStep));
  y.SetDigit(5);
  y.SetDecimal(std::max(0, decimals));
  SetXRangeStyle(0, x);
  SetYRangeStyle(0, y);
  SetDivX(10);
  SetDivY(10);
  SetGraphViewMode(0, 1);

  m_endPointCount = 0;
  for (int i = 0; i < record.GetEPCount() && m_endPointCount < kMaxEndPoints; ++i) {
    if (!record.GetEPEnable(i)) continue;
    m_endPoints[m_endPointCount][0] = record.GetEPVolume(i);
    m_endPoints[m_endPointCount][1] = record.GetEPLevel(i);
    ++m_endPointCount;
  }
  SetBackgroundWhite(m_white);
}

int CurveGraph::GraphDraw(CDC* dc, int x, int y) {
  const int result = COrvGraph::GraphDraw(dc, x, y);
  if (result == 0) return 0;
  for (int i = 0; i < m_endPointCount; ++i)
    MarkDraw(dc, 0, m_endPoints[i][0], m_endPoints[i][1], 0, kMarkColor, 6 * m_penScale, nullptr);
  return result;
}

}  // namespace orv::pt
