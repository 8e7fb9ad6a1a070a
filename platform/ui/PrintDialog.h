// The print dialog of the suite's programs: the machine's CUPS printers and
// the PDF-file printer, paper, orientation, copies, the page range when the
// caller offers one, and for the PDF-file printer the file the printout is
// saved to. Once installed it is what CPrintDialog::DoModal shows; the
// choice reaches the caller as CPrintDialog's device, driver, port and
// settings (DevMode: paper, orientation, copies, output file).
//
// Controls carry window names, so tests find them: "printer", "paper",
// "portrait", "landscape", "copies", "allPages", "pageRange", "fromPage",
// "toPage", "file", "browse".
#pragma once

#include "PrintInfo.h"

namespace orv {

// Shows the dialog for request (its flags, pages, parent and an earlier
// choice, which it starts from) and, when confirmed, fills in the choice:
// IDOK or IDCANCEL.
int ShowPrintDialog(CPrintDialog& request);

// Makes ShowPrintDialog the dialog of CPrintDialog::DoModal. RunWinApp does
// this at program start; a program that starts the toolkit otherwise calls
// it (with InstallFolderBrowser) once the toolkit runs.
void InstallPrintDialog();

}  // namespace orv
