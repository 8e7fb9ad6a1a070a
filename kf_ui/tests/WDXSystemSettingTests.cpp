// The KF family's system setting over its own names: record, mutexes,
// install key and title endings. The logic it shares with the PT family is
// tested there; these tests pin what makes the KF programs a family of
// their own.
#include "WDXSystemSetting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CheckRepeatExec.h"
#include "CodePage.h"
#include "MessageWindow.h"
#include "PrivateProfile.h"
#include "ProcessTestSupport.h"
#include "SharedMemory.h"
#include "TestSupport.h"
#include "TestUserStore.h"

namespace {

constexpr const char* kSystemMemory = "Orvane CO.,LTD. Corla6 KF System Memory";

// The KF programs neither read the Barcode program's handle nor post to it,
// nor exchange RSOUT records.
template <class T>
concept ReachesTheBarcodeProgram = requires { T::GetRsoutBarcodeHwnd(); } ||
                                   requires { T::PostMessageToRsoutBarcode(0u, 0, 0); } ||
                                   requires { T::MemMapFileReadData(3, nullptr); };
static_assert(!ReachesTheBarcodeProgram<CWDXSystemSetting>);

HWND Hwnd(DWORD handle) { return orv::MessageWindowHwnd(handle); }

class WDXSystemSettingTest : public ::testing::Test {
 protected:
  void SetUp() override { env_.Set("ORV_REGISTRY_DIR", dir_ / "registry"); }

