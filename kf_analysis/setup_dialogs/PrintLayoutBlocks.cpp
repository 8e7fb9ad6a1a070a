#include "PrintLayoutBlocks.h"

#include "PrivateProfile.h"

namespace orv::kf {

bool HasPrintBlock(const PrintSwitches& switches) { return switches.resultBlock != 0 || switches.dataListBlock != 0; }

void WritePrintSwitches(const CString& iniPath, const PrintSwitches& switches) {
  CPrivateProfile ini(iniPath, 0);
  ini.Set("RecalMode", "Print1ResultResultBlock", switches.resultBlock);
  ini.Set("RecalMode", "Print1ResultDataListBlock", switches.dataListBlock);
}

}  // namespace orv::kf
