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

class CPTXSystemSetting : public orv::FamilySystemSetting {
 public:
  // owner nonzero: the program that owns the System Memory, which clears
  // it. Any other program logs on as the user the System Memory names when
  // the store confirms that user's logon. The store stays the caller's and
  // must outlive the object.
  CPTXSystemSetting(CArchivonConnectInterface* store, int owner);
  ~CPTXSystemSetting() override;

  // 1 when written; 0 for a COM index outside 0 to 10 or no System Memory.
  int SetLauncherHwnd(HWND hwnd);
  int SetTitrHwnd(int comIndex, HWND hwnd);
  int SetAnalyzeHwnd(HWND hwnd);

  // 1 while the program's mutex exists.
  static int IsRunningLauncher();
  static int IsRunningTitr(int comIndex);
  static int IsRunningAnalyze();
  static int IsRunningRsoutPC();
  static int IsRunningRsoutBalance();
  static int IsRunningRsoutBarcode();

  // Null while the program does not run.
  static HWND GetLauncherHwnd();
  static HWND GetTitrHwnd(int comIndex);
  static HWND GetAnalyzeHwnd();
  static HWND GetRsoutPCHwnd();
  static HWND GetRsoutBalanceHwnd();
  static HWND GetRsoutBarcodeHwnd();

  // 1 when written; 0 when the RSOUT program does not run or nothing could
  // be written.
  static int SetRsoutPCHwnd(HWND hwnd);
  static int SetRsoutBalanceHwnd(HWND hwnd);
  static int SetRsoutBarcodeHwnd(HWND hwnd);

  // 0 when the program has no handle or the message cannot be delivered.
  static int PostMessageToLauncher(UINT message, WPARAM wParam, LPARAM lParam);
  static int PostMessageToTitr(int comIndex, UINT message, WPARAM wParam, LPARAM lParam);
  static int PostMessageToAnalyze(UINT message, WPARAM wParam, LPARAM lParam);
  static int PostMessageToRsoutPC(UINT message, WPARAM wParam, LPARAM lParam);
  static int PostMessageToRsoutBalance(UINT message, WPARAM wParam, LPARAM lParam);
  static int PostMessageToRsoutBarcode(UINT message, WPARAM wParam, LPARAM lParam);
  // The answer; 0 without a handle, or when no answer came within
  // kSendTimeoutMs.
  static LRESULT SendMessageToTitr(int comIndex, UINT message, WPARAM wParam, LPARAM lParam);

  // Titles end with the calling program's string 8201 (analysis programs)
  // or 8202 (titration programs). The posts answer 1.
  static int PostMessageToAllTitrResult(UINT message, WPARAM wParam, LPARAM lParam);
  static int PostMessageToAllTitr(UINT message, WPARAM wParam, LPARAM lParam);
  static int IsRunningTitrResult();

  // type 3 PC, 4 Balance, 5 Barcode. 1 when the whole record was copied; 0
  // for another type, a mapping that the RSOUT program has not made (none
  // is made here), or when nothing could be copied.
  static int MemMapFileWriteData(int type, const MMFILE_RSOUT_DATA* data);
  static int MemMapFileReadData(int type, MMFILE_RSOUT_DATA* data);

  static CString GetLogonUserName();
  static CString GetLogonUserFullname();

  static CString GetSystemIniPath();
  static void SetArchivonImportNo(int number);
  static int GetArchivonImportNo();
  static CString GetArchivonImportFolder();
  static void SetArchivonDeleteLocalFile(int value);
  static int GetArchivonDeleteLocalFile();

 protected:
  void Initialize(CArchivonConnectInterface* store, int owner);
  static BOOL EnumTitrResultWindowsProc(HWND hwnd, LPARAM lParam);

  CPTXFunctionSecurity m_FunctionSecurity;
};
