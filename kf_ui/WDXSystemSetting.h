// The KF family's system setting: the PT family's twin over the KF names
// ("Orvane CO.,LTD. Corla6 KF System Memory", the KF programs' mutexes, the
// key "WDX Part11" of sysinfo.ini's folder) and the KF function rights.
// The title endings of the broadcasts are the KF library's own strings
// 19001 (analysis programs) and 19002 (titration programs), whatever
// program calls. It has no Barcode handle getter or poster and exchanges no
// RSOUT records.
//
// Window handles are the handles of the platform's message windows
// (MessageWindow.h), as in the PT family.
#pragma once

#include "FamilySystemSetting.h"
#include "UiTypes.h"
#include "WDXFunctionSecurity.h"

class CWDXSystemSetting : public orv::FamilySystemSettingOf<CWDXSystemSetting, CWDXFunctionSecurity> {
 public:
  CWDXSystemSetting(CArchivonConnectInterface* store, int owner);
  ~CWDXSystemSetting() override;

 protected:
  static BOOL EnumKFTitrResultWindowsProc(HWND hwnd, LPARAM lParam);

 private:
  friend class orv::FamilySystemSettingOf<CWDXSystemSetting, CWDXFunctionSecurity>;
  static const orv::TitratorFamily kFamily;
  static BOOL TitleStep(HWND hwnd, LPARAM lParam) { return EnumKFTitrResultWindowsProc(hwnd, lParam); }
};
