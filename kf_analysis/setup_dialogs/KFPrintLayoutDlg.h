// CKFPrintLayoutDlg: which blocks of the printed KF result come out: the
// titration result and the data list, at least one of them. A picture
// shows the page.
#pragma once

#include <memory>

#include "Dialog.h"
#include "ModuleState.h"
#include "PaintedControls.h"

class CKFPrintLayoutDlg : public CDialog {
 public:
  explicit CKFPrintLayoutDlg(CWnd* parent = nullptr);
  ~CKFPrintLayoutDlg() override;

  // Shows the dialog with the block switches of the module ini; OK writes
  // both back, Cancel writes nothing. Answers the dialog's result.
  INT_PTR Run(const CString& iniPath);

  int m_bResult = 0;
  int m_bDataList = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  std::unique_ptr<CPaintedArea> m_pPicture;
};

namespace orv::kf {
// The picture of the page (bitmap 261) drawn into box.
void DrawPrintLayoutPicture(CDC& dc, const CRect& box);
}  // namespace orv::kf
