#include "KFMainFrame.h"

#include "KFProgram.h"
#include "KFViews.h"

namespace {

template <class Record>
FrameSettings KFFrameSettings() {
  const orv::kf::KFProgram& program = orv::kf::ProgramOf<Record>();
  return FrameSettings{program.smallToolbar,
                       program.standardToolbar,
                       "Viewer",
                       ID_KF_MANUAL,
                       IDS_KF_MANUAL_FAILED,
                       "ORV::WDX::GraphColor",
                       310,
                       orv::ViewClass<CKFTitrViewGraph<Record>>(),
                       orv::ViewClass<CKFTitrViewInformation<Record>>(),
                       orv::ViewClass<CKFTitrViewDataList<Record>>()};
}

}  // namespace

template <class Record>
CKFMainFrame<Record>::CKFMainFrame() : CAnalysisFrame(KFFrameSettings<Record>()) {}

template class CKFMainFrame<CTdocHV83TitrData>;
template class CKFMainFrame<CTdocHC83TitrData>;
