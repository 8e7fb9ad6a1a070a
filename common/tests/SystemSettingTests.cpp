#include "SystemSetting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ModuleState.h"
#include "ORVLIB10.h"
#include "PrivateProfile.h"
#include "TestSupport.h"

namespace {

using ::testing::_;
using ::testing::Invoke;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::StrEq;

class MockStore : public CArchivonConnectInterface {
 public:
  MOCK_METHOD(int, Connect, (), (override));
  MOCK_METHOD(int, IsConnect, (), (override));
  MOCK_METHOD(int, LogonDialog, (), (override));
  MOCK_METHOD(int, Logon, (const char*, const char*), (override));
  MOCK_METHOD(int, GetLogonUserInfo, (CUserInfo*), (override));
  MOCK_METHOD(CString, GetLogonUserName, (), (override));
  MOCK_METHOD(int, IsAutoLogon, (), (override));
  MOCK_METHOD(int, SetAutoLogon, (int), (override));
  MOCK_METHOD(CString, GetAutoLogonUserName, (), (override));
  MOCK_METHOD(CString, GetAutoLogonPassword, (), (override));
  MOCK_METHOD(int, SetAutoLogonUser, (const char*), (override));
  MOCK_METHOD(int, GetUserInfo, (const char*, CUserInfo*), (override));
  MOCK_METHOD(int, ReloadUserList, (), (override));
  MOCK_METHOD(int, GetUserCount, (), (override));
  MOCK_METHOD(CString, GetUserName, (int), (override));
  MOCK_METHOD(int, SaveFunctionSecurity, (const CUserInfo&), (override));
  MOCK_METHOD(int, AddUserInfo, (const CUserInfo&), (override));
  MOCK_METHOD(int, DeleteUserInfo, (const char*), (override));
  MOCK_METHOD(int, RegisterFunctionSecurity, (const CFunctionSecurity&), (override));
};

// The store's record of a user with one open and one closed function.
int FillUser(CUserInfo* user, const char* name, int manager) {
  user->SetUserID(7);
  user->SetUsername(name);
  CFunctionSecurity rights;
  rights.AddFunctionInfo(CFunctionInfo(10, "Open", 1));
  rights.AddFunctionInfo(CFunctionInfo(20, "Closed", 0));
  rights.SetManagerParameter(manager);
  user->SetSecurity(rights);
  return 1;
}

// Records what the base does and what a family's override sees.
class RecordingSetting : public CSystemSetting {
 public:
  using CSystemSetting::CSystemSetting;
  int SetLoginUserName(const char* name) override {
    names.push_back(name ? name : "(null)");
    return CSystemSetting::SetLoginUserName(name);
  }
  std::vector<std::string> names;
};

TEST(SystemSetting, WithoutAStoreEveryQueryFails) {
  CSystemSetting setting(nullptr);
  CUserInfo user;
  EXPECT_EQ(setting.GetConnectInterface(), nullptr);
  EXPECT_FALSE(setting.LogonWithDialog());
  EXPECT_FALSE(setting.LogonWithoutDialog("a", "b"));
  EXPECT_FALSE(setting.IsLogon());
  EXPECT_EQ(setting.GetLogonUserSecurityLevel(1), -1);
  EXPECT_EQ(setting.GetUserCount(), -1);
  EXPECT_EQ(setting.GetUserInfo("a", &user), FALSE);
  EXPECT_EQ(setting.ReloadUserList(), FALSE);
  EXPECT_EQ(setting.GetUserName(0), "");
  EXPECT_EQ(setting.SaveFunctionSecurity(user), FALSE);
  EXPECT_EQ(setting.AddUserInfo(user), FALSE);
  EXPECT_EQ(setting.DeleteUserInfo("a"), FALSE);
  EXPECT_EQ(setting.IsAutoLogon(), FALSE);
  EXPECT_EQ(setting.SetAutoLogon(1), FALSE);
  EXPECT_EQ(setting.SetAutoLogonUser("a"), FALSE);
  EXPECT_EQ(setting.GetAutoLogonUserName(), "");
  EXPECT_EQ(setting.GetAutoLogonPassword(), "");
  setting.Logoff();
  EXPECT_FALSE(setting.IsLogon());
}

TEST(SystemSetting, LogonConnectsOnlyWhenNotConnected) {
  for (int connected : {0, 1}) {
    SCOPED_TRACE(connected);
    NiceMock<MockStore> store;
    EXPECT_CALL(store, IsConnect()).WillOnce(Return(connected));
    EXPECT_CALL(store, Connect()).Times(connected ? 0 : 1);
    EXPECT_CALL(store, Logon(StrEq("sato"), StrEq("pw"))).WillOnce(Return(1));
    CSystemSetting setting(&store);
    EXPECT_TRUE(setting.LogonWithoutDialog("sato", "pw"));
  }
}

TEST(SystemSetting, RightsComeFromTheStoreAndAnswerMinusOneWhenLoggedOff) {
  NiceMock<MockStore> store;
  ON_CALL(store, IsConnect()).WillByDefault(Return(1));
  ON_CALL(store, Logon(StrEq("sato"), StrEq("pw"))).WillByDefault(Return(1));
  ON_CALL(store, GetLogonUserInfo(_)).WillByDefault(Invoke([](CUserInfo* u) { return FillUser(u, "sato", 0); }));
  CSystemSetting setting(&store);
  EXPECT_EQ(setting.GetLogonUserSecurityLevel(10), -1);
  EXPECT_EQ(setting.GetLogonUserManagerFlag(), -1);
  EXPECT_EQ(setting.GetLogonUserMakerFlag(), -1);

  ASSERT_TRUE(setting.LogonWithoutDialog("sato", "pw"));
  EXPECT_TRUE(setting.IsLogon());
  EXPECT_EQ(setting.GetLogonUserSecurityLevel(10), 1);
  EXPECT_EQ(setting.GetLogonUserSecurityLevel(20), 0);
  EXPECT_EQ(setting.GetLogonUserSecurityLevel(99), -1);
  EXPECT_EQ(setting.GetLogonUserManagerFlag(), 0);
  EXPECT_EQ(setting.GetLogonUserMakerFlag(), 0);

  // Copies share the store and carry the logon.
  const CSystemSetting copy(setting);
  EXPECT_EQ(copy.GetConnectInterface(), &store);
  EXPECT_EQ(copy.GetLogonUserSecurityLevel(10), 1);

  setting.Logoff();
  EXPECT_FALSE(setting.IsLogon());
  EXPECT_EQ(setting.GetLogonUserSecurityLevel(10), -1);
}

TEST(SystemSetting, AFailedLogonEndsTheEarlierOne) {
  NiceMock<MockStore> store;
  ON_CALL(store, IsConnect()).WillByDefault(Return(1));
  ON_CALL(store, Logon(StrEq("sato"), StrEq("pw"))).WillByDefault(Return(1));
  ON_CALL(store, GetLogonUserInfo(_)).WillByDefault(Invoke([](CUserInfo* u) { return FillUser(u, "sato", 1); }));
  RecordingSetting setting(&store);
  ASSERT_TRUE(setting.LogonWithoutDialog("sato", "pw"));
  EXPECT_EQ(setting.GetLogonUserManagerFlag(), 1);

  EXPECT_FALSE(setting.LogonWithoutDialog("sato", "wrong"));
  EXPECT_FALSE(setting.IsLogon());
  EXPECT_EQ(setting.GetLogonUserManagerFlag(), -1);
  EXPECT_THAT(setting.names, ::testing::ElementsAre("sato", "(null)"));
}

TEST(SystemSetting, TheDialogLogonTakesTheNameTheStoreReports) {
  NiceMock<MockStore> store;
  ON_CALL(store, IsConnect()).WillByDefault(Return(1));
  EXPECT_CALL(store, LogonDialog()).WillOnce(Return(1)).WillOnce(Return(0));
  ON_CALL(store, GetLogonUserName()).WillByDefault(Return(CString("ito")));
  RecordingSetting setting(&store);
  EXPECT_TRUE(setting.LogonWithDialog());
  EXPECT_TRUE(setting.IsLogon());
  EXPECT_FALSE(setting.LogonWithDialog());
  EXPECT_FALSE(setting.IsLogon());
  EXPECT_THAT(setting.names, ::testing::ElementsAre("ito", "(null)"));
}

TEST(SystemSetting, AStoreThatFillsNothingLeavesNoEarlierRights) {
  NiceMock<MockStore> store;
  ON_CALL(store, IsConnect()).WillByDefault(Return(1));
  ON_CALL(store, Logon(_, _)).WillByDefault(Return(1));
  EXPECT_CALL(store, GetLogonUserInfo(_))
      .WillOnce(Invoke([](CUserInfo* u) { return FillUser(u, "boss", 1); }))
      .WillOnce(Return(0));
  CSystemSetting setting(&store);
  ASSERT_TRUE(setting.LogonWithoutDialog("boss", "pw"));
  EXPECT_EQ(setting.GetLogonUserSecurityLevel(20), 1);
  ASSERT_TRUE(setting.LogonWithoutDialog("guest", "pw"));
  EXPECT_EQ(setting.GetLogonUserSecurityLevel(20), -1);
  EXPECT_EQ(setting.GetLogonUserManagerFlag(), 0);
}

TEST(SystemSetting, TheStoreIsAskedUnderTheLibrarysModuleState) {
  NiceMock<MockStore> store;
  std::string during;
  ON_CALL(store, IsConnect()).WillByDefault(Return(1));
  ON_CALL(store, LogonDialog()).WillByDefault(Invoke([&] {
    during = orv::CurrentModuleState().Name();
    return 0;
  }));
  CSystemSetting setting(&store);
  setting.LogonWithDialog();
  EXPECT_EQ(during, orv::OrvLib10ModuleState().Name());
  EXPECT_NE(std::string(orv::CurrentModuleState().Name()), during);
}

TEST(SystemSetting, QueriesPassTheStoresAnswers) {
  NiceMock<MockStore> store;
  EXPECT_CALL(store, GetUserCount()).WillOnce(Return(3));
  EXPECT_CALL(store, GetUserName(2)).WillOnce(Return(CString("abe")));
  EXPECT_CALL(store, GetAutoLogonUserName()).WillOnce(Return(CString("abe")));
  EXPECT_CALL(store, DeleteUserInfo(StrEq("abe"))).WillOnce(Return(1));
  CSystemSetting setting(&store);
  EXPECT_EQ(setting.GetUserCount(), 3);
  EXPECT_EQ(setting.GetUserName(2), "abe");
  EXPECT_EQ(setting.GetAutoLogonUserName(), "abe");
  EXPECT_EQ(setting.DeleteUserInfo("abe"), 1);
}

class SystemIniPathTest : public ::testing::Test {
 protected:
  void SetUp() override { env_.Set("ORV_REGISTRY_DIR", dir_ / "registry"); }
  orv::test::TempFolder dir_;
  orv::test::ScopedEnv env_;
};

TEST_F(SystemIniPathTest, TheRecordedFolderElseTheProgramsOwn) {
  EXPECT_EQ(CSystemSetting::GetORVSystemIniPath(), CString(ORV_TEST_BINARY_DIR "/sysinfo.ini"));

  CPrivateProfile common("HKEY_LOCAL_MACHINE\\Software\\Orvane\\Common", 1);
  ASSERT_EQ(common.Set(nullptr, "SystemFolder", "/opt/orvane/sys/"), 1);
  EXPECT_EQ(CSystemSetting::GetORVSystemIniPath(), "/opt/orvane/sys/sysinfo.ini");
  ASSERT_EQ(common.Set(nullptr, "SystemFolder", "/opt/orvane/sys"), 1);
  EXPECT_EQ(CSystemSetting::GetORVSystemIniPath(), "/opt/orvane/sys/sysinfo.ini");
}

}  // namespace
