// CTitrViewDataList: the curve points of the current record, below the
// curve and the information in the main frame: number, volume and level of
// each point. The sortable list with all columns takes its place with its
// own Part.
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
