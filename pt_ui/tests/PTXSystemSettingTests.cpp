#include "PTXSystemSetting.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CheckRepeatExec.h"
#include "CodePage.h"
#include "MessageWindow.h"
#include "PrivateProfile.h"
#include "ProcessTestSupport.h"
#include "PtUiTestSupport.h"
#include "SharedMemory.h"
#include "TestSupport.h"
#include "TestUserStore.h"

namespace {

using orv::test::ForkChild;
using orv::test::PipeSignal;
using orv::test::WaitChild;

constexpr const char* kSystemMemory = "Orvane CO.,LTD. Corla6 PT System Memory";

// A store that counts logons: a program that takes over the shared user
// must not log on with a password it fetched.
class CountingStore : public orv::TestUserStore {
 public:
  using TestUserStore::TestUserStore;
  int Logon(const char* name, const char* password) override {
    ++logons;
    return TestUserStore::Logon(name, password);
  }
  int logons = 0;
};

// The protected logon-name step, reachable for the tests.
class OpenSetting : public CPTXSystemSetting {
 public:
  using CPTXSystemSetting::CPTXSystemSetting;
  using CPTXSystemSetting::SetLoginUserName;
};

// The System Memory as another program sees it, held open while it lives.
class Peer {
 public:
  explicit Peer(const char* name = kSystemMemory, std::size_t size = 164) {
    open_ = memory_.Create(name, size);
    view_ = memory_.Map(0, true);
  }
  ~Peer() { orv::SharedMemory::Unmap(view_); }
  bool Ok() const { return open_ && view_.data != nullptr; }
  unsigned char* Bytes() const { return static_cast<unsigned char*>(view_.data); }
  DWORD Handle(std::size_t offset) const {
    DWORD value;
    std::memcpy(&value, Bytes() + offset, sizeof value);
    return value;
  }
  std::string Text(std::size_t offset) const { return std::string(reinterpret_cast<const char*>(Bytes() + offset)); }
  bool Zero(std::size_t from, std::size_t to) const {
    for (std::size_t i = from; i < to; ++i)
      if (Bytes()[i] != 0) return false;
    return true;
  }

 private:
  orv::SharedMemory memory_;
  orv::SharedMemory::View view_;
  bool open_ = false;
};

HWND Hwnd(DWORD handle) { return orv::MessageWindowHwnd(handle); }

void AddUser(orv::TestUserStore& store, const char* name, const char* fullName, int manager) {
  CUserInfo user;
  user.SetUsername(name);
  user.SetUserFullname(fullName);
  user.SetPassword("alpha");
  user.SetManagerFlag(manager);
  store.AddUserInfo(user);
}

class PTXSystemSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env_.Set("ORV_REGISTRY_DIR", dir_ / "registry");
    orv::TestUserStore store(StorePath());
    store.SetHashIterations(1000);
    ASSERT_EQ(store.Connect(), 1);
    AddUser(store, "sato", "Sato Hana", 0);
    AddUser(store, "boss", "Boss Ueda", 1);
    AddUser(store, "mallory", "Mallory", 1);
    ASSERT_EQ(store.GetUserCount(), 3);
  }
  std::string StorePath() const { return dir_ / "users.txt"; }

  orv::test::ScopedRuntimeDir runtime_;
  orv::test::TempFolder dir_;
  orv::test::ScopedEnv env_;
  ptuitest::ProgramInForce program_;
};

