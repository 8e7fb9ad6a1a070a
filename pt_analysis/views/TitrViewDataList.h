// CTitrViewDataList: the measured points of the current record, below the
// curve and the information in the main frame: a virtual report list whose
// columns depend on the kind of titration (normal, intersection,
// statistics) and whose cells are asked from the record as they are shown.
#pragma once

#include "AnalysisViews.h"

class CCorlaRecalcPTDoc;

class CTitrViewDataList : public orv::shell::DataListView<CCorlaRecalcPTDoc> {
 public:
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;

  // The cells of the record's kind.
  bool CellText(int row, int column, CString& text) override;

 private:
  // Column set and row count of the current record.
  void Rebuild();
};
