// CUpdateProgressDlg: the small window without buttons that tells the user
// that the result list is being rebuilt and which result file is being read.
// Both result lists carry its template (137) in their own resources.
#pragma once

#include "Dialog.h"
#include "ModuleState.h"
#include "UpdateProgress.h"

class CUpdateProgressDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 137;
  static constexpr int kFileNameId = 1030;

  explicit CUpdateProgressDlg(CWnd* parent = nullptr);
  ~CUpdateProgressDlg() override;

  // Puts template 137 among the program's templates (once per program).
  static void RegisterTemplate(orv::ModuleState& program);

  // Handles every message waiting for the thread; answers 0.
  BOOL PumpMessage();

  CString m_strFileName;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // The template's text stands until the first document is shown.
  BOOL OnInitDialog() override;
};

namespace orv::cache {
// The refresh's progress in this window: made without a parent and shown
// when the outermost scan starts, destroyed at its end.
UpdateProgressFactory UpdateProgressWindow();
}  // namespace orv::cache
