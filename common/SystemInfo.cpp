#include "SystemInfo.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <mutex>
#include <optional>

#include "CodePage.h"
#include "MessageBox.h"
#include "NumText.h"
#include "PrivateProfile.h"
#include "XdgFolders.h"

namespace orv {
namespace {

std::mutex g_versionMutex;
std::optional<OsVersion> g_version;

// The original's messages exist in Japanese only.
void ShowMessage(const char* utf8Format, int flags) {
  CString text;
  text.Format(CString(FromUtf8(utf8Format)), flags);
  AfxMessageBox(text, MB_OK, 0);
}

}  // namespace

OsVersion GetOsVersion() {
  std::lock_guard<std::mutex> lock(g_versionMutex);
  return g_version.value_or(OsVersion{VER_PLATFORM_WIN32_NT, 5, 1});
}

void SetOsVersion(const OsVersion& version) {
  std::lock_guard<std::mutex> lock(g_versionMutex);
  g_version = version;
}

void ResetOsVersion() {
  std::lock_guard<std::mutex> lock(g_versionMutex);
  g_version.reset();
}

ConnectionState QueryConnectionState() {
  ConnectionState state{FALSE, 0};
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return state;
  for (const ifaddrs* i = list; i; i = i->ifa_next) {
    const unsigned flags = i->ifa_flags;
    if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) {
      state = ConnectionState{TRUE, CONNECTION_LAN};
      break;
    }
  }
  ::freeifaddrs(list);
  return state;
}

BOOL InternetConnectingFor(const ConnectionState& state) {
  return (state.flags & CONNECTION_MODEM_BUSY) ? TRUE : state.connected;
}

BOOL InternetDialupFor(const ConnectionState& state, BOOL show) {
  if (!state.connected) return TRUE;
  const int flags = static_cast<int>(state.flags & 0xFF);
  if (!(flags & (CONNECTION_MODEM | CONNECTION_MODEM_BUSY))) {
    if (show)
      ShowMessage("Internet Explorer のプロパティでダイヤルアップの設定を行ってください[%d]",
                  flags);
    return FALSE;
  }
  if (flags & CONNECTION_PROXY) {
    if (show) ShowMessage("Internet Explorer のProxy設定を解除してください", flags);
    return FALSE;
  }
  return TRUE;
}

BOOL InternetLANFor(const ConnectionState& state, BOOL show) {
  const int flags = static_cast<int>(state.flags & 0xFF);
  if (state.connected && !(flags & (CONNECTION_MODEM | CONNECTION_MODEM_BUSY))) return TRUE;
  if (show) ShowMessage("Internet Explorer のプロパティでLANの設定を行ってください[%d]", flags);
  return FALSE;
}

BOOL ParseProxyList(const char* list, CString* server, int* port) {
  if (!server || !port) return FALSE;
  CString rest(list);
  server->Empty();
  for (int entry = 0; !rest.IsEmpty(); ++entry) {
    rest.Replace(';', ' ');
    const int blank = rest.Find(' ');
    const CString item = blank < 0 ? rest : rest.Left(blank);
    rest = blank < 0 ? CString() : rest.Mid(blank + 1);
    if (item.Left(5).CompareNoCase("http=") == 0) {
      *server = item.Mid(5);
      break;
    }
    *server = entry == 0 ? item : CString();
  }
  if (server->IsEmpty()) return FALSE;
  if (server->Left(7).CompareNoCase("http://") == 0) *server = server->Mid(7);
  const int colon = server->Find(':');
  if (colon > 0) {
    *port = AtoI(server->Mid(colon + 1));
    *server = server->Left(colon);
    return TRUE;
  }
  return FALSE;
}

int MajorVersionOf(const char* version) {
  const CString text(version);
  return text.Find('.') > 0 ? AtoI(text) : 0;
}

CRect MonitorMaxAreaFor(BOOL multiMonitorOS, const ScreenGeometry& geometry) {
  if (multiMonitorOS) {
    const RECT& v = geometry.virtualScreen;
    return CRect(v.left, v.top, v.right - v.left, v.bottom - v.top);
  }
  return CRect(0, 0, geometry.primaryWidth, geometry.primaryHeight);
}

}  // namespace orv

namespace {

bool Is(DWORD platform, DWORD major, DWORD minor) {
  const orv::OsVersion v = orv::GetOsVersion();
  return v.platformId == platform && v.major == major && v.minor == minor;
}

bool IsFamily(DWORD platform) { return orv::GetOsVersion().platformId == platform; }

CString Below(const std::string& folder, const char* name) {
  return folder.empty() ? CString() : CString(folder + "/" + name);
}

CString MachineText(const char* key, const char* value) {
  CPrivateProfile store(CString("HKEY_LOCAL_MACHINE\\") + key, 1);
  return store.Get(nullptr, value, "");
}

}  // namespace