// The owner clears the whole record; each logon writes the user's name and
// full name, each logoff and failed logon empty texts.
TEST_F(PTXSystemSettingTest, TheOwnerClearsTheRecordAndLogonsFillIt) {
  Peer peer;
  ASSERT_TRUE(peer.Ok());
  std::memset(peer.Bytes(), 0xAB, 164);
  orv::TestUserStore store(StorePath());
  CPTXSystemSetting owner(&store, 1);
  EXPECT_TRUE(peer.Zero(0, 164));
  EXPECT_FALSE(owner.IsLogon());

  ASSERT_TRUE(owner.LogonWithoutDialog("sato", "alpha"));
  EXPECT_EQ(peer.Text(64), "sato");
  EXPECT_EQ(peer.Text(114), "Sato Hana");
  EXPECT_EQ(CPTXSystemSetting::GetLogonUserName(), "sato");
  EXPECT_EQ(CPTXSystemSetting::GetLogonUserFullname(), "Sato Hana");
  // The store learnt the PT functions: a stored-less function reads 0, not
  // "unknown".
  EXPECT_EQ(owner.GetLogonUserSecurityLevel(10305), 0);
  EXPECT_EQ(owner.GetLogonUserSecurityLevel(12345), -1);

  owner.Logoff();
  EXPECT_TRUE(peer.Zero(64, 164));
  ASSERT_TRUE(owner.LogonWithoutDialog("boss", "alpha"));
  EXPECT_EQ(peer.Text(114), "Boss Ueda");
  EXPECT_FALSE(owner.LogonWithoutDialog("boss", "wrong"));
  EXPECT_TRUE(peer.Zero(64, 164));
  EXPECT_EQ(CPTXSystemSetting::GetLogonUserName(), "");
}

TEST_F(PTXSystemSettingTest, NamesAreCutTo49BytesWithoutSplittingACharacter) {
  Peer peer;
  ASSERT_TRUE(peer.Ok());
  OpenSetting owner(nullptr, 1);
  const std::string sixty(60, 'n');
  EXPECT_EQ(owner.SetLoginUserName(sixty.c_str()), 1);
  EXPECT_EQ(peer.Text(64), std::string(49, 'n'));
  EXPECT_EQ(peer.Text(114), "");
  EXPECT_EQ(CPTXSystemSetting::GetLogonUserName(), std::string(49, 'n').c_str());

  // Twenty-five double-byte characters: 48 bytes fit, the 25th does not.
  orv::SetACP(932);
  std::string japanese;
  for (int i = 0; i < 25; ++i) japanese += "\x88\xa2";
  EXPECT_EQ(owner.SetLoginUserName(japanese.c_str()), 1);
  orv::ResetLocaleSettings();
  EXPECT_EQ(peer.Text(64), japanese.substr(0, 48));

  EXPECT_EQ(owner.SetLoginUserName(nullptr), 1);
  EXPECT_TRUE(peer.Zero(64, 164));
}

// One program logs on; a program started later is logged on as the same
// user without a password. A name that a third program wrote into the record
// without a logon in the store is not taken.
TEST_F(PTXSystemSettingTest, TwoProgramsShareTheLoggedOnUser) {
  orv::TestUserStore store(StorePath());
  CPTXSystemSetting launcher(&store, 1);
  ASSERT_TRUE(launcher.LogonWithoutDialog("boss", "alpha"));

  const pid_t second = ForkChild([this] {
    CountingStore other(StorePath());
    CPTXSystemSetting analysis(&other, 0);
    if (!analysis.IsLogon()) return 1;
    if (other.logons != 0) return 2;
    if (analysis.GetLogonUserManagerFlag() != 1 || analysis.GetLogonUserSecurityLevel(10203) != 1) return 3;
    return CPTXSystemSetting::GetLogonUserFullname() == "Boss Ueda" ? 0 : 4;
  });
  EXPECT_EQ(WaitChild(second), 0);

  const pid_t third = ForkChild([] {
    orv::SharedMemory memory;
    if (!memory.Open(kSystemMemory)) return 1;
    auto view = memory.Map(0, true);
    if (view.data == nullptr) return 2;
    std::memset(static_cast<char*>(view.data) + 64, 0, 100);
    std::strcpy(static_cast<char*>(view.data) + 64, "mallory");
    orv::SharedMemory::Unmap(view);
    return 0;
  });
  ASSERT_EQ(WaitChild(third), 0);
  ASSERT_EQ(CPTXSystemSetting::GetLogonUserName(), "mallory");

  const pid_t fourth = ForkChild([this] {
    CountingStore other(StorePath());
    CPTXSystemSetting analysis(&other, 0);
    if (analysis.IsLogon()) return 1;
    if (other.logons != 0) return 2;
    return analysis.GetLogonUserSecurityLevel(10000) == -1 ? 0 : 3;
  });
  EXPECT_EQ(WaitChild(fourth), 0);
  // The refused name is gone from the record.
  EXPECT_EQ(CPTXSystemSetting::GetLogonUserName(), "");
  EXPECT_TRUE(launcher.IsLogon());
}

