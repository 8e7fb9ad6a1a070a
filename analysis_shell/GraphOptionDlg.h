// CGraphOptionDlg: the Option dialog: whether the views draw on a white
// background.
#pragma once

#include "Dialog.h"

class CGraphOptionDlg : public CDialog {
 public:
  explicit CGraphOptionDlg(CWnd* parent = nullptr);

  // 1: white background.
  int m_bWhite = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};