  orv::test::ScopedRuntimeDir runtime_;
  orv::test::TempFolder dir_;
  orv::test::ScopedEnv env_;
};

// The logged-on user goes into the KF record, which the PT programs never
// see, and the store learns the KF functions.
TEST_F(WDXSystemSettingTest, TheLogonIsSharedThroughTheKfRecord) {
  orv::TestUserStore store(dir_ / "users.txt");
  store.SetHashIterations(1000);
  ASSERT_EQ(store.Connect(), 1);
  CUserInfo user;
  user.SetUsername("sato");
  user.SetUserFullname("Sato Hana");
  user.SetPassword("alpha");
  store.AddUserInfo(user);
  CWDXSystemSetting owner(&store, 1);
  ASSERT_TRUE(owner.LogonWithoutDialog("sato", "alpha"));
  orv::SharedMemory kf, pt;
  ASSERT_TRUE(kf.Open(kSystemMemory));
  EXPECT_FALSE(pt.Open("Orvane CO.,LTD. Corla6 PT System Memory"));
  orv::SharedMemory::View view = kf.Map(0, false);
  ASSERT_NE(view.data, nullptr);
  EXPECT_STREQ(static_cast<const char*>(view.data) + 64, "sato");
  EXPECT_STREQ(static_cast<const char*>(view.data) + 114, "Sato Hana");
  orv::SharedMemory::Unmap(view);
  EXPECT_EQ(CWDXSystemSetting::GetLogonUserFullname(), "Sato Hana");
  // 10304 is a KF function, 10305 only a PT one.
  EXPECT_EQ(owner.GetLogonUserSecurityLevel(10304), 0);
  EXPECT_EQ(owner.GetLogonUserSecurityLevel(10305), -1);
  owner.Logoff();
  EXPECT_EQ(CWDXSystemSetting::GetLogonUserName(), "");
}

TEST_F(WDXSystemSettingTest, ProgramsAreKnownByTheKfMutexes) {
  CWDXSystemSetting setting(nullptr, 1);
  EXPECT_EQ(setting.SetTitrHwnd(3, Hwnd(0xC0000003)), 1);
  EXPECT_EQ(setting.SetAnalyzeHwnd(Hwnd(0xC0000004)), 1);
  CCheckRepeatExec pt;
  ASSERT_FALSE(pt.CheckRepeatExecute("Orvane CO.,LTD. Corla6 PT Titration(Com:3) Program"));
  EXPECT_EQ(CWDXSystemSetting::IsRunningTitr(3), 0);
  EXPECT_EQ(CWDXSystemSetting::GetTitrHwnd(3), nullptr);

  CCheckRepeatExec titration, list, barcode;
  ASSERT_FALSE(titration.CheckRepeatExecute("Orvane CO.,LTD. Corla6 KF Titration(Com:3) Program"));
  ASSERT_FALSE(list.CheckRepeatExecute("Orvane CO.,LTD. Corla6 KF Result List Program"));
  EXPECT_EQ(CWDXSystemSetting::IsRunningTitr(3), 1);
  EXPECT_EQ(CWDXSystemSetting::GetTitrHwnd(3), Hwnd(0xC0000003));
  EXPECT_EQ(CWDXSystemSetting::GetAnalyzeHwnd(), Hwnd(0xC0000004));
  EXPECT_EQ(CWDXSystemSetting::IsRunningLauncher(), 0);

  // The Barcode program's handle can still be stored while it runs.
  EXPECT_EQ(CWDXSystemSetting::SetRsoutBarcodeHwnd(Hwnd(0xC0000060)), 0);
  ASSERT_FALSE(barcode.CheckRepeatExecute("Orvane CO.,LTD. Corla6 KF RSOUT(Mode:Barcode) Program"));
  EXPECT_EQ(CWDXSystemSetting::IsRunningRsoutBarcode(), 1);
  EXPECT_EQ(CWDXSystemSetting::SetRsoutBarcodeHwnd(Hwnd(0xC0000060)), 1);
}

// The endings are the KF library's texts in either language, whatever
// program calls (this test program has no table of its own: an ending read
// from the caller would be empty and match every window).
TEST_F(WDXSystemSettingTest, BroadcastsLookForTheKfTitleEndings) {
  struct Language {
    orv::UILanguage language;
    std::vector<std::string> titles;  // UTF-8
    std::vector<bool> analysis, titration;
  };
  const Language languages[] = {
      {orv::UILanguage::English,
       {"Water.tdv - Analysis program", "HV-83 Titration", "PT-83 Titration program", "Analysis programs"},
       {true, false, false, false},
       {false, true, false, false}},
      {orv::UILanguage::Japanese,
       {"水分.tdv - 解析プログラム", "HV-83 滴定プログラム", "HV-83 Titration", "Analysis program"},
       {true, false, false, false},
       {false, true, false, false}},
  };
  for (const Language& l : languages) {
    SCOPED_TRACE(l.titles[0]);
    orv::SetUILanguage(l.language);
    std::vector<orv::MessageWindow> windows(l.titles.size());
    for (std::size_t i = 0; i < windows.size(); ++i) ASSERT_TRUE(windows[i].Create(orv::FromUtf8(l.titles[i]).c_str()));
    auto received = [&] {
      std::vector<bool> got;
      for (orv::MessageWindow& window : windows) {
        orv::MessageWindow::Received message;
        got.push_back(window.Receive(message, 0) && message.message.message == 0x9100);
      }
      return got;
    };
    EXPECT_EQ(CWDXSystemSetting::IsRunningTitrResult(), 1);
    EXPECT_EQ(CWDXSystemSetting::PostMessageToAllTitrResult(0x9100, 0, 0), 1);
    EXPECT_EQ(received(), l.analysis);
    EXPECT_EQ(CWDXSystemSetting::PostMessageToAllTitr(0x9100, 0, 0), 1);
    EXPECT_EQ(received(), l.titration);
    windows[0].Close();
    EXPECT_EQ(CWDXSystemSetting::IsRunningTitrResult(), 0);
    orv::ResetLocaleSettings();
  }
}

TEST_F(WDXSystemSettingTest, SysinfoIniLiesInTheKfInstallFolder) {
  CPrivateProfile pt("HKEY_LOCAL_MACHINE\\Software\\Orvane\\PTX Part11", 1);
  ASSERT_EQ(pt.Set(nullptr, "InstallFolder", "/elsewhere"), 1);
  EXPECT_EQ(CWDXSystemSetting::GetSystemIniPath(), CString(ORV_TEST_BINARY_DIR "/sysinfo.ini"));
  CPrivateProfile kf("HKEY_LOCAL_MACHINE\\Software\\Orvane\\WDX Part11", 1);
  ASSERT_EQ(kf.Set(nullptr, "InstallFolder", dir_.Path().c_str()), 1);
  const std::string ini = dir_ / "sysinfo.ini";
  EXPECT_EQ(CWDXSystemSetting::GetSystemIniPath(), ini.c_str());
  CWDXSystemSetting::SetArchivonImportNo(3);
  EXPECT_EQ(CPrivateProfile(ini.c_str(), 0).Get("PublicArchivon", "Import", -1), 2);
}

}  // namespace