TEST_F(PTXSystemSettingTest, NoUserIsTakenWhenTheStoreHasNoLogon) {
  Peer peer;
  ASSERT_TRUE(peer.Ok());
  // Nobody logged on in the store: a known user's name is refused and
  // cleared, an unknown one is left alone.
  std::strcpy(reinterpret_cast<char*>(peer.Bytes() + 64), "sato");
  {
    CountingStore store(StorePath());
    CPTXSystemSetting analysis(&store, 0);
    EXPECT_FALSE(analysis.IsLogon());
    EXPECT_EQ(store.logons, 0);
  }
  EXPECT_TRUE(peer.Zero(64, 164));
  std::strcpy(reinterpret_cast<char*>(peer.Bytes() + 64), "nobody");
  CountingStore store(StorePath());
  CPTXSystemSetting analysis(&store, 0);
  EXPECT_FALSE(analysis.IsLogon());
  EXPECT_EQ(peer.Text(64), "nobody");
  // And without a store nothing happens at all.
  CPTXSystemSetting bare(nullptr, 0);
  EXPECT_FALSE(bare.IsLogon());
  EXPECT_EQ(peer.Text(64), "nobody");
}

TEST_F(PTXSystemSettingTest, HandlesAreReadOnlyWhileTheProgramRuns) {
  Peer peer;
  ASSERT_TRUE(peer.Ok());
  CPTXSystemSetting setting(nullptr, 1);
  EXPECT_EQ(CPTXSystemSetting::IsRunningTitr(11), 0);
  EXPECT_EQ(CPTXSystemSetting::IsRunningTitr(-1), 0);
  EXPECT_EQ(setting.SetTitrHwnd(11, Hwnd(0x1111)), 0);
  EXPECT_EQ(setting.SetTitrHwnd(-1, Hwnd(0x1111)), 0);
  EXPECT_TRUE(peer.Zero(0, 164));
  EXPECT_EQ(CPTXSystemSetting::GetTitrHwnd(11), nullptr);

  EXPECT_EQ(setting.SetLauncherHwnd(Hwnd(0xA0000001)), 1);
  EXPECT_EQ(setting.SetTitrHwnd(0, Hwnd(0xA0000002)), 1);
  EXPECT_EQ(setting.SetTitrHwnd(10, Hwnd(0xA0000003)), 1);
  EXPECT_EQ(setting.SetAnalyzeHwnd(Hwnd(0xA0000004)), 1);
  EXPECT_EQ(peer.Handle(0), 0xA0000001u);
  EXPECT_EQ(peer.Handle(4), 0xA0000002u);
  EXPECT_EQ(peer.Handle(44), 0xA0000003u);
  EXPECT_EQ(peer.Handle(48), 0xA0000004u);

  // The record keeps the handles, but a program that does not run has none.
  EXPECT_EQ(CPTXSystemSetting::GetLauncherHwnd(), nullptr);
  EXPECT_EQ(CPTXSystemSetting::GetTitrHwnd(10), nullptr);
  EXPECT_EQ(CPTXSystemSetting::GetAnalyzeHwnd(), nullptr);
  EXPECT_EQ(CPTXSystemSetting::IsRunningLauncher(), 0);
  CCheckRepeatExec running;
  ASSERT_FALSE(running.CheckRepeatExecute("Orvane CO.,LTD. Corla6 PT Launcher Program"));
  ASSERT_FALSE(running.CheckRepeatExecute("Orvane CO.,LTD. Corla6 PT Titration(Com:10) Program"));
  ASSERT_FALSE(running.CheckRepeatExecute("Orvane CO.,LTD. Corla6 PT Result List Program"));
  EXPECT_EQ(CPTXSystemSetting::IsRunningLauncher(), 1);
  EXPECT_EQ(CPTXSystemSetting::IsRunningTitr(10), 1);
  EXPECT_EQ(CPTXSystemSetting::IsRunningTitr(0), 0);
  EXPECT_EQ(CPTXSystemSetting::IsRunningAnalyze(), 1);
  EXPECT_EQ(CPTXSystemSetting::GetLauncherHwnd(), Hwnd(0xA0000001));
  EXPECT_EQ(CPTXSystemSetting::GetTitrHwnd(10), Hwnd(0xA0000003));
  EXPECT_EQ(CPTXSystemSetting::GetTitrHwnd(0), nullptr);
  EXPECT_EQ(CPTXSystemSetting::GetAnalyzeHwnd(), Hwnd(0xA0000004));
}

