// CTitrViewDataList: the measured points of the current record, below the
// curve and the information in the main frame: a virtual report list whose
// columns depend on the kind of titration (normal, intersection,
// statistics) and whose cells are asked from the record as they are shown.
#pragma once

#include "ListView.h"
#include "ViewPrinting.h"

class CTitrViewDataList : public orv::pt::ReportPrintingView<CListView> {
 public:
  CTitrViewDataList();

  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;

  // The columns of the set whose first string is baseId.
  void SetHeader(UINT baseId);
  // The colour mode from the module ini: black on white (1) or white on
  // black (0).
  void ApplyColorMode();
  int GetColorMode() const { return m_nColorMode; }

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL OnNotifyReflect(NMHDR* header, LRESULT* result) override;

 private:
  // Column set and row count of the current record.
  void Rebuild();

  int m_nColorMode = 1;
};
