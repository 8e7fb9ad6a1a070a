// The blocks of report layout 1 that the KF print layout dialog chooses,
// without a window: at least one must be printed, and OK keeps both in
// section RecalMode of the module ini (read as the document reads them).
#pragma once

#include "KFDocumentLogic.h"

namespace orv::kf {

bool HasPrintBlock(const PrintSwitches& switches);
void WritePrintSwitches(const CString& iniPath, const PrintSwitches& switches);

}  // namespace orv::kf