TEST_F(PTXSystemSettingTest, RsoutHandlesAreWrittenOnlyForARunningRsoutProgram) {
  Peer peer;
  ASSERT_TRUE(peer.Ok());
  struct Mode {
    const char* mutex;
    int (*set)(HWND);
    HWND (*get)();
    int (*running)();
    std::size_t offset;
  };
  const Mode modes[] = {
      {"Orvane CO.,LTD. Corla6 PT RSOUT(Mode:PC) Program", &CPTXSystemSetting::SetRsoutPCHwnd,
       &CPTXSystemSetting::GetRsoutPCHwnd, &CPTXSystemSetting::IsRunningRsoutPC, 52},
      {"Orvane CO.,LTD. Corla6 PT RSOUT(Mode:Balance) Program", &CPTXSystemSetting::SetRsoutBalanceHwnd,
       &CPTXSystemSetting::GetRsoutBalanceHwnd, &CPTXSystemSetting::IsRunningRsoutBalance, 56},
      {"Orvane CO.,LTD. Corla6 PT RSOUT(Mode:Barcode) Program", &CPTXSystemSetting::SetRsoutBarcodeHwnd,
       &CPTXSystemSetting::GetRsoutBarcodeHwnd, &CPTXSystemSetting::IsRunningRsoutBarcode, 60},
  };
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.mutex);
    EXPECT_EQ(mode.running(), 0);
    EXPECT_EQ(mode.set(Hwnd(0xB0000000u + static_cast<DWORD>(mode.offset))), 0);
    EXPECT_EQ(peer.Handle(mode.offset), 0u);
    CCheckRepeatExec rsout;
    ASSERT_FALSE(rsout.CheckRepeatExecute(mode.mutex));
    EXPECT_EQ(mode.running(), 1);
    EXPECT_EQ(mode.set(Hwnd(0xB0000000u + static_cast<DWORD>(mode.offset))), 1);
    EXPECT_EQ(peer.Handle(mode.offset), 0xB0000000u + mode.offset);
    EXPECT_EQ(mode.get(), Hwnd(0xB0000000u + static_cast<DWORD>(mode.offset)));
  }
}

