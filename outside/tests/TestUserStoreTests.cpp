#include "TestUserStore.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/stat.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProcessTestSupport.h"
#include "SystemSetting.h"
#include "TestSupport.h"

namespace {

// A program family's rights: id 3, one function open to all, one to managers.
class Family : public CFunctionSecurity {
 public:
  Family() { Initialize(); }
  void InitializeFunctionInfo() override {
    CFunctionSecurity::InitializeFunctionInfo();
    AddFunctionInfo(CFunctionInfo(10000, "Use", 0));
    AddFunctionInfo(CFunctionInfo(20101, "Save", 0));
  }
  int GetMachineID() const override { return 3; }
};

using Folder = orv::test::TempFolder;

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string Hex(const unsigned char* bytes, size_t n) {
  std::string out;
  char two[3];
  for (size_t i = 0; i < n; ++i) {
    std::snprintf(two, sizeof two, "%02x", bytes[i]);
    out += two;
  }
  return out;
}

// A password field computed here, independently of the store.
std::string HashField(const std::string& password, const std::string& salt, int iterations) {
  unsigned char out[32];
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                    reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), iterations,
                    EVP_sha256(), 32, out);
  return "pbkdf2-sha256$" + std::to_string(iterations) + "$" +
         Hex(reinterpret_cast<const unsigned char*>(salt.data()), salt.size()) + "$" + Hex(out, 32);
}

// Users written by hand: sato (password "alpha", Use open), boss (manager),
// dev (maker), all with password "alpha".
std::string HandWrittenStore() {
  const std::string hash = HashField("alpha", "saltsalt", 1000);
  return "ORV-USERS 1\n"
         "option\tautologon\t0\n"
         "option\tautologonuser\t\n"
         "user\t1\tsato\tSato Hana\t" + hash + "\t0\t0\n"
         "right\t3\t10000\t1\n"
         "right\t3\t20101\t0\n"
         "user\t2\tboss\tBoss\t" + hash + "\t1\t0\n"
         "user\t3\tdev\tDeveloper\t" + hash + "\t0\t1\n";
}

class TestUserStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteText(Path(), HandWrittenStore());
    store_.SetHashIterations(1000);
    store_.RegisterFunctionSecurity(family_);
  }
  std::string Path() const { return dir_ / "users.txt"; }

  // The store's shared logon lives among this test's named objects.
  orv::test::ScopedRuntimeDir runtime_;
  Folder dir_;
  Family family_;
  orv::TestUserStore store_{dir_ / "users.txt"};
};

