// What the programs of one titrator family share on one machine beyond the
// logon of CSystemSetting: the System Memory (the window handles of the
// running programs and the logged-on user, so that a program started later
// works for the same user), presence tests by the programs' named mutexes,
// messages to their windows, and the archive-import settings of the suite's
// sysinfo.ini. The PT and KF family libraries put their names on it.
//
// Window handles are the 32-bit handles of the platform's message windows
// (MessageWindow.h): a program that wants to be reached stores the handle
// of its message window, and messages to it go through that window. The
// titles searched by the broadcasts are those of the message windows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ArchivonConnectInterface.h"
#include "FunctionSecurity.h"
#include "MemoryMappedFile.h"
#include "ModuleState.h"
#include "OrvString.h"
#include "OrvTypes.h"
#include "SystemSetting.h"

namespace orv {

// MMFILE_SYSTEM_DATA, the family's System Memory: 164 bytes in native byte
// order, shared with the family's other programs, so its layout is fixed.
namespace system_memory {
constexpr DWORD kSize = 164;
constexpr std::size_t kLauncher = 0;
constexpr std::size_t kTitration = 4;  // entry n for COM index n
constexpr int kTitrationCount = 11;
constexpr std::size_t kResultList = 48;
constexpr std::size_t kRsoutPC = 52;
constexpr std::size_t kRsoutBalance = 56;
constexpr std::size_t kRsoutBarcode = 60;
constexpr std::size_t kLogonName = 64;
constexpr std::size_t kLogonFullName = 114;
constexpr int kNameField = 50;  // 49 bytes and a NUL
}  // namespace system_memory

// The same record as a structure, for peers that read it whole.
struct MMFILE_SYSTEM_DATA {
  DWORD hLauncher;
  DWORD hTitration[system_memory::kTitrationCount];
  DWORD hResultList;
  DWORD hRsoutPC;
  DWORD hRsoutBalance;
  DWORD hRsoutBarcode;
  char szLogonName[system_memory::kNameField];
  char szLogonFullname[system_memory::kNameField];
};
static_assert(sizeof(MMFILE_SYSTEM_DATA) == system_memory::kSize);
static_assert(offsetof(MMFILE_SYSTEM_DATA, hResultList) == system_memory::kResultList);
static_assert(offsetof(MMFILE_SYSTEM_DATA, hRsoutBarcode) == system_memory::kRsoutBarcode);
static_assert(offsetof(MMFILE_SYSTEM_DATA, szLogonName) == system_memory::kLogonName);
static_assert(offsetof(MMFILE_SYSTEM_DATA, szLogonFullname) == system_memory::kLogonFullName);

enum class FamilyProgram { Launcher, Titration, ResultList, RsoutPC, RsoutBalance, RsoutBarcode };

// What sets one family apart.
struct TitratorFamily {
  const char* word;        // "PT" or "KF": part of every mutex and mapping name
  const char* installKey;  // registry key whose value InstallFolder locates sysinfo.ini
  ModuleState& (*resources)();  // the family library's own, in force for Initialize
  // The title endings of the family's analysis and titration programs'
  // windows, as the broadcasts look for them.
  CString (*analysisTitleEnding)();
  CString (*titrationTitleEnding)();
};

// The record that the title broadcasts hand to the window enumeration.
struct TitleSearch {
  int mode;  // 0: post to every matching window; 1: stop at the first match
  int found;
  UINT message;
  std::uintptr_t wParam;
  std::intptr_t lParam;
  char suffix[260];
};

class FamilySystemSetting : public CSystemSetting {
 public:
  // A sent message that gets no answer within this time counts as not
  // delivered, so a hung program never hangs its sender.
  static constexpr int kSendTimeoutMs = 10000;

  FamilySystemSetting(const TitratorFamily& family, CArchivonConnectInterface* store);
  // Releases any view and lock still held and closes the System Memory.
  ~FamilySystemSetting() override;
  FamilySystemSetting(const FamilySystemSetting&) = delete;
  FamilySystemSetting& operator=(const FamilySystemSetting&) = delete;

  // The launcher's, a titration program's or the result list's window
  // handle, through this object's System Memory; 1 written, 0 for another
  // program, a COM index outside 0 to 10, or no view.
  int SetProgramHwnd(FamilyProgram program, int comIndex, HWND hwnd);

  static CString MutexName(const TitratorFamily& family, FamilyProgram program, int comIndex = 0);
  static CString SystemMemoryName(const TitratorFamily& family);