// A System Memory that cannot be mapped whole (another program made it too
// small) takes no handle and no user, and says so.
TEST_F(PTXSystemSettingTest, NothingWrittenIsReportedAsFailure) {
  Peer small(kSystemMemory, 16);
  ASSERT_TRUE(small.Ok());
  CCheckRepeatExec running;
  ASSERT_FALSE(running.CheckRepeatExecute("Orvane CO.,LTD. Corla6 PT RSOUT(Mode:PC) Program"));
  ASSERT_FALSE(running.CheckRepeatExecute("Orvane CO.,LTD. Corla6 PT Launcher Program"));
  EXPECT_EQ(CPTXSystemSetting::SetRsoutPCHwnd(Hwnd(0x1234)), 0);
  EXPECT_EQ(CPTXSystemSetting::GetRsoutPCHwnd(), nullptr);
  OpenSetting setting(nullptr, 1);
  EXPECT_EQ(setting.SetLauncherHwnd(Hwnd(0x1234)), 0);
  EXPECT_EQ(CPTXSystemSetting::GetLauncherHwnd(), nullptr);
  EXPECT_EQ(setting.SetLoginUserName("sato"), 0);
  EXPECT_EQ(CPTXSystemSetting::GetLogonUserName(), "");
  EXPECT_TRUE(small.Zero(0, 16));
}

TEST_F(PTXSystemSettingTest, TheLogonNameOfAnAbsentRecordIsEmpty) {
  orv::SharedMemory probe;
  ASSERT_FALSE(probe.Open(kSystemMemory));
  EXPECT_EQ(CPTXSystemSetting::GetLogonUserName(), "");
  EXPECT_EQ(CPTXSystemSetting::GetLogonUserFullname(), "");
}

// The titration program on COM 2 runs in a process of its own, stores the
// handle of its message window, and takes posted and sent messages.
TEST_F(PTXSystemSettingTest, MessagesReachAnotherProgramByItsStoredHandle) {
  PipeSignal ready;
  PipeSignal done;
  const pid_t titration = ForkChild([&] {
    CCheckRepeatExec guard;
    if (guard.CheckRepeatExecute("Orvane CO.,LTD. Corla6 PT Titration(Com:2) Program")) return 1;
    orv::MessageWindow window;
    if (!window.Create("PT-83 - Titration program")) return 2;
    CPTXSystemSetting setting(nullptr, 0);
    if (setting.SetTitrHwnd(2, orv::MessageWindowHwnd(window.Handle())) != 1) return 3;
    ready.Notify();
    orv::MessageWindow::Received posted, sent;
    if (!window.Receive(posted, 5000) || posted.IsSent()) return 4;
    if (posted.message.message != 0x8001 || posted.message.wParam != 1 || posted.message.lParam != 2) return 5;
    if (!window.Receive(sent, 5000) || !sent.IsSent() || sent.message.message != 0x8002) return 6;
    sent.Reply(static_cast<std::intptr_t>(sent.message.wParam) + sent.message.lParam * 10);
    return done.Wait(5000) ? 0 : 7;
  });
  ASSERT_TRUE(ready.Wait(5000));
  EXPECT_EQ(CPTXSystemSetting::IsRunningTitr(2), 1);
  EXPECT_NE(CPTXSystemSetting::GetTitrHwnd(2), nullptr);
  EXPECT_EQ(CPTXSystemSetting::PostMessageToTitr(2, 0x8001, 1, 2), 1);
  EXPECT_EQ(CPTXSystemSetting::SendMessageToTitr(2, 0x8002, 3, 4), 43);
  // Programs that do not run are not reached.
  EXPECT_EQ(CPTXSystemSetting::PostMessageToTitr(3, 0x8001, 0, 0), 0);
  EXPECT_EQ(CPTXSystemSetting::SendMessageToTitr(3, 0x8001, 0, 0), 0);
  EXPECT_EQ(CPTXSystemSetting::PostMessageToTitr(11, 0x8001, 0, 0), 0);
  EXPECT_EQ(CPTXSystemSetting::PostMessageToLauncher(0x8001, 0, 0), 0);
  EXPECT_EQ(CPTXSystemSetting::PostMessageToAnalyze(0x8001, 0, 0), 0);
  EXPECT_EQ(CPTXSystemSetting::PostMessageToRsoutPC(0x8001, 0, 0), 0);
  EXPECT_EQ(CPTXSystemSetting::PostMessageToRsoutBalance(0x8001, 0, 0), 0);
  EXPECT_EQ(CPTXSystemSetting::PostMessageToRsoutBarcode(0x8001, 0, 0), 0);
  done.Notify();
  EXPECT_EQ(WaitChild(titration), 0);
  // Its handle stays in the record, but the program is gone.
  EXPECT_EQ(CPTXSystemSetting::PostMessageToTitr(2, 0x8001, 0, 0), 0);
}

