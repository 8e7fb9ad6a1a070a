#include "WDXSystemSetting.h"

#include "Corla6KF10.h"
#include "KFResource.h"

namespace {
// Family texts 9001 and 9002: strings 19001 and 19002 of the library,
// copied out of the family's one text buffer at once.
constexpr UINT kAnalysisTitleText = 9001;
constexpr UINT kTitrationTitleText = 9002;
CString AnalysisTitleEnding() { return CKFResource::LoadStringA(kAnalysisTitleText); }
CString TitrationTitleEnding() { return CKFResource::LoadStringA(kTitrationTitleText); }
}  // namespace

const orv::TitratorFamily CWDXSystemSetting::kFamily{"KF", "HKEY_LOCAL_MACHINE\\Software\\Orvane\\WDX Part11",
                                                     &orv::Corla6Kf10ModuleState, &AnalysisTitleEnding,
                                                     &TitrationTitleEnding};

CWDXSystemSetting::CWDXSystemSetting(CArchivonConnectInterface* store, int owner)
    : FamilySystemSettingOf(store, owner) {}

CWDXSystemSetting::~CWDXSystemSetting() = default;

BOOL CWDXSystemSetting::EnumKFTitrResultWindowsProc(HWND hwnd, LPARAM lParam) { return EnumTitleProc(hwnd, lParam); }
