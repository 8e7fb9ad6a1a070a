// A user store for tests and demonstrations: the outside user-store
// interface over a small local file. Passwords are kept only as salted
// PBKDF2-HMAC-SHA-256 hashes and compared in constant time; nothing here
// logs or shows them.
//
// The interface hands a user's password to callers (GetUserInfo,
// GetLogonUserInfo, GetAutoLogonPassword) so that another program can log
// the same user on again. This store cannot give back a password it only
// knows as a hash, so it hands out a logon ticket instead: random, held in
// this object's memory only, and accepted by Logon in place of that user's
// password until the password changes or the user is deleted.
//
// The store's logon is one for all its users on this machine, as an archive
// client's is: the user that the last logon through any store object of the
// same file logged on (none after a failed logon) is its logged-on user, in
// every process, while any of them is connected. Programs of the suite rely
// on it to confirm a logon that another program made.
//
// File: text lines of tab-separated fields in the active code page.
//   ORV-USERS 1
//   option <TAB> autologon <TAB> 0|1
//   option <TAB> autologonuser <TAB> name
//   user <TAB> id <TAB> name <TAB> full name <TAB> password hash <TAB> manager <TAB> maker
//   right <TAB> machine id <TAB> function id <TAB> level     (of the user above)
// The password hash is "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ArchivonConnectInterface.h"
#include "FunctionSecurity.h"
#include "MemoryMappedFile.h"
#include "OrvString.h"

namespace orv {

class TestUserStore : public CArchivonConnectInterface {
 public:
  // The store's own logon dialog: fills name and password; false when the
  // user cancelled. Programs show a window, tests answer from a script.
  using LogonPrompt = std::function<bool(CString& name, CString& password)>;

  static constexpr int kDefaultIterations = 600000;
  static constexpr int kMinIterations = 1000;
  static constexpr int kMaxIterations = 10000000;

  explicit TestUserStore(std::string path);
  ~TestUserStore() override;
  TestUserStore(const TestUserStore&) = delete;
  TestUserStore& operator=(const TestUserStore&) = delete;

  void SetLogonPrompt(LogonPrompt prompt) { m_prompt = std::move(prompt); }
  // Rounds of the hashes made from now on; kept within the limits above.
  void SetHashIterations(int iterations);
  // Why the last read or save failed; empty after success.
  const std::string& GetLastError() const { return m_lastError; }

  // Reads the file; a missing file is an empty store. 0 for a damaged or
  // unreadable file, which stays untouched.
  int Connect() override;
  int IsConnect() override { return m_connected ? 1 : 0; }
  int LogonDialog() override;
  int Logon(const char* name, const char* password) override;
  int GetLogonUserInfo(CUserInfo* user) override;
  // The store's logged-on user, whichever process logged it on.
  CString GetLogonUserName() override { return CString(CurrentLogon()); }

  int IsAutoLogon() override;
  int SetAutoLogon(int autoLogon) override;
  CString GetAutoLogonUserName() override;
  // The auto-logon user's ticket while auto-logon is on; else empty.
  CString GetAutoLogonPassword() override;
  // The user must exist; NULL or an empty name clears the setting.
  int SetAutoLogonUser(const char* name) override;

  int GetUserInfo(const char* name, CUserInfo* user) override;
  int ReloadUserList() override;
  // -1 while not connected.
  int GetUserCount() override;
  CString GetUserName(int index) override;
  // The levels of the user's functions for the registered family, and the
  // manager and maker flags.
  int SaveFunctionSecurity(const CUserInfo& user) override;
  // A new user (id 0 or below gets the next free id) or new data for an
  // existing one. An empty password, or the user's ticket, keeps the stored
  // password of an existing user.
  int AddUserInfo(const CUserInfo& user) override;
  int DeleteUserInfo(const char* name) override;
  int RegisterFunctionSecurity(const CFunctionSecurity& security) override;

 private:
  struct PasswordHash {
    int iterations = 0;
    std::string salt;
    std::string hash;
  };
  struct User {
    int id = 0;
    std::string name;
    std::string fullName;
    PasswordHash password;
    int manager = 0;
    int maker = 0;
    std::map<std::pair<int, int>, int> rights;  // (machine id, function id) -> level
  };
  struct Data {
    bool autoLogon = false;
    std::string autoLogonUser;
    std::vector<User> users;
  };

  static bool Parse(const std::string& text, Data& data, std::string& error);
  static std::string Format(const Data& data);
  bool Read();
  // Writes data crash-safely and makes it the store's state; false (state
  // unchanged) when the file cannot be written.
  bool Save(const Data& data);
  static const User* Find(const Data& data, const std::string& name);
  static User* Find(Data& data, const std::string& name);
  PasswordHash MakeHash(const std::string& password) const;
  static bool Verify(const PasswordHash& stored, const std::string& password);
  bool IsTicket(const std::string& name, const std::string& password) const;
  std::string Ticket(const std::string& name);
  void Fill(const User& stored, CUserInfo* user);
  void StoreRights(User& stored, const CUserInfo& user) const;
  // The logon shared by the store objects of the file, or this object's own
  // when it cannot be shared.
  void OpenSharedLogon();
  void PublishLogon(const std::string& name);
  std::string CurrentLogon();

  std::string m_path;
  Data m_data;
  bool m_connected = false;
  std::string m_logonUser;
  CAutoLockedMemoryMappedFile m_sharedLogon;
  bool m_sharedLogonOpen = false;
  std::string m_lastError;
  int m_iterations = kDefaultIterations;
  LogonPrompt m_prompt;
  std::map<std::string, std::string> m_tickets;  // user name -> ticket
  CFunctionSecurity m_family;                    // the registered family's functions
  int m_machineId = 0;
};

}  // namespace orv
