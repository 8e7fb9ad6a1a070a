#include "PT9xMethodViewSheet.h"

#include "MessageBox.h"

CPT9xMethodViewSheet::CPT9xMethodViewSheet(const char* caption, CWnd* parent, UINT selectPage)
    : CPopupHelpPropertySheet(caption, parent, selectPage) {
  AddPage(&m_pageTitr);
  AddPage(&m_pageCtrl);
  AddPage(&m_pagePreDose);
  EnableStackedTabs(FALSE);
}

CPT9xMethodViewSheet::~CPT9xMethodViewSheet() = default;

void CPT9xMethodViewSheet::SetMethod(CTdocPT95Method method) {
  m_method = method;
  m_pageTitr.m_values = orv::pt::PT9xTitrPageValuesOf(m_method);
  m_pageCtrl.m_values = orv::pt::PT9xCtrlPageValuesOf(m_method);
  for (short i = 0; i < orv::pt::kPT9xPreDoseSteps; ++i)
    m_pagePreDose.m_steps[static_cast<size_t>(i)] = orv::pt::PT9xPreDoseStepOf(m_method, i);
  m_pageTitr.m_bView = TRUE;
  m_pageCtrl.m_bView = TRUE;
  m_pagePreDose.m_bView = TRUE;
  RemovePage(1);
  AddPage(&m_pageCtrl);
  RemovePage(&m_pagePreDose);
  AddPage(&m_pagePreDose);
}

BOOL CPT9xMethodViewSheet::OnInitDialog() {
  // The sheet shows no buttons, so it keeps the Close command that the
  // help sheet would take away: its close box is the only way out.
  CPropertySheet::OnInitDialog();
  ModifyStyleEx(0, WS_EX_CONTEXTHELP);
  for (int id : {IDOK, IDCANCEL, ID_APPLY_NOW}) {
    if (CWnd* button = GetDlgItem(id)) button->ShowWindow(SW_HIDE);
  }
  return TRUE;
}
