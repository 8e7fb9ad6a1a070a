#include "GraphDataCtrl.h"

CGraphData::CGraphData() : m_XData(0.0), m_YData(0.0) {}

CGraphData::CGraphData(double x, double y) : m_XData(x), m_YData(y) {}

void CGraphData::SetData(double x, double y) {
  m_XData = x;
  m_YData = y;
}

void CGraphData::InitializeData() { SetData(0.0, 0.0); }

CGraphDataCtrl::CGraphDataCtrl() : m_GraphViewMode(0), m_GraphPlotflg(0) {}

CGraphDataCtrl::CGraphDataCtrl(const CGraphDataCtrl& src) = default;

CGraphDataCtrl::~CGraphDataCtrl() = default;

CGraphDataCtrl& CGraphDataCtrl::operator=(const CGraphDataCtrl& src) = default;