BOOL CSystemInfo::IsWinNT() { return IsFamily(orv::VER_PLATFORM_WIN32_NT); }

BOOL CSystemInfo::IsWin2000() { return IsWinNT() && orv::GetOsVersion().major >= 5; }

BOOL CSystemInfo::IsWin98() {
  const orv::OsVersion v = orv::GetOsVersion();
  return v.platformId == orv::VER_PLATFORM_WIN32_WINDOWS &&
         (v.major > 4 || (v.major == 4 && v.minor >= 10));
}

BOOL CSystemInfo::IsEqualWin95() { return Is(orv::VER_PLATFORM_WIN32_WINDOWS, 4, 0); }
BOOL CSystemInfo::IsEqualWin98() { return Is(orv::VER_PLATFORM_WIN32_WINDOWS, 4, 10); }
BOOL CSystemInfo::IsEqualWinMe() { return Is(orv::VER_PLATFORM_WIN32_WINDOWS, 4, 90); }
BOOL CSystemInfo::IsEqualWinNT4() { return Is(orv::VER_PLATFORM_WIN32_NT, 4, 0); }
BOOL CSystemInfo::IsEqualWin2000() { return Is(orv::VER_PLATFORM_WIN32_NT, 5, 0); }
BOOL CSystemInfo::IsEqualWinXP() { return Is(orv::VER_PLATFORM_WIN32_NT, 5, 1); }

BOOL CSystemInfo::IsMultiMonitorOS() {
  if (IsWinNT()) return IsWin2000();
  return IsEqualWin98() || IsEqualWinMe();
}

// No system or Windows folder exists on this system.
CString CSystemInfo::GetSystemDirectory() { return CString(); }
CString CSystemInfo::GetWindowsDirectory() { return CString(); }

CString CSystemInfo::GetProgramFilesDirectory() {
  return MachineText("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir");
}

CString CSystemInfo::GetProgramMenuLocalDirectory() {
  return Below(orv::XdgDataHome(), "applications");
}

CString CSystemInfo::GetProgramMenuCommonDirectory() {
  if (!IsWinNT()) return GetProgramMenuLocalDirectory();
  return Below(orv::XdgDataDir(), "applications");
}

CString CSystemInfo::GetStartupLocalDirectory() { return Below(orv::XdgConfigHome(), "autostart"); }

CString CSystemInfo::GetStartupCommonDirectory() {
  if (!IsWinNT()) return GetStartupLocalDirectory();
  return Below(orv::XdgConfigDir(), "autostart");
}

CString CSystemInfo::GetDesktopDirectory() {
  return CString(orv::XdgUserDir("DESKTOP", "Desktop"));
}

BOOL CSystemInfo::IsInternetConnectingIE() {
  return orv::InternetConnectingFor(orv::QueryConnectionState());
}

BOOL CSystemInfo::AutoConnectingIE(HWND) { return orv::QueryConnectionState().connected; }

// No dial-up connections exist to be dialled.
BOOL CSystemInfo::ConnectingIE(HWND, char*) { return FALSE; }

BOOL CSystemInfo::IsInternetDialup(BOOL show) {
  return orv::InternetDialupFor(orv::QueryConnectionState(), show);
}

BOOL CSystemInfo::IsInternetLAN(BOOL show) {
  return orv::InternetLANFor(orv::QueryConnectionState(), show);
}

CString CSystemInfo::GetIEVersion() {
  return MachineText("SOFTWARE\\Microsoft\\Internet Explorer", "Version");
}

int CSystemInfo::GetIEMajorVerion() { return orv::MajorVersionOf(GetIEVersion()); }

// No browser proxy setting exists to be queried.
BOOL CSystemInfo::GetIEProxyServer(CString*, int*) { return FALSE; }

BOOL CSystemInfo::IsAdmin() {
  if (!IsWinNT()) return TRUE;
  return ::geteuid() == 0 ? TRUE : FALSE;
}

// A laboratory program never restarts the machine.
BOOL CSystemInfo::RebootWindows() { return FALSE; }

CRect CSystemInfo::GetMonitorMaxArea() {
  orv::ScreenGeometry geometry;
  if (!orv::QueryScreen(geometry)) return CRect(0, 0, 0, 0);
  return orv::MonitorMaxAreaFor(IsMultiMonitorOS(), geometry);
}
