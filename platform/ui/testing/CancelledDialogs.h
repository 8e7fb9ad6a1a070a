// The print and file dialogs of a GUI test answered with Cancel while the
// object lives: what a key or a command opened is counted, and no test
// waits in a real dialog. The handlers it replaced come back at its end.
#pragma once

#include "FileDialog.h"
#include "PrintInfo.h"

namespace orv::test {

class CancelledDialogs {
 public:
  CancelledDialogs()
      : previousPrint_(SetPrintDialogHandler([this](CPrintDialog& dialog) {
          ++printShown;
          printMaxPage = dialog.m_nMaxPage;
          return IDCANCEL;
        })),
        previousFile_(SetFileDialogHandler([this](CFileDialog& dialog) {
          ++fileShown;
          fileOpen = dialog.m_bOpenFileDialog;
          return IDCANCEL;
        })) {}
  ~CancelledDialogs() {
    SetPrintDialogHandler(previousPrint_);
    SetFileDialogHandler(previousFile_);
  }
  CancelledDialogs(const CancelledDialogs&) = delete;
  CancelledDialogs& operator=(const CancelledDialogs&) = delete;

  int printShown = 0;
  UINT printMaxPage = 0;  // of the last print dialog
  int fileShown = 0;
  BOOL fileOpen = FALSE;  // the last file dialog was an open dialog

 private:
  PrintDialogHandler previousPrint_;
  FileDialogHandler previousFile_;
};

}  // namespace orv::test
