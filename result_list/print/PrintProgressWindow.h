// The progress window of the result list's print preparation and page
// building: the common library's progress dialog with the build's
// template, and the templates printing needs in the program's resources.
#pragma once

#include "ListPrint.h"
#include "ModuleState.h"
#include "ProgressDlg.h"

namespace orv::list {

class PrintProgressWindow : public PrintProgress {
 public:
  // building: the page building's window, without Cancel and with its
  // own status text; else the preparation's, which may be cancelled.
  PrintProgressWindow(CWnd* parent, bool building);
  ~PrintProgressWindow() override;

  void SetRange(int lower, int upper) override;
  void SetPos(int pos) override;
  void StepIt() override;
  bool CancelConfirmed() override;

 private:
  CProgressDlg dialog_;
};

// The print layout dialog and the progress window templates.
void RegisterPrintResources(ModuleState& program);

}  // namespace orv::list
