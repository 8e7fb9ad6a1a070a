#include "TestUserStore.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "AtomicFile.h"
#include "UserInfo.h"

namespace orv {

namespace {

constexpr const char* kFirstLine = "ORV-USERS 1";
constexpr const char* kHashScheme = "pbkdf2-sha256";
constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;
constexpr size_t kTicketBytes = 16;
// Far beyond any laboratory's users; a larger file is not read into memory.
constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;
constexpr size_t kMaxText = 255;
// The shared logon: the user's name and a NUL.
constexpr unsigned long kSharedLogonSize = kMaxText + 1;

std::vector<std::string> SplitFields(const std::string& line, char separator) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t end = line.find(separator, start);
    fields.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return fields;
    start = end + 1;
  }
}

bool ParseInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

// A field of the file: no separators, no line ends, bounded.
bool IsStorableText(const std::string& text) {
  return text.size() <= kMaxText && text.find_first_of(std::string("\t\r\n\0", 4)) == std::string::npos;
}

std::string ToHex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char b : bytes) {
    hex += digits[b >> 4];
    hex += digits[b & 0x0F];
  }
  return hex;
}

bool FromHex(const std::string& hex, std::string& bytes) {
  if (hex.size() % 2 != 0) return false;
  bytes.clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
    if (ec != std::errc() || ptr != hex.data() + i + 2) return false;
    bytes += static_cast<char>(value);
  }
  return true;
}

// Empty when the system has no random bytes to give.
std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) bytes.clear();
  return bytes;
}

std::string Derive(const std::string& password, const std::string& salt, int iterations) {
  std::string out(kHashBytes, '\0');
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                        iterations, EVP_sha256(), static_cast<int>(out.size()),
                        reinterpret_cast<unsigned char*>(out.data())) != 1)
    out.clear();
  return out;
}

bool SameBytes(const std::string& a, const std::string& b) {
  return a.size() == b.size() && !a.empty() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Wipes a password copy before its memory is given back.
void Wipe(std::string& secret) {
  if (!secret.empty()) OPENSSL_cleanse(secret.data(), secret.size());
  secret.clear();
}

std::string Text(const char* text) { return text ? std::string(text) : std::string(); }

}  // namespace

TestUserStore::TestUserStore(std::string path) : m_path(std::move(path)) {}

TestUserStore::~TestUserStore() {
  for (auto& entry : m_tickets) Wipe(entry.second);
}

void TestUserStore::SetHashIterations(int iterations) {
  m_iterations = std::clamp(iterations, kMinIterations, kMaxIterations);
}

// --- The file ------------------------------------------------------------------

bool TestUserStore::Parse(const std::string& text, Data& data, std::string& error) {
  std::vector<std::string> lines = SplitFields(text, '\n');
  for (std::string& line : lines)
    if (!line.empty() && line.back() == '\r') line.pop_back();
  if (lines.empty() || lines[0] != kFirstLine) {
    error = "The user file is not a user store file.";
    return false;
  }
  data = Data();
  for (size_t n = 1; n < lines.size(); ++n) {
    if (lines[n].empty()) continue;
    const std::vector<std::string> f = SplitFields(lines[n], '\t');
    bool ok = false;
    if (f[0] == "option" && f.size() == 3) {
      if (f[1] == "autologon") {
        ok = f[2] == "0" || f[2] == "1";
        data.autoLogon = f[2] == "1";
      } else if (f[1] == "autologonuser") {
        ok = IsStorableText(f[2]);
        data.autoLogonUser = f[2];
      }
    } else if (f[0] == "user" && f.size() == 7) {
      User user;
      const std::vector<std::string> hash = SplitFields(f[4], '$');
      ok = ParseInt(f[1], user.id) && !f[2].empty() && IsStorableText(f[2]) && IsStorableText(f[3]) &&
           Find(data, f[2]) == nullptr && hash.size() == 4 && hash[0] == kHashScheme &&
           ParseInt(hash[1], user.password.iterations) && user.password.iterations >= kMinIterations &&
           user.password.iterations <= kMaxIterations && FromHex(hash[2], user.password.salt) &&
           user.password.salt.size() >= 8 && user.password.salt.size() <= 64 &&
           FromHex(hash[3], user.password.hash) && user.password.hash.size() == kHashBytes &&
           ParseInt(f[5], user.manager) && ParseInt(f[6], user.maker);
      user.name = f[2];
      user.fullName = f[3];
      if (ok) data.users.push_back(user);
    } else if (f[0] == "right" && f.size() == 4 && !data.users.empty()) {
      int machine = 0, function = 0, level = 0;
      ok = ParseInt(f[1], machine) && ParseInt(f[2], function) && ParseInt(f[3], level);
      if (ok) data.users.back().rights[{machine, function}] = level;
    }
    if (!ok) {
      error = "Line " + std::to_string(n + 1) + " of the user file is damaged.";
      return false;
    }
  }
  return true;
}

