// CAnalysisAboutDlg: the About box every analysis program shares: the
// program's icon in a picture control, the program's name, the version of
// the program file and of the installed suite. Controls and texts are the
// program's (AboutSettings).
#pragma once

#include <functional>

#include "Dialog.h"

struct AboutSettings {
  UINT icon = 0;
  int iconControl = 0;
  int programControl = 0;
  // The program's name line, read when the box opens.
  std::function<CString()> programText;
  int fileVersionControl = 0;
  int suiteVersionControl = 0;
};

class CAnalysisAboutDlg : public CDialog {
 public:
  CAnalysisAboutDlg(AboutSettings settings, CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

 private:
  AboutSettings m_Settings;
};