TEST_F(TestUserStoreTest, RightsThroughTheFacade) {
  CSystemSetting setting(&store_);
  EXPECT_EQ(setting.GetLogonUserSecurityLevel(10000), -1);
  EXPECT_EQ(setting.GetLogonUserManagerFlag(), -1);
  EXPECT_EQ(setting.GetLogonUserMakerFlag(), -1);

  ASSERT_TRUE(setting.LogonWithoutDialog("sato", "alpha"));  // connects first
  EXPECT_EQ(setting.GetLogonUserSecurityLevel(10000), 1);
  EXPECT_EQ(setting.GetLogonUserSecurityLevel(20101), 0);
  EXPECT_EQ(setting.GetLogonUserSecurityLevel(55555), -1);
  EXPECT_EQ(setting.GetLogonUserManagerFlag(), 0);

  for (const char* name : {"boss", "dev"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(setting.LogonWithoutDialog(name, "alpha"));
    EXPECT_EQ(setting.GetLogonUserSecurityLevel(20101), 1);
    EXPECT_EQ(setting.GetLogonUserSecurityLevel(55555), 1);  // not in the list at all
    EXPECT_EQ(setting.GetLogonUserManagerFlag(), 1);
  }
  EXPECT_EQ(setting.GetLogonUserMakerFlag(), 1);
}

TEST_F(TestUserStoreTest, AFailedLogonLogsOff) {
  CSystemSetting setting(&store_);
  ASSERT_TRUE(setting.LogonWithoutDialog("boss", "alpha"));
  for (const auto& [name, password] : {std::pair{"boss", "Alpha"}, {"boss", ""}, {"nobody", "alpha"}, {"", ""}}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(setting.LogonWithoutDialog("boss", "alpha"));
    EXPECT_FALSE(setting.LogonWithoutDialog(name, password));
    EXPECT_FALSE(setting.IsLogon());
    EXPECT_EQ(setting.GetLogonUserSecurityLevel(10000), -1);
    EXPECT_EQ(store_.GetLogonUserName(), "");
  }
}

// Store objects of one file, here and in another process, share the logged-on
// user: the last logon counts, a failed one ends it, and so does deleting
// the user.
TEST_F(TestUserStoreTest, TheLogonIsSharedByTheStoresOfOneFile) {
  orv::TestUserStore other(Path());
  other.SetHashIterations(1000);
  ASSERT_EQ(store_.Connect(), 1);
  ASSERT_EQ(other.Connect(), 1);
  EXPECT_EQ(other.GetLogonUserName(), "");
  ASSERT_EQ(store_.Logon("sato", "alpha"), 1);
  EXPECT_EQ(other.GetLogonUserName(), "sato");
  CUserInfo user;
  ASSERT_EQ(other.GetLogonUserInfo(&user), 1);
  EXPECT_EQ(user.GetUserFullname(), "Sato Hana");

  orv::test::PipeSignal loggedOn;
  const pid_t child = orv::test::ForkChild([&] {
    orv::TestUserStore elsewhere(Path());
    if (elsewhere.Connect() != 1 || elsewhere.GetLogonUserName() != "sato") return 1;
    elsewhere.SetHashIterations(1000);
    if (elsewhere.Logon("boss", "alpha") != 1) return 2;
    loggedOn.Notify();
    return 0;
  });
  EXPECT_EQ(orv::test::WaitChild(child), 0);
  EXPECT_TRUE(loggedOn.Wait(0));
  EXPECT_EQ(store_.GetLogonUserName(), "boss");

  EXPECT_EQ(other.Logon("boss", "wrong"), 0);
  EXPECT_EQ(store_.GetLogonUserName(), "");
  EXPECT_EQ(store_.GetLogonUserInfo(&user), 0);

  ASSERT_EQ(other.Logon("dev", "alpha"), 1);
  ASSERT_EQ(store_.DeleteUserInfo("sato"), 1);
  EXPECT_EQ(other.GetLogonUserName(), "dev");
  ASSERT_EQ(store_.DeleteUserInfo("dev"), 1);
  EXPECT_EQ(other.GetLogonUserName(), "");
}

TEST_F(TestUserStoreTest, PasswordsAreStoredOnlyAsSaltedHashes) {
  ASSERT_EQ(store_.Connect(), 1);
  CUserInfo user;
  user.SetUsername("ito");
  user.SetUserFullname("Ito Jun");
  user.SetPassword("correct horse");
  ASSERT_EQ(store_.AddUserInfo(user), 1);
  user.SetUsername("abe");
  ASSERT_EQ(store_.AddUserInfo(user), 1);  // the same password

  const std::string file = ReadText(Path());
  EXPECT_EQ(file.find("correct horse"), std::string::npos);
  std::string fields[2];
  for (int i = 0; i < 2; ++i) {
    std::istringstream lines(file);
    for (std::string line; std::getline(lines, line);) {
      std::vector<std::string> f;
      std::istringstream parts(line);
      for (std::string part; std::getline(parts, part, '\t');) f.push_back(part);
      if (f.size() == 7 && f[0] == "user" && f[2] == (i == 0 ? "ito" : "abe")) fields[i] = f[4];
    }
    ASSERT_FALSE(fields[i].empty());
  }
  EXPECT_NE(fields[0], fields[1]);  // each user his own salt
  // The stored hash is PBKDF2-HMAC-SHA-256 of the password with its salt.
  const size_t saltStart = fields[0].find('$', 14) + 1;
  const std::string saltHex = fields[0].substr(saltStart, fields[0].find('$', saltStart) - saltStart);
  std::string salt;
  for (size_t i = 0; i < saltHex.size(); i += 2) salt += static_cast<char>(std::stoi(saltHex.substr(i, 2), nullptr, 16));
  EXPECT_EQ(salt.size(), 16u);
  EXPECT_EQ(fields[0], HashField("correct horse", salt, 1000));

  // A new file is private to its owner.
  struct stat info;
  orv::TestUserStore fresh(dir_ / "new-users.txt");
  ASSERT_EQ(fresh.Connect(), 1);  // a missing file is an empty store
  EXPECT_EQ(fresh.GetUserCount(), 0);
  fresh.SetHashIterations(1000);
  ASSERT_EQ(fresh.AddUserInfo(user), 1);
  ASSERT_EQ(::stat((dir_ / "new-users.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(TestUserStoreTest, RecordsCarryATicketInPlaceOfThePassword) {
  CSystemSetting setting(&store_);
  ASSERT_TRUE(setting.LogonWithoutDialog("sato", "alpha"));
  CUserInfo record;
  ASSERT_EQ(setting.GetUserInfo("sato", &record), 1);
  EXPECT_EQ(record.GetUserID(), 1);
  EXPECT_EQ(record.GetUserFullname(), "Sato Hana");
  EXPECT_NE(record.GetPassword(), "alpha");
  EXPECT_FALSE(record.GetPassword().IsEmpty());

  // A family logs the recorded user on again with the record's password.
  CSystemSetting other(&store_);
  EXPECT_TRUE(other.LogonWithoutDialog(record.GetUsername(), record.GetPassword()));
  EXPECT_FALSE(other.LogonWithoutDialog("boss", record.GetPassword()));  // another user's ticket

  // Another store object (another program) never saw the ticket.
  orv::TestUserStore elsewhere(Path());
  CSystemSetting third(&elsewhere);
  EXPECT_FALSE(third.LogonWithoutDialog("sato", record.GetPassword()));

  // A new password ends the old ticket; an empty one keeps the password.
  CUserInfo changed = record;
  changed.SetPassword("");
  ASSERT_EQ(store_.AddUserInfo(changed), 1);
  EXPECT_TRUE(other.LogonWithoutDialog("sato", record.GetPassword()));
  EXPECT_TRUE(other.LogonWithoutDialog("sato", "alpha"));
  changed.SetPassword("beta");
  ASSERT_EQ(store_.AddUserInfo(changed), 1);
  EXPECT_FALSE(other.LogonWithoutDialog("sato", record.GetPassword()));
  EXPECT_FALSE(other.LogonWithoutDialog("sato", "alpha"));
  EXPECT_TRUE(other.LogonWithoutDialog("sato", "beta"));
}

TEST_F(TestUserStoreTest, AutoLogon) {
  CSystemSetting setting(&store_);
  ASSERT_EQ(store_.Connect(), 1);
  EXPECT_EQ(setting.IsAutoLogon(), 0);
  EXPECT_EQ(setting.SetAutoLogonUser("nobody"), 0);
  ASSERT_EQ(setting.SetAutoLogonUser("boss"), 1);
  EXPECT_EQ(setting.GetAutoLogonUserName(), "boss");
  EXPECT_EQ(setting.GetAutoLogonPassword(), "");  // switched off
  ASSERT_EQ(setting.SetAutoLogon(1), 1);
  EXPECT_EQ(setting.IsAutoLogon(), 1);
  EXPECT_TRUE(setting.LogonWithoutDialog(setting.GetAutoLogonUserName(), setting.GetAutoLogonPassword()));

  orv::TestUserStore reread(Path());
  ASSERT_EQ(reread.Connect(), 1);
  EXPECT_EQ(reread.IsAutoLogon(), 1);
  EXPECT_EQ(reread.GetAutoLogonUserName(), "boss");
  ASSERT_EQ(store_.DeleteUserInfo("boss"), 1);
  EXPECT_EQ(setting.GetAutoLogonUserName(), "");
}

TEST_F(TestUserStoreTest, TheLogonDialogAsksThroughThePrompt) {
  std::deque<std::pair<const char*, const char*>> answers = {{"sato", "wrong"}, {"sato", "alpha"}};
  store_.SetLogonPrompt([&](CString& name, CString& password) {
    if (answers.empty()) return false;  // cancelled
    name = answers.front().first;
    password = answers.front().second;
    answers.pop_front();
    return true;
  });
  CSystemSetting setting(&store_);
  EXPECT_FALSE(setting.LogonWithDialog());
  EXPECT_TRUE(setting.LogonWithDialog());
  EXPECT_EQ(setting.GetLogonUserSecurityLevel(10000), 1);
  EXPECT_FALSE(setting.LogonWithDialog());
  EXPECT_FALSE(setting.IsLogon());

  orv::TestUserStore silent(Path());
  CSystemSetting withoutPrompt(&silent);
  EXPECT_FALSE(withoutPrompt.LogonWithDialog());
}

TEST_F(TestUserStoreTest, UsersAndRightsAreKeptInTheFile) {
  CSystemSetting setting(&store_);
  ASSERT_EQ(store_.Connect(), 1);
  ASSERT_EQ(setting.GetUserCount(), 3);
  EXPECT_EQ(setting.GetUserName(1), "boss");
  EXPECT_EQ(setting.GetUserName(3), "");

  CUserInfo sato;
  ASSERT_EQ(setting.GetUserInfo("sato", &sato), 1);
  ASSERT_TRUE(sato.SetFunctionSecurity(20101, 1));
  ASSERT_EQ(setting.SaveFunctionSecurity(sato), 1);
  CUserInfo ghost;
  ghost.SetUsername("ghost");
  EXPECT_EQ(setting.SaveFunctionSecurity(ghost), 0);
  ASSERT_EQ(setting.DeleteUserInfo("dev"), 1);
  EXPECT_EQ(setting.DeleteUserInfo("dev"), 0);

  orv::TestUserStore reread(Path());
  reread.RegisterFunctionSecurity(family_);
  CSystemSetting again(&reread);
  ASSERT_TRUE(again.LogonWithoutDialog("sato", "alpha"));
  EXPECT_EQ(again.GetLogonUserSecurityLevel(20101), 1);
  EXPECT_EQ(again.GetUserCount(), 2);

  // A change by another program shows after a reload.
  ASSERT_EQ(reread.DeleteUserInfo("boss"), 1);
  EXPECT_EQ(setting.GetUserCount(), 2);
  ASSERT_EQ(setting.ReloadUserList(), 1);
  EXPECT_EQ(setting.GetUserCount(), 1);
}

TEST_F(TestUserStoreTest, NamesThatWouldBreakTheFileAreRefused) {
  ASSERT_EQ(store_.Connect(), 1);
  for (const char* name : {"", "tab\tname", "line\nname"}) {
    CUserInfo user;
    user.SetUsername(name);
    user.SetPassword("x");
    EXPECT_EQ(store_.AddUserInfo(user), 0);
  }
  EXPECT_EQ(store_.GetUserCount(), 3);
  EXPECT_EQ(ReadText(Path()), HandWrittenStore());
}

TEST_F(TestUserStoreTest, DamagedFilesAreRefusedAndLeftAsTheyAre) {
  const std::string good = HandWrittenStore();
  const std::string hash = HashField("alpha", "saltsalt", 1000);
  const std::string cases[] = {
      "",
      "ORV-USERS 2\n",
      "user\t1\tsato\tSato\t" + hash + "\t0\t0\n",
      "ORV-USERS 1\nright\t3\t10000\t1\n",                        // a right without a user
      "ORV-USERS 1\nuser\t1\tsato\tSato\t" + hash + "\t0\n",       // a field short
      "ORV-USERS 1\nuser\tone\tsato\tSato\t" + hash + "\t0\t0\n",
      "ORV-USERS 1\nuser\t1\tsato\tSato\tplain-password\t0\t0\n",
      "ORV-USERS 1\nuser\t1\tsato\tSato\t" + HashField("alpha", "saltsalt", 999) + "\t0\t0\n",
      // Rounds that would hang every logon.
      "ORV-USERS 1\nuser\t1\tsato\tSato\tpbkdf2-sha256$2000000000$73616c7473616c74$" + std::string(64, '0') + "\t0\t0\n",
      "ORV-USERS 1\nuser\t1\tsato\tSato\tpbkdf2-sha256$1000$73616c7473616c74$00\t0\t0\n",
      good + "user\t9\tsato\tAgain\t" + hash + "\t0\t0\n",          // a name twice
      good + "option\tautologon\t2\n",
      good + "something\n",
      std::string(5 * 1024 * 1024, '#'),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 60));
    WriteText(Path(), text);
    orv::TestUserStore store(Path());
    CSystemSetting setting(&store);
    EXPECT_FALSE(setting.LogonWithoutDialog("sato", "alpha"));
    EXPECT_EQ(store.IsConnect(), 0);
    EXPECT_FALSE(store.GetLastError().empty());
    EXPECT_EQ(setting.GetUserCount(), -1);
    CUserInfo user;
    user.SetUsername("new");
    EXPECT_EQ(setting.AddUserInfo(user), 0);
    EXPECT_EQ(ReadText(Path()), text);
  }
}

}  // namespace
