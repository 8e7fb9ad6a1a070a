// CPreDoseParaDlg: the values of one pre-dose step of a PT-95 method
// ("Pre-Dose Para."), opened from the Pre-Dose page of the method sheet. In
// view mode a choice in a list puts the shown value back; OK checks the
// values and hands them to the page.
#pragma once

#include "Dialog.h"
#include "PT9xMethodViewContent.h"

class CPreDoseParaDlg : public CDialog {
 public:
  explicit CPreDoseParaDlg(CWnd* parent = nullptr);

  orv::pt::PT9xPreDoseStep m_step;
  // The text of the step's dose mode as its list shows it.
  CString m_strDoseMode;
  BOOL m_bView = FALSE;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void ShowValuesAgain();
};
