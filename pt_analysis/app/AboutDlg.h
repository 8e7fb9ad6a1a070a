// CAboutDlg: the PT analysis program's About box: the shell's box with the
// program's icon and name.
#pragma once

#include "AnalysisAboutDlg.h"

class CAboutDlg : public CAnalysisAboutDlg {
 public:
  explicit CAboutDlg(CWnd* parent = nullptr);
};
