#include "EPDataCtrl.h"

CEPMarkStyle::CEPMarkStyle() : m_Color(0), m_Style(0), m_Size(3) {}

CEPMarkStyle::~CEPMarkStyle() = default;

CEPDataCtrl::CEPDataCtrl() { InitializeData(); }

CEPDataCtrl::~CEPDataCtrl() = default;

void CEPDataCtrl::InitializeData() {
  for (int k = 0; k < kSlotCount; ++k) {
    m_Type[k] = 0;
    m_Show[k] = 0;
    m_Point[k].InitializeData();
  }
}

void CEPDataCtrl::SetType(int k, int type) {
  if (ValidSlot(k)) m_Type[k] = type;
}

void CEPDataCtrl::SetShow(int k, int show) {
  if (ValidSlot(k)) m_Show[k] = show;
}

void CEPDataCtrl::SetPoint(int k, const CGraphData& point) {
  if (ValidSlot(k)) m_Point[k] = point;
}

void CEPDataCtrl::SetMarkStyle(int k, const CEPMarkStyle& style) {
  if (ValidSlot(k)) m_MarkStyle[k] = style;
}

void CEPDataCtrl::SetFitLine(int k, const CFitLineData& line) {
  if (ValidSlot(k)) m_FitLine[k] = line;
}