std::string TestUserStore::Format(const Data& data) {
  std::ostringstream out;
  out << kFirstLine << '\n';
  out << "option\tautologon\t" << (data.autoLogon ? 1 : 0) << '\n';
  out << "option\tautologonuser\t" << data.autoLogonUser << '\n';
  for (const User& user : data.users) {
    out << "user\t" << user.id << '\t' << user.name << '\t' << user.fullName << '\t' << kHashScheme << '$'
        << user.password.iterations << '$' << ToHex(user.password.salt) << '$' << ToHex(user.password.hash)
        << '\t' << user.manager << '\t' << user.maker << '\n';
    for (const auto& [key, level] : user.rights)
      out << "right\t" << key.first << '\t' << key.second << '\t' << level << '\n';
  }
  return out.str();
}

bool TestUserStore::Read() {
  Data data;
  struct stat info;
  if (::stat(m_path.c_str(), &info) != 0) {
    if (errno != ENOENT) {
      m_lastError = "The user file cannot be read: " + std::string(std::strerror(errno));
      return false;
    }
  } else {
    std::string text;
    if (!S_ISREG(info.st_mode) || static_cast<size_t>(info.st_size) > kMaxFileBytes) {
      m_lastError = "The user file is not a user store file.";
      return false;
    }
    if (!ReadWholeFile(m_path, text)) {
      m_lastError = "The user file cannot be read.";
      return false;
    }
    if (!Parse(text, data, m_lastError)) return false;
  }
  m_data = std::move(data);
  m_lastError.clear();
  // Tickets of users that are gone or whose file changed under us stay
  // valid only for users that still exist.
  for (auto it = m_tickets.begin(); it != m_tickets.end();) {
    if (Find(m_data, it->first) == nullptr) {
      Wipe(it->second);
      it = m_tickets.erase(it);
    } else {
      ++it;
    }
  }
  return true;
}

bool TestUserStore::Save(const Data& data) {
  // A new file is readable by its owner only: it holds the password hashes.
  if (::access(m_path.c_str(), F_OK) != 0) {
    const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
  }
  if (!WriteFileAtomically(m_path, Format(data))) {
    m_lastError = "The user file cannot be written: " + std::string(std::strerror(errno));
    return false;
  }
  m_data = data;
  m_lastError.clear();
  return true;
}

const TestUserStore::User* TestUserStore::Find(const Data& data, const std::string& name) {
  for (const User& user : data.users)
    if (user.name == name) return &user;
  return nullptr;
}

TestUserStore::User* TestUserStore::Find(Data& data, const std::string& name) {
  return const_cast<User*>(Find(static_cast<const Data&>(data), name));
}

// --- Passwords and tickets -------------------------------------------------------

TestUserStore::PasswordHash TestUserStore::MakeHash(const std::string& password) const {
  PasswordHash made;
  made.iterations = m_iterations;
  made.salt = RandomBytes(kSaltBytes);
  if (!made.salt.empty()) made.hash = Derive(password, made.salt, made.iterations);
  return made;
}

bool TestUserStore::Verify(const PasswordHash& stored, const std::string& password) {
  std::string derived = Derive(password, stored.salt, stored.iterations);
  const bool same = SameBytes(derived, stored.hash);
  Wipe(derived);
  return same;
}

bool TestUserStore::IsTicket(const std::string& name, const std::string& password) const {
  const auto it = m_tickets.find(name);
  return it != m_tickets.end() && SameBytes(it->second, password);
}

std::string TestUserStore::Ticket(const std::string& name) {
  std::string& ticket = m_tickets[name];
  if (ticket.empty()) {
    const std::string random = RandomBytes(kTicketBytes);
    if (!random.empty()) ticket = "ticket:" + ToHex(random);
  }
  return ticket;
}

