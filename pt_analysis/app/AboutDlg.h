// CAboutDlg: the About box: the program's icon and name, the version of the
// program file and of the installed suite.
#pragma once

#include "Dialog.h"

class CAboutDlg : public CDialog {
 public:
  explicit CAboutDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
};
