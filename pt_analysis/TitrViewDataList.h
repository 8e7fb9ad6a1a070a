// CTitrViewDataList: the curve points of the current record, below the
// curve and the information in the main frame: number, volume and level of
// each point, until the sortable list with all its columns takes its
// place.
#pragma once

#include "ViewPrinting.h"

class CTitrViewDataList : public orv::pt::ReportPrintingView<CView> {
 public:
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
  void OnDraw(CDC* dc) override;

 private:
  int m_nColorMode = 1;
};
