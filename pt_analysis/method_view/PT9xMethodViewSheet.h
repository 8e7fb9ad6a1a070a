// CPT9xMethodViewSheet: the method of a PT-95 result in a property sheet
// with the pages "Titration / Dose", "Control" and "Pre-Dose". It keeps its
// own copy of the method, shows every page in view mode and has no buttons:
// its close box ends it (as Cancel). Nothing goes back into the record.
#pragma once

#include "PT9xPageMethodCtrl.h"
#include "PT9xPageMethodPreDose.h"
#include "PT9xPageMethodTitr.h"
#include "PopupHelpDialog.h"
#include "TdocPT95Method.h"

class CPT9xMethodViewSheet : public CPopupHelpPropertySheet {
 public:
  CPT9xMethodViewSheet(const char* caption, CWnd* parent = nullptr, UINT selectPage = 0);
  ~CPT9xMethodViewSheet() override;

  // Copies the method, fills the pages with it in view mode and adds the
  // Control and Pre-Dose pages again, so that they are made from it.
  void SetMethod(CTdocPT95Method method);

  BOOL OnInitDialog() override;

  CPT9xPageMethodTitr m_pageTitr;
  CPT9xPageMethodCtrlSet m_pageCtrl;
  CPT9xPageMethodPreDose m_pagePreDose;

 private:
  CTdocPT95Method m_method;
};