// The title endings are the calling program's texts 8201 and 8202; a title
// matches when it ends with the text, exactly.
TEST_F(PTXSystemSettingTest, BroadcastsReachTheWindowsWhoseTitlesEndWithTheText) {
  const char* titles[] = {"Sample.tda - Analysis program", "Analysis program", "Analysis programs",
                          "analysis program", "PT-83 Titration program", "Titration program x"};
  orv::MessageWindow windows[6];
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(windows[i].Create(titles[i]));
  auto received = [&](int i) {
    orv::MessageWindow::Received message;
    return windows[i].Receive(message, 0) && message.message.message == 0x9000 && message.message.lParam == 8;
  };

  EXPECT_EQ(CPTXSystemSetting::IsRunningTitrResult(), 1);
  EXPECT_EQ(CPTXSystemSetting::PostMessageToAllTitrResult(0x9000, 7, 8), 1);
  EXPECT_EQ(std::vector<bool>({received(0), received(1), received(2), received(3), received(4), received(5)}),
            std::vector<bool>({true, true, false, false, false, false}));
  EXPECT_EQ(CPTXSystemSetting::PostMessageToAllTitr(0x9000, 7, 8), 1);
  EXPECT_EQ(std::vector<bool>({received(0), received(1), received(2), received(3), received(4), received(5)}),
            std::vector<bool>({false, false, false, false, true, false}));

  windows[0].Close();
  windows[1].Close();
  EXPECT_EQ(CPTXSystemSetting::IsRunningTitrResult(), 0);
  EXPECT_EQ(CPTXSystemSetting::PostMessageToAllTitrResult(0x9000, 7, 8), 1);
  for (int i = 2; i < 6; ++i) EXPECT_FALSE(received(i)) << i;
}

// In code page 932 an ending that starts inside a double-byte character of
// the title does not end the title.
TEST_F(PTXSystemSettingTest, TitleEndingsStartAtACharacter) {
  orv::MessageWindow inside, whole;
  ASSERT_TRUE(inside.Create("\x95\x5C" "abc"));  // a Japanese character whose second byte is '\'
  ASSERT_TRUE(whole.Create("x\x5C" "abc"));
  orv::SetACP(932);
  const int shown = orv::FamilySystemSetting::IsTitleShown("\x5C" "abc");
  whole.Close();
  const int shownInside = orv::FamilySystemSetting::IsTitleShown("\x5C" "abc");
  orv::ResetLocaleSettings();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(shownInside, 0);
}

