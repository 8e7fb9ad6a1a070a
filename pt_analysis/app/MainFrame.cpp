#include "MainFrame.h"

#include "MainFrameIds.h"
#include "TitrViewDataList.h"
#include "TitrViewGraph.h"
#include "TitrViewInformation.h"

namespace {
constexpr const char* kGraphColorMessage = "ORV::PTX::GraphColor";
}  // namespace

namespace orv::pt {
UINT GraphColorMessage() {
  static const UINT id = RegisterWindowMessage(kGraphColorMessage);
  return id;
}
}  // namespace orv::pt

CMainFrame::CMainFrame()
    : CAnalysisFrame(FrameSettings{IDR_TOOLBAR_SMALL, IDR_TOOLBAR_STANDARD, "ViewSetting", ID_HELP_MANUAL,
                                   IDS_MANUAL_FAILED, kGraphColorMessage, 330, orv::ViewClass<CTitrViewGraph>(),
                                   orv::ViewClass<CTitrViewInformation>(), orv::ViewClass<CTitrViewDataList>()}) {}