  // 1 while the program's mutex exists; never creates it.
  static int IsRunning(const TitratorFamily& family, FamilyProgram program, int comIndex = 0);
  // The handle in the System Memory; null while the program does not run.
  static HWND GetHwnd(const TitratorFamily& family, FamilyProgram program, int comIndex = 0);
  // An RSOUT program's handle: 1 when written, 0 when that program does not
  // run or the System Memory cannot be written.
  static int SetRsoutHwnd(const TitratorFamily& family, FamilyProgram program, HWND hwnd);
  // 0 without a handle or when the message cannot be delivered.
  static int PostToProgram(const TitratorFamily& family, FamilyProgram program, int comIndex, UINT message,
                           std::uintptr_t wParam, std::intptr_t lParam);
  static std::intptr_t SendToProgram(const TitratorFamily& family, FamilyProgram program, int comIndex,
                                     UINT message, std::uintptr_t wParam, std::intptr_t lParam);

  // The enumeration step of the title broadcasts: record points to a
  // TitleSearch. FALSE ends the enumeration.
  using TitleProc = BOOL (*)(HWND hwnd, std::intptr_t record);
  static BOOL EnumTitleProc(HWND hwnd, std::intptr_t record);
  // Every window whose title ends with the text gets the message; 1.
  static int PostToTitles(const char* titleEnding, UINT message, std::uintptr_t wParam, std::intptr_t lParam,
                          TitleProc proc = &EnumTitleProc);
  // 1 when some window's title ends with the text.
  static int IsTitleShown(const char* titleEnding, TitleProc proc = &EnumTitleProc);

  // The logged-on user as the System Memory holds it (it is created, zeroed,
  // when no program holds it).
  static CString GetLogonUserName(const TitratorFamily& family);
  static CString GetLogonUserFullname(const TitratorFamily& family);

  // sysinfo.ini in the folder of InstallFolder, else beside the program.
  static CString GetSystemIniPath(const TitratorFamily& family);
  // The archive import number n is kept as n - 1.
  static void SetArchivonImportNo(const TitratorFamily& family, int number);
  static int GetArchivonImportNo(const TitratorFamily& family);
  static CString GetArchivonImportFolder(const TitratorFamily& family);
  static void SetArchivonDeleteLocalFile(const TitratorFamily& family, int value);
  static int GetArchivonDeleteLocalFile(const TitratorFamily& family);

 protected:
  // Registers the family's rights with the store and opens the System
  // Memory. The owner clears it; any other program logs on as the user it
  // names, but only when the store confirms that this user is logged on.
  void Initialize(CArchivonConnectInterface* store, int owner, const CFunctionSecurity& rights);
  // Also writes the user's name and full name into the System Memory (empty
  // texts on logoff), under its lock; 0 when it cannot be written.
  int SetLoginUserName(const char* name) override;

  CAutoLockedMemoryMappedFile m_SystemMemory;

 private:
  // A locked view of the whole record; null when there is none.
  void* MapSystemMemory(DWORD access);
  void LogonAsSharedUser(CArchivonConnectInterface* store);

  const TitratorFamily& m_family;
  bool m_bMemoryOpen = false;
};

// The family system setting as the family libraries export it: the
// operations of both families, each over the family's names. Derived (the
// family's class, a friend of this one) gives its family (kFamily), its title
// endings (AnalysisTitleEnding, TitrationTitleEnding) and its enumeration
// step (TitleProc); Rights is the family's function-rights list. What one
// family has and the other lacks stays in the family's class.
template <class Derived, class Rights>
class FamilySystemSettingOf : public FamilySystemSetting {
 public:
  // owner nonzero: the program that owns the System Memory, which clears
  // it. Any other program logs on as the user the System Memory names when
  // the store confirms that user's logon. The store stays the caller's and
  // must outlive the object.
  FamilySystemSettingOf(CArchivonConnectInterface* store, int owner) : FamilySystemSetting(Derived::kFamily, store) {
    Initialize(store, owner);
  }

  // 1 when written; 0 for a COM index outside 0 to 10 or no System Memory.
  int SetLauncherHwnd(HWND hwnd) { return SetProgramHwnd(FamilyProgram::Launcher, 0, hwnd); }
  int SetTitrHwnd(int comIndex, HWND hwnd) { return SetProgramHwnd(FamilyProgram::Titration, comIndex, hwnd); }
  int SetAnalyzeHwnd(HWND hwnd) { return SetProgramHwnd(FamilyProgram::ResultList, 0, hwnd); }

  // 1 while the program's mutex exists.
  static int IsRunningLauncher() { return IsRunning(Derived::kFamily, FamilyProgram::Launcher); }
  static int IsRunningTitr(int comIndex) { return IsRunning(Derived::kFamily, FamilyProgram::Titration, comIndex); }
  static int IsRunningAnalyze() { return IsRunning(Derived::kFamily, FamilyProgram::ResultList); }
  static int IsRunningRsoutPC() { return IsRunning(Derived::kFamily, FamilyProgram::RsoutPC); }
  static int IsRunningRsoutBalance() { return IsRunning(Derived::kFamily, FamilyProgram::RsoutBalance); }
  static int IsRunningRsoutBarcode() { return IsRunning(Derived::kFamily, FamilyProgram::RsoutBarcode); }