TEST_F(PTXSystemSettingTest, RsoutRecordsAreExchangedWholeWithExistingMappingsOnly) {
  MMFILE_RSOUT_DATA record;
  for (std::size_t i = 0; i < sizeof record.Data; ++i) record.Data[i] = static_cast<BYTE>(i * 7);
  EXPECT_EQ(CPTXSystemSetting::MemMapFileReadData(6, &record), 0);
  EXPECT_EQ(CPTXSystemSetting::MemMapFileWriteData(2, &record), 0);
  EXPECT_EQ(CPTXSystemSetting::MemMapFileWriteData(3, &record), 0);
  orv::SharedMemory absent;
  EXPECT_FALSE(absent.Open("__ORV_MEMMAPED_PC__"));

  const std::pair<int, const char*> types[] = {
      {3, "__ORV_MEMMAPED_PC__"}, {4, "__ORV_MEMMAPED_BALANCE__"}, {5, "__ORV_MEMMAPED_BARCODE__"}};
  for (const auto& [type, name] : types) {
    SCOPED_TRACE(name);
    Peer rsout(name, 2056);
    ASSERT_TRUE(rsout.Ok());
    EXPECT_EQ(CPTXSystemSetting::MemMapFileWriteData(type, &record), 1);
    EXPECT_EQ(std::memcmp(rsout.Bytes(), record.Data, 2056), 0);
    for (int i = 0; i < 2056; ++i) rsout.Bytes()[i] = static_cast<unsigned char>(255 - i % 256);
    MMFILE_RSOUT_DATA back{};
    EXPECT_EQ(CPTXSystemSetting::MemMapFileReadData(type, &back), 1);
    EXPECT_EQ(std::memcmp(rsout.Bytes(), back.Data, 2056), 0);
    EXPECT_EQ(CPTXSystemSetting::MemMapFileReadData(type, nullptr), 0);
  }

  // A mapping too small for the record: nothing is copied, and it says so.
  Peer damaged("__ORV_MEMMAPED_BARCODE__", 100);
  ASSERT_TRUE(damaged.Ok());
  MMFILE_RSOUT_DATA untouched{};
  EXPECT_EQ(CPTXSystemSetting::MemMapFileReadData(5, &untouched), 0);
  EXPECT_EQ(untouched.Data[0], 0);
  EXPECT_EQ(CPTXSystemSetting::MemMapFileWriteData(5, &record), 0);
  EXPECT_TRUE(damaged.Zero(0, 100));
}

TEST_F(PTXSystemSettingTest, SysinfoIniAndTheArchiveImportSettings) {
  EXPECT_EQ(CPTXSystemSetting::GetSystemIniPath(), CString(ORV_TEST_BINARY_DIR "/sysinfo.ini"));
  CPrivateProfile install("HKEY_LOCAL_MACHINE\\Software\\Orvane\\PTX Part11", 1);
  ASSERT_EQ(install.Set(nullptr, "InstallFolder", dir_.Path().c_str()), 1);
  const std::string ini = dir_ / "sysinfo.ini";
  EXPECT_EQ(CPTXSystemSetting::GetSystemIniPath(), ini.c_str());

  EXPECT_EQ(CPTXSystemSetting::GetArchivonImportNo(), 1);
  CPTXSystemSetting::SetArchivonImportNo(3);
  EXPECT_EQ(CPrivateProfile(ini.c_str(), 0).Get("PublicArchivon", "Import", -1), 2);
  EXPECT_EQ(CPTXSystemSetting::GetArchivonImportNo(), 3);

  CPrivateProfile client("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Vellum2\\Rimbal9\\System", 1);
  ASSERT_EQ(client.Set(nullptr, "EXPath1", "/archive/one"), 1);
  ASSERT_EQ(client.Set(nullptr, "EXPath3", "/archive/three"), 1);
  EXPECT_EQ(CPTXSystemSetting::GetArchivonImportFolder(), "/archive/three");
  CPTXSystemSetting::SetArchivonImportNo(2);
  EXPECT_EQ(CPTXSystemSetting::GetArchivonImportFolder(), "");

  EXPECT_EQ(CPTXSystemSetting::GetArchivonDeleteLocalFile(), 0);
  CPTXSystemSetting::SetArchivonDeleteLocalFile(1);
  EXPECT_EQ(CPTXSystemSetting::GetArchivonDeleteLocalFile(), 1);
  EXPECT_EQ(CPrivateProfile(ini.c_str(), 0).Get("PublicArchivon", "DeleteLocalFile", -1), 1);

  // A number at the end of the range in a damaged file stays there.
  ASSERT_EQ(CPrivateProfile(ini.c_str(), 0).Set("PublicArchivon", "Import", "2147483647"), 1);
  EXPECT_EQ(CPTXSystemSetting::GetArchivonImportNo(), INT_MAX);
  CPTXSystemSetting::SetArchivonImportNo(INT_MIN);
  EXPECT_EQ(CPrivateProfile(ini.c_str(), 0).Get("PublicArchivon", "Import", 0), INT_MIN);
}

}  // namespace
