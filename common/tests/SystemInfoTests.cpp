#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "AtomicFile.h"
#include "CodePage.h"
#include "MessageBox.h"
#include "PrivateProfile.h"
#include "TestSupport.h"
#include "SystemInfo.h"

namespace {

class SystemInfoTest : public ::testing::Test {
 protected:
  void TearDown() override {
    orv::ResetOsVersion();
    orv::ResetLocaleSettings();
    orv::SetScreenQuery(nullptr);
  }
};

TEST_F(SystemInfoTest, ReportsTheNTFamily) {
  EXPECT_TRUE(CSystemInfo::IsWinNT());
  EXPECT_TRUE(CSystemInfo::IsWin2000());
  EXPECT_TRUE(CSystemInfo::IsEqualWinXP());
  EXPECT_FALSE(CSystemInfo::IsEqualWin2000());
  EXPECT_FALSE(CSystemInfo::IsWin98());
  EXPECT_TRUE(CSystemInfo::IsMultiMonitorOS());
}

TEST_F(SystemInfoTest, VersionTestsOfEveryFamily) {
  constexpr DWORD k95 = orv::VER_PLATFORM_WIN32_WINDOWS, kNT = orv::VER_PLATFORM_WIN32_NT;
  // NT, 2000+, 98+, =95, =98, =Me, =NT4, =2000, =XP, multi-monitor
  const struct {
    orv::OsVersion version;
    const char* expected;
  } cases[] = {{{k95, 4, 0}, "0001000000"},  {{k95, 4, 10}, "0010100001"},
               {{k95, 4, 90}, "0010010001"}, {{kNT, 4, 0}, "1000001000"},
               {{kNT, 5, 0}, "1100000101"},  {{kNT, 5, 1}, "1100000011"},
               {{kNT, 6, 1}, "1100000001"}};
  for (const auto& c : cases) {
    orv::SetOsVersion(c.version);
    std::string answers;
    for (BOOL b : {CSystemInfo::IsWinNT(), CSystemInfo::IsWin2000(), CSystemInfo::IsWin98(),
                   CSystemInfo::IsEqualWin95(), CSystemInfo::IsEqualWin98(),
                   CSystemInfo::IsEqualWinMe(), CSystemInfo::IsEqualWinNT4(),
                   CSystemInfo::IsEqualWin2000(), CSystemInfo::IsEqualWinXP(),
                   CSystemInfo::IsMultiMonitorOS()})
      answers += b ? '1' : '0';
    EXPECT_EQ(answers, c.expected) << c.version.platformId << " " << c.version.major << "."
                                   << c.version.minor;
  }
  // The 95 family knew no administrators.
  orv::SetOsVersion({k95, 4, 10});
  EXPECT_TRUE(CSystemInfo::IsAdmin());
  orv::ResetOsVersion();
  EXPECT_EQ(CSystemInfo::IsAdmin(), ::geteuid() == 0 ? TRUE : FALSE);
}

TEST_F(SystemInfoTest, ParsesProxyLists) {
  const struct {
    const char* list;
    BOOL answer;
    const char* server;
    int port;
  } cases[] = {{"proxy.lab:8080", TRUE, "proxy.lab", 8080},
               {"http=web.lab:80;ftp=files.lab:21", TRUE, "web.lab", 80},
               {"ftp=files.lab:21;HTTP=web.lab:80", TRUE, "web.lab", 80},
               {"ftp=files.lab:21 gopher=old.lab:70", FALSE, "", -1},
               {"http://proxy.lab:8080", TRUE, "proxy.lab", 8080},
               {"proxy.lab", FALSE, "proxy.lab", -1},
               {"http=http://web.lab:3128;", TRUE, "web.lab", 3128},
               {"", FALSE, "", -1}};
  for (const auto& c : cases) {
    CString server = "stale";
    int port = -1;
    EXPECT_EQ(orv::ParseProxyList(c.list, &server, &port), c.answer) << c.list;
    EXPECT_EQ(server, c.server) << c.list;
    EXPECT_EQ(port, c.port) << c.list;
  }
  CString server;
  int port = 0;
  EXPECT_FALSE(CSystemInfo::GetIEProxyServer(&server, &port));
  EXPECT_FALSE(CSystemInfo::GetIEProxyServer(nullptr, &port));
}

TEST_F(SystemInfoTest, BrowserAndProgramFolderComeFromTheRegistry) {
  orv::test::TempFolder dir;
  orv::test::ScopedEnv env;
  env.Set("ORV_REGISTRY_DIR", dir.Path());
  EXPECT_EQ(CSystemInfo::GetIEVersion(), "");
  EXPECT_EQ(CSystemInfo::GetIEMajorVerion(), 0);
  EXPECT_EQ(CSystemInfo::GetProgramFilesDirectory(), "");
  CPrivateProfile("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Internet Explorer", 1)
      .Set(nullptr, "Version", "6.0.2800.1106");
  CPrivateProfile("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion", 1)
      .Set(nullptr, "ProgramFilesDir", "/opt");
  EXPECT_EQ(CSystemInfo::GetIEVersion(), "6.0.2800.1106");
  EXPECT_EQ(CSystemInfo::GetIEMajorVerion(), 6);
  EXPECT_EQ(CSystemInfo::GetProgramFilesDirectory(), "/opt");

  for (const auto& [text, major] : std::initializer_list<std::pair<const char*, int>>{
           {"5.50.4134.0", 5}, {"", 0}, {".5", 0}, {"7", 0}, {"11.0", 11}})
    EXPECT_EQ(orv::MajorVersionOf(text), major) << text;
}

TEST_F(SystemInfoTest, ConnectionAnswersAndMessages) {
  orv::SetACP(932);
  using S = orv::ConnectionState;
  const S none{FALSE, 0}, lan{TRUE, orv::CONNECTION_LAN}, modem{TRUE, orv::CONNECTION_MODEM},
      modemProxy{TRUE, orv::CONNECTION_MODEM | orv::CONNECTION_PROXY},
      busy{FALSE, orv::CONNECTION_MODEM_BUSY};
  EXPECT_FALSE(orv::InternetConnectingFor(none));
  EXPECT_TRUE(orv::InternetConnectingFor(lan));
  EXPECT_TRUE(orv::InternetConnectingFor(busy));

  orv::ScriptedPrompt prompt;
  EXPECT_TRUE(orv::InternetDialupFor(none, TRUE));  // no connection at all
  EXPECT_TRUE(orv::InternetDialupFor(modem, TRUE));
  EXPECT_TRUE(prompt.Texts().empty());
  EXPECT_FALSE(orv::InternetDialupFor(lan, FALSE));
  EXPECT_TRUE(prompt.Texts().empty());
  EXPECT_FALSE(orv::InternetDialupFor(lan, TRUE));
  EXPECT_FALSE(orv::InternetDialupFor(modemProxy, TRUE));
  EXPECT_TRUE(orv::InternetLANFor(lan, TRUE));
  EXPECT_FALSE(orv::InternetLANFor(modem, TRUE));
  EXPECT_FALSE(orv::InternetLANFor(none, TRUE));
  const std::vector<CString> expected = {
      CString(orv::FromUtf8("Internet Explorer のプロパティでダイヤルアップの設定を行ってください[2]", 932)),
      CString(orv::FromUtf8("Internet Explorer のProxy設定を解除してください", 932)),
      CString(orv::FromUtf8("Internet Explorer のプロパティでLANの設定を行ってください[1]", 932)),
      CString(orv::FromUtf8("Internet Explorer のプロパティでLANの設定を行ってください[0]", 932))};
  EXPECT_EQ(prompt.Texts(), expected);
  for (const auto& request : prompt.Requests()) EXPECT_EQ(request.type, MB_OK);

  EXPECT_FALSE(CSystemInfo::ConnectingIE(nullptr, const_cast<char*>("Lab")));
  EXPECT_EQ(CSystemInfo::AutoConnectingIE(nullptr), orv::QueryConnectionState().connected);
  EXPECT_FALSE(CSystemInfo::RebootWindows());
}

TEST_F(SystemInfoTest, FoldersFollowTheXdgConventions) {
  orv::test::TempFolder home;
  orv::test::ScopedEnv env;
  env.Set("HOME", home.Path())
      .Set("XDG_CONFIG_HOME", nullptr)
      .Set("XDG_DATA_HOME", "relative/ignored")
      .Set("XDG_CONFIG_DIRS", nullptr)
      .Set("XDG_DATA_DIRS", "/usr/share:/usr/local/share");
  EXPECT_EQ(CSystemInfo::GetSystemDirectory(), "");
  EXPECT_EQ(CSystemInfo::GetWindowsDirectory(), "");
  EXPECT_EQ(CSystemInfo::GetStartupLocalDirectory(), (home / ".config/autostart").c_str());
  EXPECT_EQ(CSystemInfo::GetStartupCommonDirectory(), "/etc/xdg/autostart");
  EXPECT_EQ(CSystemInfo::GetProgramMenuLocalDirectory(),
            (home / ".local/share/applications").c_str());
  EXPECT_EQ(CSystemInfo::GetProgramMenuCommonDirectory(), "/usr/share/applications");
  EXPECT_EQ(CSystemInfo::GetDesktopDirectory(), (home / "Desktop").c_str());

  std::filesystem::create_directories(home / ".config");
  ASSERT_TRUE(orv::WriteFileAtomically(home / ".config/user-dirs.dirs",
                                       "# written by xdg-user-dirs-update\n"
                                       "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
                                       "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"));
  EXPECT_EQ(CSystemInfo::GetDesktopDirectory(), (home / "Schreibtisch").c_str());

  // The 95 family had no all-users folders.
  orv::SetOsVersion({orv::VER_PLATFORM_WIN32_WINDOWS, 4, 10});
  EXPECT_EQ(CSystemInfo::GetStartupCommonDirectory(), CSystemInfo::GetStartupLocalDirectory());
  EXPECT_EQ(CSystemInfo::GetProgramMenuCommonDirectory(),
            CSystemInfo::GetProgramMenuLocalDirectory());
}

TEST_F(SystemInfoTest, MonitorArea) {
  EXPECT_EQ(CSystemInfo::GetMonitorMaxArea(), CRect(0, 0, 0, 0));  // no screen known

  // A 1280-pixel monitor to the left of a 1920 x 1080 primary one.
  orv::ScreenGeometry geometry;
  geometry.virtualScreen = RECT{-1280, 0, 1920, 1080};
  geometry.primaryWidth = 1920;
  geometry.primaryHeight = 1080;
  orv::SetScreenQuery([&](orv::ScreenGeometry& g) {
    g = geometry;
    return true;
  });
  EXPECT_EQ(CSystemInfo::GetMonitorMaxArea(), CRect(-1280, 0, 3200, 1080));
  EXPECT_EQ(orv::MonitorMaxAreaFor(FALSE, geometry), CRect(0, 0, 1920, 1080));
  orv::SetOsVersion({orv::VER_PLATFORM_WIN32_NT, 4, 0});
  EXPECT_EQ(CSystemInfo::GetMonitorMaxArea(), CRect(0, 0, 1920, 1080));
}

}  // namespace