void TestUserStore::Fill(const User& stored, CUserInfo* user) {
  user->Initialize();
  user->SetUserID(stored.id);
  user->SetUsername(CString(stored.name));
  user->SetUserFullname(CString(stored.fullName));
  user->SetPassword(CString(Ticket(stored.name)));
  CFunctionSecurity rights(m_family);
  for (int i = 0; i < rights.GetFunctionIDCount(); ++i) {
    const int id = rights.GetFunctionID(i);
    const auto it = stored.rights.find({m_machineId, id});
    if (it != stored.rights.end()) rights.SetFunctionSecurity(id, it->second);
  }
  rights.SetMakerParameter(stored.maker);
  rights.SetManagerParameter(stored.manager);
  user->SetSecurity(rights);
}

// --- The interface ------------------------------------------------------------------

int TestUserStore::Connect() {
  m_connected = Read();
  if (m_connected) OpenSharedLogon();
  return m_connected ? 1 : 0;
}

void TestUserStore::OpenSharedLogon() {
  if (m_sharedLogonOpen) return;
  std::error_code ignored;
  const std::string file = std::filesystem::absolute(m_path, ignored).lexically_normal().string();
  const std::string name = "ORV-USERS logon " + file;
  m_sharedLogonOpen = m_sharedLogon.Open(FILE_MAP_ALL_ACCESS, name.c_str(), kSharedLogonSize) != 0;
}

void TestUserStore::PublishLogon(const std::string& name) {
  m_logonUser = name;
  if (!m_sharedLogonOpen) return;
  if (void* view = m_sharedLogon.GetDataPtr(FILE_MAP_WRITE, kSharedLogonSize)) {
    std::memset(view, 0, kSharedLogonSize);
    std::memcpy(view, name.data(), std::min(name.size(), static_cast<size_t>(kMaxText)));
    m_sharedLogon.GetDataPtrUnmap();
  }
}

std::string TestUserStore::CurrentLogon() {
  if (!m_sharedLogonOpen) return m_logonUser;
  std::string name;
  if (const void* view = m_sharedLogon.GetDataPtr(FILE_MAP_READ, kSharedLogonSize)) {
    const char* text = static_cast<const char*>(view);
    name.assign(text, ::strnlen(text, kMaxText));
    m_sharedLogon.GetDataPtrUnmap();
  }
  // A user deleted since counts as logged off.
  return Find(m_data, name) != nullptr ? name : std::string();
}

int TestUserStore::LogonDialog() {
  if (!m_connected || !m_prompt) return 0;
  CString name;
  CString password;
  if (!m_prompt(name, password)) {
    Wipe(password.str());
    return 0;
  }
  const int accepted = Logon(name, password);
  Wipe(password.str());
  return accepted;
}

int TestUserStore::Logon(const char* name, const char* password) {
  if (!m_connected) {
    m_logonUser.clear();
    return 0;
  }
  const User* user = name ? Find(m_data, name) : nullptr;
  std::string given = Text(password);
  const bool accepted = user != nullptr && (IsTicket(user->name, given) || Verify(user->password, given));
  Wipe(given);
  // A failed logon ends the store's logon.
  PublishLogon(accepted ? user->name : std::string());
  return accepted ? 1 : 0;
}

int TestUserStore::GetLogonUserInfo(CUserInfo* user) {
  const std::string logon = CurrentLogon();
  const User* stored = logon.empty() ? nullptr : Find(m_data, logon);
  if (stored == nullptr || user == nullptr) return 0;
  Fill(*stored, user);
  return 1;
}

int TestUserStore::IsAutoLogon() { return m_connected && m_data.autoLogon ? 1 : 0; }

int TestUserStore::SetAutoLogon(int autoLogon) {
  if (!m_connected) return 0;
  Data changed = m_data;
  changed.autoLogon = autoLogon != 0;
  return Save(changed) ? 1 : 0;
}

CString TestUserStore::GetAutoLogonUserName() {
  return m_connected ? CString(m_data.autoLogonUser) : CString();
}

CString TestUserStore::GetAutoLogonPassword() {
  if (!m_connected || !m_data.autoLogon || Find(m_data, m_data.autoLogonUser) == nullptr) return CString();
  return CString(Ticket(m_data.autoLogonUser));
}

int TestUserStore::SetAutoLogonUser(const char* name) {
  if (!m_connected) return 0;
  const std::string wanted = Text(name);
  if (!wanted.empty() && Find(m_data, wanted) == nullptr) return 0;
  Data changed = m_data;
  changed.autoLogonUser = wanted;
  return Save(changed) ? 1 : 0;
}

