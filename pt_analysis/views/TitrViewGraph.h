// CTitrViewGraph: the titration curve of the current record, top left in
// the main frame and the view of the document template. It draws its PT
// graph through an off-screen buffer, shows the tentative end points of the
// end-point dialogs (the document's preview slots) as marks and, for the
// direct pin-point method, a cross point; it turns clicks into titration
// values for the pin-point EP dialog and puts the curve on the clipboard
// when the document asks for it.
#pragma once

#include "PTXGraph.h"
#include "AnalysisViews.h"

class CCorlaRecalcPTDoc;

class CTitrViewGraph : public orv::shell::GraphView<CCorlaRecalcPTDoc> {
 public:

  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
  void OnDraw(CDC* dc) override;

  CPTXGraph& GetGraph() { return m_Graph; }

  // The registered copy message: the curve as a 300 x 240 picture on a
  // white background (mode nonzero: lines for the screen's resolution) on
  // the clipboard. Answers 0.
  LRESULT OnCopyGraphToClipboard(WPARAM mode, LPARAM unused);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;

 private:
  // The colour mode and the current record's curve, settings and overlays.
  void Rebuild();
  void Repaint();
  // The marks of the preview slots, the curve, and the cross points of the
  // direct pin-point preview.
  void DrawMarksAndCurve(CDC* dc);
  // The titration values at a point of the view for the pin-point dialog.
  void PassPointToPinPoint(CPoint point);
  // The current record's settings with screen (0) or print (1) styles.
  void ApplyParameter(int print);

  CPTXGraph m_Graph;
};
