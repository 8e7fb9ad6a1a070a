#include "PrivateProfile.h"

#include <cstring>
#include <vector>

#include "NumText.h"
#include "ProfileIni.h"

namespace {

constexpr DWORD kTextBuffer = 1024;
constexpr DWORD kSectionBuffer = 32767;

CString KeyText(int key) {
  CString text;
  text.Format("%d", key);
  return text;
}

// Registry keys are opened and closed by each operation: the object owns no
// handle, so copies of it are independent.
class OpenKey {
 public:
  OpenKey() = default;
  ~OpenKey() {
    if (key_) RegCloseKey(key_);
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;

  bool Open(HKEY root, const char* path, REGSAM access) {
    return root && RegOpenKeyEx(root, path, 0, access, &key_) == ERROR_SUCCESS;
  }
  // Opens the key for writing, creating it as the original did (class
  // "Class", non-volatile, full access).
  bool Create(HKEY root, const char* path) {
    char keyClass[] = "Class";
    DWORD disposition = 0;
    return root && RegCreateKeyEx(root, path, 0, keyClass, REG_OPTION_NON_VOLATILE,
                                  KEY_ALL_ACCESS, nullptr, &key_, &disposition) == ERROR_SUCCESS;
  }
  HKEY Get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

int SetRegistryValue(HKEY root, const char* path, const char* key, DWORD type, const void* data,
                     DWORD size) {
  OpenKey k;
  if (!k.Create(root, path)) return 0;
  return RegSetValueEx(k.Get(), key, 0, type, static_cast<const BYTE*>(data), size) ==
                 ERROR_SUCCESS
             ? 1
             : 0;
}

}  // namespace

CPrivateProfile::CPrivateProfile() = default;

CPrivateProfile::CPrivateProfile(const char* path, int mode) { Open(path, mode); }

CPrivateProfile::~CPrivateProfile() { Close(); }

void CPrivateProfile::Open(const char* path, int mode) {
  m_strPath.Empty();
  m_nMode = mode;
  Close();
  if (mode != 1) {
    if (path) m_strPath = path;
    return;
  }
  const CString full(path);
  static const struct {
    const char* name;
    HKEY root;
  } roots[] = {{"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
               {"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
               {"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT}};
  for (const auto& r : roots) {
    const int length = static_cast<int>(std::strlen(r.name));
    if (full.Left(length).CompareNoCase(r.name) == 0) {
      m_hRoot = r.root;
      m_strPath = full.Mid(length + 1);  // the separating backslash skipped
      break;
    }
  }
  if (m_strPath.IsEmpty() || m_strPath[m_strPath.GetLength() - 1] != '\\') m_strPath += '\\';
}

void CPrivateProfile::Close() {
  m_hRoot = nullptr;
  m_strPath.Empty();
}

CString CPrivateProfile::KeyPath(const char* section) const { return m_strPath + section; }

CString CPrivateProfile::Get(const char* section, const char* key, const char* defaultValue) {
  if (IsRegistry()) {
    OpenKey k;
    if (!k.Open(m_hRoot, KeyPath(section), KEY_QUERY_VALUE)) return CString(defaultValue);
    // One byte more than the value may fill keeps the text terminated.
    char buffer[kTextBuffer + 1] = {};
    DWORD size = kTextBuffer;
    if (RegQueryValueEx(k.Get(), key, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size) !=
        ERROR_SUCCESS)
      return CString(defaultValue);
    return CString(buffer);
  }
  if (m_strPath.IsEmpty()) return CString(defaultValue);
  char buffer[kTextBuffer] = {};
  if (GetPrivateProfileString(section, key, defaultValue, buffer, kTextBuffer, m_strPath) >= 1)
    return CString(buffer);
  return CString(defaultValue);
}

CString CPrivateProfile::Get(const char* section, int key, const char* defaultValue) {
  return Get(section, KeyText(key), defaultValue);
}

int CPrivateProfile::Get(const char* section, const char* key, int defaultValue) {
  if (IsRegistry()) {
    OpenKey k;
    if (!k.Open(m_hRoot, KeyPath(section), KEY_QUERY_VALUE)) return defaultValue;
    BYTE bytes[4] = {};
    DWORD size = sizeof bytes;
    // Only a value of exactly four bytes is a number; a shorter one would
    // leave bytes of the default in the result.
    if (RegQueryValueEx(k.Get(), key, nullptr, nullptr, bytes, &size) != ERROR_SUCCESS ||
        size != sizeof bytes)
      return defaultValue;
    return static_cast<int>(static_cast<DWORD>(bytes[0]) | (static_cast<DWORD>(bytes[1]) << 8) |
                            (static_cast<DWORD>(bytes[2]) << 16) |
                            (static_cast<DWORD>(bytes[3]) << 24));
  }
  if (m_strPath.IsEmpty()) return defaultValue;
  char buffer[kTextBuffer] = {};
  if (GetPrivateProfileString(section, key, KeyText(defaultValue), buffer, kTextBuffer,
                              m_strPath) >= 1)
    return orv::AtoI(buffer);
  return defaultValue;
}

int CPrivateProfile::Get(const char* section, int key, int defaultValue) {
  return Get(section, KeyText(key), defaultValue);
}

int CPrivateProfile::Get(const char* section, const char* key, void* data, DWORD* size) {
  if (!IsRegistry()) return 0;
  OpenKey k;
  if (!k.Open(m_hRoot, KeyPath(section), KEY_QUERY_VALUE)) return 0;
  return RegQueryValueEx(k.Get(), key, nullptr, nullptr, static_cast<BYTE*>(data), size) ==
                 ERROR_SUCCESS
             ? 1
             : 0;
}

int CPrivateProfile::Set(const char* section, const char* key, const char* value) {
  if (IsRegistry()) {
    if (!value) return 0;
    return SetRegistryValue(m_hRoot, KeyPath(section), key, REG_SZ, value,
                            static_cast<DWORD>(std::strlen(value)));
  }
  if (m_strPath.IsEmpty()) return 0;
  return WritePrivateProfileString(section, key, value, m_strPath) ? 1 : 0;
}

int CPrivateProfile::Set(const char* section, int key, const char* value) {
  return Set(section, KeyText(key), value);
}

int CPrivateProfile::Set(const char* section, const char* key, int value) {
  if (IsRegistry()) {
    const auto v = static_cast<DWORD>(value);
    const BYTE bytes[4] = {static_cast<BYTE>(v), static_cast<BYTE>(v >> 8),
                           static_cast<BYTE>(v >> 16), static_cast<BYTE>(v >> 24)};
    return SetRegistryValue(m_hRoot, KeyPath(section), key, REG_DWORD, bytes, sizeof bytes);
  }
  return Set(section, key, KeyText(value).GetString());
}

int CPrivateProfile::Set(const char* section, int key, int value) {
  return Set(section, KeyText(key), value);
}

int CPrivateProfile::Set(const char* section, const char* key, const void* data, DWORD size) {
  if (!IsRegistry()) return 0;
  return SetRegistryValue(m_hRoot, KeyPath(section), key, REG_BINARY, data, size);
}

int CPrivateProfile::Delete(const char* section) {
  if (!IsRegistry()) return 0;
  const CString path = KeyPath(section);
  {
    OpenKey k;
    if (!k.Open(m_hRoot, path, KEY_READ)) return 0;
  }
  // One change of the store: nothing is left half removed.
  return RegDeleteTree(m_hRoot, path) == ERROR_SUCCESS ? 1 : 0;
}

int CPrivateProfile::GetAllStrings(const char* section, CStringArray& lines) {
  if (m_nMode != 0) return 0;
  std::vector<char> buffer(kSectionBuffer);
  const DWORD n = GetPrivateProfileSection(section, buffer.data(), kSectionBuffer, m_strPath);
  if (n == kSectionBuffer - 2) return 0;
  lines.RemoveAll();
  for (DWORD i = 0; i < n;) {
    const CString line(buffer.data() + i);
    lines.Add(line);
    i += static_cast<DWORD>(line.GetLength()) + 1;
  }
  return 1;
}

namespace {

// Replaces the tree at "to" by a copy of the tree at "from" (both below root).
// The source is checked first, so a missing source removes nothing.
int CopyKeyTree(HKEY root, const CString& from, const CString& to) {
  OpenKey source;
  if (!source.Open(root, from, KEY_READ)) return 0;
  const LONG removed = RegDeleteTree(root, to);
  if (removed != ERROR_SUCCESS && removed != ERROR_FILE_NOT_FOUND) return 0;
  OpenKey target;
  if (!target.Create(root, to)) return 0;
  return RegCopyTree(source.Get(), nullptr, target.Get()) == ERROR_SUCCESS ? 1 : 0;
}

// The copy is a sibling key: an empty suffix would name the key itself and a
// suffix with a backslash a key inside it, and either would destroy the tree
// it copies.
bool IsSiblingSuffix(const char* suffix) {
  return suffix && *suffix && CString(suffix).Find('\\') < 0;
}

}  // namespace

int CPrivateProfile::Backup(const char* suffix) {
  if (!IsRegistry() || !m_hRoot || !IsSiblingSuffix(suffix)) return 0;
  const CString source = m_strPath.Left(m_strPath.GetLength() - 1);
  if (source.IsEmpty()) return 0;
  return CopyKeyTree(m_hRoot, source, source + suffix);
}

int CPrivateProfile::Restore(const char* suffix) {
  if (!IsRegistry() || !m_hRoot || !IsSiblingSuffix(suffix)) return 0;
  const CString source = m_strPath.Left(m_strPath.GetLength() - 1);
  if (source.IsEmpty()) return 0;
  return CopyKeyTree(m_hRoot, source + suffix, source);
}