int TestUserStore::GetUserInfo(const char* name, CUserInfo* user) {
  const User* stored = m_connected && name ? Find(m_data, name) : nullptr;
  if (stored == nullptr || user == nullptr) return 0;
  Fill(*stored, user);
  return 1;
}

int TestUserStore::ReloadUserList() {
  if (!m_connected) return Connect();
  return Read() ? 1 : 0;
}

int TestUserStore::GetUserCount() { return m_connected ? static_cast<int>(m_data.users.size()) : -1; }

CString TestUserStore::GetUserName(int index) {
  if (!m_connected || index < 0 || index >= static_cast<int>(m_data.users.size())) return CString();
  return CString(m_data.users[static_cast<size_t>(index)].name);
}

namespace {

// The levels a user's rights hold, without the manager and maker flags
// that would answer 1 for every function.
std::map<int, int> PlainLevels(const CFunctionSecurity& security) {
  CFunctionSecurity plain(security);
  plain.SetMakerParameter(0);
  plain.SetManagerParameter(0);
  std::map<int, int> levels;
  for (int i = 0; i < plain.GetFunctionIDCount(); ++i) {
    const int id = plain.GetFunctionID(i);
    levels.emplace(id, plain.GetFunctionSecurity(id));
  }
  return levels;
}

}  // namespace

// The registered family's levels replace the stored ones of that family;
// other families' levels stay.
void TestUserStore::StoreRights(User& stored, const CUserInfo& user) const {
  std::erase_if(stored.rights, [&](const auto& entry) { return entry.first.first == m_machineId; });
  for (const auto& [id, level] : PlainLevels(user.GetSecurity())) stored.rights[{m_machineId, id}] = level;
  stored.manager = user.GetManagerFlag();
  stored.maker = user.GetMakerFlag();
}

int TestUserStore::SaveFunctionSecurity(const CUserInfo& user) {
  if (!m_connected) return 0;
  Data changed = m_data;
  User* stored = Find(changed, user.GetUsername().str());
  if (stored == nullptr) return 0;
  StoreRights(*stored, user);
  return Save(changed) ? 1 : 0;
}

int TestUserStore::AddUserInfo(const CUserInfo& user) {
  if (!m_connected) return 0;
  const std::string name = user.GetUsername().str();
  const std::string fullName = user.GetUserFullname().str();
  if (name.empty() || !IsStorableText(name) || !IsStorableText(fullName)) {
    m_lastError = "The user name or full name cannot be stored.";
    return 0;
  }
  Data changed = m_data;
  User* stored = Find(changed, name);
  std::string password = user.GetPassword().str();
  bool newPassword = true;
  if (stored == nullptr) {
    int next = 1;
    for (const User& other : changed.users) next = std::max(next, other.id + 1);
    changed.users.push_back(User());
    stored = &changed.users.back();
    stored->name = name;
    stored->id = user.GetUserID() > 0 ? user.GetUserID() : next;
  } else {
    if (user.GetUserID() > 0) stored->id = user.GetUserID();
    newPassword = !password.empty() && !IsTicket(name, password);
  }
  stored->fullName = fullName;
  if (newPassword) stored->password = MakeHash(password);
  Wipe(password);
  if (newPassword && stored->password.hash.empty()) {
    m_lastError = "The password could not be hashed.";
    return 0;
  }
  StoreRights(*stored, user);
  if (!Save(changed)) return 0;
  if (newPassword) {
    // The old ticket stood for the old password.
    const auto it = m_tickets.find(name);
    if (it != m_tickets.end()) {
      Wipe(it->second);
      m_tickets.erase(it);
    }
  }
  return 1;
}

int TestUserStore::DeleteUserInfo(const char* name) {
  if (!m_connected || name == nullptr || Find(m_data, name) == nullptr) return 0;
  Data changed = m_data;
  std::erase_if(changed.users, [&](const User& user) { return user.name == name; });
  if (changed.autoLogonUser == name) changed.autoLogonUser.clear();
  if (!Save(changed)) return 0;
  const auto it = m_tickets.find(name);
  if (it != m_tickets.end()) {
    Wipe(it->second);
    m_tickets.erase(it);
  }
  if (m_logonUser == name) m_logonUser.clear();
  // The deleted user's logon ends (another user's stays).
  if (CurrentLogon().empty()) PublishLogon(std::string());
  return 1;
}

int TestUserStore::RegisterFunctionSecurity(const CFunctionSecurity& security) {
  m_family = security;
  m_machineId = security.GetMachineID();
  return 1;
}

}  // namespace orv
