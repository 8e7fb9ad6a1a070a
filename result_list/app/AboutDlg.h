// CAboutDlg: the About box of both result lists (dialog 100): the program's
// and the suite's versions beside the static texts.
#pragma once

#include "Dialog.h"

class CAboutDlg : public CDialog {
 public:
  explicit CAboutDlg(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
};
