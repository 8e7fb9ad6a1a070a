// CSystemInfo: the suite's questions to the operating system.
//
// How they are answered here:
// - Version: the NT family, version 5.1, so every caller takes its NT branch
//   (the one with counterparts on this system). orv::SetOsVersion replaces
//   the version for the process (tests of the other families).
// - Folders: the system and Windows folders do not exist here (empty). The
//   program-files folder and the browser version are read from the emulated
//   registry as on the original system. The shell folders map to the XDG
//   folders: Programs menu = $XDG_DATA_HOME/applications (all users: the
//   first of $XDG_DATA_DIRS, /usr/local/share/applications); Startup =
//   $XDG_CONFIG_HOME/autostart (all users: /etc/xdg/autostart); Desktop =
//   XDG_DESKTOP_DIR of user-dirs.dirs, else ~/Desktop.
// - Connection: there is no dial-up or browser connection state. The machine
//   counts as connected through a LAN when a network interface other than
//   loopback is up, and as not connected otherwise; it is never on a modem or
//   behind a browser proxy. Dialling answers FALSE; automatic dialling answers
//   whether the machine is connected.
// - Proxy: no browser proxy setting exists, so GetIEProxyServer answers FALSE;
//   the parsing of a proxy list is orv::ParseProxyList.
// - Administrator: the effective user is root. Restart: not requested (FALSE).
// - Screen: from the toolkit layer (DesktopServices.h); 0,0,0,0 without one.
#pragma once

#include "DesktopServices.h"
#include "OrvString.h"
#include "OrvTypes.h"
#include "Rect.h"

class CSystemInfo {
 public:
  CSystemInfo() = default;
  CSystemInfo(const CSystemInfo&) = default;
  CSystemInfo& operator=(const CSystemInfo&) = default;
  virtual ~CSystemInfo() = default;

  static BOOL IsWinNT();
  static BOOL IsWin2000();
  static BOOL IsWin98();
  static BOOL IsEqualWin95();
  static BOOL IsEqualWin98();
  static BOOL IsEqualWinMe();
  static BOOL IsEqualWinNT4();
  static BOOL IsEqualWin2000();
  static BOOL IsEqualWinXP();
  static BOOL IsMultiMonitorOS();

  static CString GetSystemDirectory();
  static CString GetWindowsDirectory();
  static CString GetProgramFilesDirectory();
  static CString GetProgramMenuLocalDirectory();
  static CString GetProgramMenuCommonDirectory();
  static CString GetStartupLocalDirectory();
  static CString GetStartupCommonDirectory();
  static CString GetDesktopDirectory();

  static BOOL IsInternetConnectingIE();
  static BOOL AutoConnectingIE(HWND window);
  static BOOL ConnectingIE(HWND window, char* connectionName);
  // show: the original's Japanese messages on the failing paths.
  static BOOL IsInternetDialup(BOOL show);
  static BOOL IsInternetLAN(BOOL show);
  static CString GetIEVersion();
  static int GetIEMajorVerion();
  static BOOL GetIEProxyServer(CString* server, int* port);

  static BOOL IsAdmin();
  static BOOL RebootWindows();
  static CRect GetMonitorMaxArea();
};

namespace orv {

constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;  // the Windows 95 family
constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

struct OsVersion {
  DWORD platformId;
  DWORD major;
  DWORD minor;
};
OsVersion GetOsVersion();
void SetOsVersion(const OsVersion& version);
void ResetOsVersion();

// Flags of the connected state.
constexpr DWORD CONNECTION_MODEM = 0x01;
constexpr DWORD CONNECTION_LAN = 0x02;
constexpr DWORD CONNECTION_PROXY = 0x04;
constexpr DWORD CONNECTION_MODEM_BUSY = 0x08;

struct ConnectionState {
  BOOL connected;  // the answer of the connected-state query
  DWORD flags;
};
ConnectionState QueryConnectionState();
// The answers of IsInternetConnectingIE, IsInternetDialup and IsInternetLAN
// for a given state.
BOOL InternetConnectingFor(const ConnectionState& state);
BOOL InternetDialupFor(const ConnectionState& state, BOOL show);
BOOL InternetLANFor(const ConnectionState& state, BOOL show);

// The http proxy of a browser proxy list ("host:port", or entries such as
// "http=host:port;ftp=host:port"): TRUE with host and port; FALSE when no
// http proxy with a port is named (server may then hold a host without port).
BOOL ParseProxyList(const char* list, CString* server, int* port);
// The major version of a version text ("6.0.2800.1106" gives 6); 0 without
// a '.' behind the first character.
int MajorVersionOf(const char* version);
// The rectangle of GetMonitorMaxArea for a screen geometry.
CRect MonitorMaxAreaFor(BOOL multiMonitorOS, const ScreenGeometry& geometry);

}  // namespace orv
