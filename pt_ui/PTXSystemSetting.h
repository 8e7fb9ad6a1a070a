// The PT family's system setting: logon over the outside user store, shared
// with the family's other programs through the System Memory "Orvane
// CO.,LTD. Corla6 PT System Memory"; the programs' window handles, presence
// tests and messages; the RSOUT records; sysinfo.ini and the archive-import
// settings. Apart from construction, logon and the three instance setters,
// every operation is static.
//
// Window handles are the handles of the platform's message windows
// (MessageWindow.h): a program stores orv::MessageWindowHwnd of its message
// window, and the posting and sending operations deliver through it. The
// title broadcasts look for message windows by their titles.
#pragma once

#include "FamilySystemSetting.h"
#include "PTXFunctionSecurity.h"
#include "UiTypes.h"

// The record of an RSOUT program's shared memory, exchanged whole.
struct MMFILE_RSOUT_DATA {
  BYTE Data[2056];
};
static_assert(sizeof(MMFILE_RSOUT_DATA) == 2056);

// The operations both families share come from FamilySystemSettingOf; the
// PT family alone reads the Barcode program's handle, posts to it and
// exchanges the RSOUT records. The title endings of the broadcasts are the
// calling program's strings 8201 (analysis programs) and 8202 (titration
// programs).
class CPTXSystemSetting : public orv::FamilySystemSettingOf<CPTXSystemSetting, CPTXFunctionSecurity> {
 public:
  CPTXSystemSetting(CArchivonConnectInterface* store, int owner);
  ~CPTXSystemSetting() override;

  static HWND GetRsoutBarcodeHwnd();
  static int PostMessageToRsoutBarcode(UINT message, WPARAM wParam, LPARAM lParam);

  // type 3 PC, 4 Balance, 5 Barcode. 1 when the whole record was copied; 0
  // for another type, a mapping that the RSOUT program has not made (none
  // is made here), or when nothing could be copied.
  static int MemMapFileWriteData(int type, const MMFILE_RSOUT_DATA* data);
  static int MemMapFileReadData(int type, MMFILE_RSOUT_DATA* data);

 protected:
  static BOOL EnumTitrResultWindowsProc(HWND hwnd, LPARAM lParam);

 private:
  friend class orv::FamilySystemSettingOf<CPTXSystemSetting, CPTXFunctionSecurity>;
  static const orv::TitratorFamily kFamily;
  static BOOL TitleStep(HWND hwnd, LPARAM lParam) { return EnumTitrResultWindowsProc(hwnd, lParam); }
};
