// One measured point of a graph and one data series: its two axes, how it is
// drawn and its points in the order they were added.
#pragma once

#include "AxisStyle.h"
#include "Collections.h"
#include "LineGraphStyle.h"

class CGraphData {
 public:
  CGraphData();
  CGraphData(double x, double y);
  CGraphData(const CGraphData& src) = default;
  CGraphData& operator=(const CGraphData& src) = default;

  const double& GetXData() const { return m_XData; }
  void SetXData(const double& value) { m_XData = value; }
  const double& GetYData() const { return m_YData; }
  void SetYData(const double& value) { m_YData = value; }
  void SetData(double x, double y);
  void InitializeData();

 private:
  double m_XData;
  double m_YData;
};

// The graph engine works on a series' fields directly; the series itself
// only holds them, with its defaults, and copies them whole.
class CGraphDataCtrl {
 public:
  CGraphDataCtrl();
  CGraphDataCtrl(const CGraphDataCtrl& src);
  virtual ~CGraphDataCtrl();
  CGraphDataCtrl& operator=(const CGraphDataCtrl& src);

  CAxisStyle m_XRangeStyle;
  CAxisStyle m_YRangeStyle;
  // 0 not drawn, 1 line, 2 bars, 3 recorder line, 4 recorder line with pen-up points
  int m_GraphViewMode;
  CLineGraphStyle m_LineGraphStyle;  // line and recorder modes
  CBarGraphStyle m_BarGraphStyle;
  CList<CGraphData> m_DataList;
  int m_GraphPlotflg;  // 1: line mode draws steps
};
