// CTitrViewInformation: the result information of the current record, top
// right in the main frame: the titration conditions, the results with their
// evaluation, the end points, the end-point candidates and the remarks on
// how the titration ended, as a scrolling text panel on the background of
// the colour mode. The lines come from BuildInformation; the view draws
// them through an off-screen buffer moved by the scroll position.
#pragma once

#include "InformationRows.h"
#include "AnalysisViews.h"

class CCorlaRecalcPTDoc;

class CTitrViewInformation : public orv::shell::InformationView<CCorlaRecalcPTDoc> {
 public:
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
  void OnDraw(CDC* dc) override;
  // Scrolling is done by the drawing: no origin shift here.
  void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;

  // What the pane shows of the current record.
  orv::pt::InformationContent BuildContent();
};
