// CTitrViewInformation: the result information of the current record, top
// right in the main frame: the title, the sample, the results and the end
// points, as text lines on the background of the colour mode, until the
// scrolling panel with the titration conditions, the evaluation and the
// candidates takes its place.
#pragma once

#include "ViewPrinting.h"

class CTitrViewInformation : public orv::pt::ReportPrintingView<CView> {
 public:
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
  void OnDraw(CDC* dc) override;

 private:
  int m_nColorMode = 1;
};
