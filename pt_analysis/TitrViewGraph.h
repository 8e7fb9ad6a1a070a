// CTitrViewGraph: the titration curve of the current record, top left in
// the main frame and the view of the document template. It shows the curve
// with its end points on the background of the colour mode; the curve
// view's own interaction (marks of the end-point dialogs, clicks, the
// clipboard picture) joins it with its PT graph.
#pragma once

#include "CurveGraph.h"
#include "ViewPrinting.h"

class CTitrViewGraph : public orv::pt::ReportPrintingView<CView> {
 public:
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
  void OnDraw(CDC* dc) override;

  int GetColorMode() const { return m_nColorMode; }

 private:
  void Rebuild();

  orv::pt::CurveGraph m_Graph;
  int m_nColorMode = 1;
};
