#include "Corla6KF10.h"

#include "Wnd.h"

ORV_DEFINE_MODULE_STATE(Corla6Kf10ModuleState, "Corla6KF10", Corla6KF10Strings)

namespace {
const UINT kCopyGraphMessage = RegisterWindowMessage("ORV::WDX::CopyGraphToClipboard");
const UINT kGraphColorMessage = RegisterWindowMessage("ORV::WDX::GraphColor");
}  // namespace

UINT orv::KfCopyGraphMessage() { return kCopyGraphMessage; }
UINT orv::KfGraphColorMessage() { return kGraphColorMessage; }