  // Null while the program does not run.
  static HWND GetLauncherHwnd() { return GetHwnd(Derived::kFamily, FamilyProgram::Launcher); }
  static HWND GetTitrHwnd(int comIndex) { return GetHwnd(Derived::kFamily, FamilyProgram::Titration, comIndex); }
  static HWND GetAnalyzeHwnd() { return GetHwnd(Derived::kFamily, FamilyProgram::ResultList); }
  static HWND GetRsoutPCHwnd() { return GetHwnd(Derived::kFamily, FamilyProgram::RsoutPC); }
  static HWND GetRsoutBalanceHwnd() { return GetHwnd(Derived::kFamily, FamilyProgram::RsoutBalance); }

  // 1 when written; 0 when the RSOUT program does not run or nothing could
  // be written.
  static int SetRsoutPCHwnd(HWND hwnd) { return SetRsoutHwnd(Derived::kFamily, FamilyProgram::RsoutPC, hwnd); }
  static int SetRsoutBalanceHwnd(HWND hwnd) {
    return SetRsoutHwnd(Derived::kFamily, FamilyProgram::RsoutBalance, hwnd);
  }
  static int SetRsoutBarcodeHwnd(HWND hwnd) {
    return SetRsoutHwnd(Derived::kFamily, FamilyProgram::RsoutBarcode, hwnd);
  }

  // 0 when the program has no handle or the message cannot be delivered.
  static int PostMessageToLauncher(UINT message, std::uintptr_t wParam, std::intptr_t lParam) {
    return PostToProgram(Derived::kFamily, FamilyProgram::Launcher, 0, message, wParam, lParam);
  }
  static int PostMessageToTitr(int comIndex, UINT message, std::uintptr_t wParam, std::intptr_t lParam) {
    return PostToProgram(Derived::kFamily, FamilyProgram::Titration, comIndex, message, wParam, lParam);
  }
  static int PostMessageToAnalyze(UINT message, std::uintptr_t wParam, std::intptr_t lParam) {
    return PostToProgram(Derived::kFamily, FamilyProgram::ResultList, 0, message, wParam, lParam);
  }
  static int PostMessageToRsoutPC(UINT message, std::uintptr_t wParam, std::intptr_t lParam) {
    return PostToProgram(Derived::kFamily, FamilyProgram::RsoutPC, 0, message, wParam, lParam);
  }
  static int PostMessageToRsoutBalance(UINT message, std::uintptr_t wParam, std::intptr_t lParam) {
    return PostToProgram(Derived::kFamily, FamilyProgram::RsoutBalance, 0, message, wParam, lParam);
  }
  // The answer; 0 without a handle, or when no answer came within
  // kSendTimeoutMs.
  static std::intptr_t SendMessageToTitr(int comIndex, UINT message, std::uintptr_t wParam, std::intptr_t lParam) {
    return SendToProgram(Derived::kFamily, FamilyProgram::Titration, comIndex, message, wParam, lParam);
  }

  // Every window whose title ends with the family's analysis (or titration)
  // title ending gets the message; 1.
  static int PostMessageToAllTitrResult(UINT message, std::uintptr_t wParam, std::intptr_t lParam) {
    return PostToTitles(Derived::kFamily.analysisTitleEnding(), message, wParam, lParam, &Derived::TitleStep);
  }
  static int PostMessageToAllTitr(UINT message, std::uintptr_t wParam, std::intptr_t lParam) {
    return PostToTitles(Derived::kFamily.titrationTitleEnding(), message, wParam, lParam, &Derived::TitleStep);
  }
  static int IsRunningTitrResult() { return IsTitleShown(Derived::kFamily.analysisTitleEnding(), &Derived::TitleStep); }

  static CString GetLogonUserName() { return FamilySystemSetting::GetLogonUserName(Derived::kFamily); }
  static CString GetLogonUserFullname() { return FamilySystemSetting::GetLogonUserFullname(Derived::kFamily); }

  static CString GetSystemIniPath() { return FamilySystemSetting::GetSystemIniPath(Derived::kFamily); }
  static void SetArchivonImportNo(int number) { FamilySystemSetting::SetArchivonImportNo(Derived::kFamily, number); }
  static int GetArchivonImportNo() { return FamilySystemSetting::GetArchivonImportNo(Derived::kFamily); }
  static CString GetArchivonImportFolder() { return FamilySystemSetting::GetArchivonImportFolder(Derived::kFamily); }
  static void SetArchivonDeleteLocalFile(int value) {
    FamilySystemSetting::SetArchivonDeleteLocalFile(Derived::kFamily, value);
  }
  static int GetArchivonDeleteLocalFile() { return FamilySystemSetting::GetArchivonDeleteLocalFile(Derived::kFamily); }

 protected:
  void Initialize(CArchivonConnectInterface* store, int owner) {
    FamilySystemSetting::Initialize(store, owner, m_FunctionSecurity);
  }

  Rights m_FunctionSecurity;
};

}  // namespace orv
