#include "Registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <new>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "AtomicFile.h"
#include "CodePage.h"
#include "FileLock.h"
#include "OrvString.h"
#include "XdgFolders.h"

struct orv::RegistryKey {
  int root;
  std::vector<std::string> path;
  REGSAM access;
};

namespace orv {
namespace {

constexpr int kRootCount = 3;
const char* const kRootNames[kRootCount] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",
                                            "HKEY_LOCAL_MACHINE"};
const char kHeader[] = "ORVANE-REGISTRY 1";
constexpr size_t kMaxDepth = 512;
constexpr size_t kMaxKeyName = 255;

struct Value {
  std::string name;
  DWORD type;
  std::string data;
};

// A key with its sub-keys and values in the order of creation (the order of
// enumeration), and both indexed by their case-folded names, so a look-up
// costs the same in a root of 20,000 keys as in one of ten.
struct Key {
  std::string name;
  std::vector<Value> values;
  std::vector<std::unique_ptr<Key>> children;

  Key* Child(std::string_view childName) const {
    const auto it = childIndex_.find(MbsFoldCase(childName));
    return it == childIndex_.end() ? nullptr : it->second;
  }
  Key* AddChild(std::string childName) {
    children.push_back(std::make_unique<Key>());
    Key* child = children.back().get();
    child->name = std::move(childName);
    childIndex_.emplace(MbsFoldCase(child->name), child);
    return child;
  }
  void RemoveChild(const Key* child) {
    childIndex_.erase(MbsFoldCase(child->name));
    children.erase(std::find_if(children.begin(), children.end(),
                                [&](const std::unique_ptr<Key>& c) { return c.get() == child; }));
  }
  Value* FindValue(std::string_view valueName) {
    const auto it = valueIndex_.find(MbsFoldCase(valueName));
    return it == valueIndex_.end() ? nullptr : &values[it->second];
  }
  const Value* FindValue(std::string_view valueName) const { return const_cast<Key*>(this)->FindValue(valueName); }
  // True when the value changed.
  bool SetValue(std::string_view valueName, DWORD type, std::string data) {
    if (Value* v = FindValue(valueName)) {
      if (v->type == type && v->data == data) return false;
      v->type = type;
      v->data = std::move(data);
      return true;
    }
    values.push_back(Value{std::string(valueName), type, std::move(data)});
    valueIndex_.emplace(MbsFoldCase(valueName), values.size() - 1);
    return true;
  }
  // False when there is no such value.
  bool RemoveValue(std::string_view valueName) {
    const auto it = valueIndex_.find(MbsFoldCase(valueName));
    if (it == valueIndex_.end()) return false;
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(it->second));
    valueIndex_.clear();
    for (size_t i = 0; i < values.size(); ++i) valueIndex_.emplace(MbsFoldCase(values[i].name), i);
    return true;
  }
  void Clear() {
    values.clear();
    children.clear();
    valueIndex_.clear();
    childIndex_.clear();
  }
  std::unique_ptr<Key> Clone() const {
    auto copy = std::make_unique<Key>();
    copy->name = name;
    copy->values = values;
    copy->valueIndex_ = valueIndex_;
    for (const auto& c : children) {
      copy->children.push_back(c->Clone());
      copy->childIndex_.emplace(MbsFoldCase(c->name), copy->children.back().get());
    }
    return copy;
  }
  size_t Height() const {
    size_t h = 0;
    for (const auto& c : children) h = std::max(h, c->Height() + 1);
    return h;
  }

 private:
  std::unordered_map<std::string, Key*> childIndex_;
  std::unordered_map<std::string, size_t> valueIndex_;
};

using Path = std::vector<std::string>;

Key* Find(Key& root, const Path& path) {
  Key* k = &root;
  for (const auto& name : path)
    if (!(k = k->Child(name))) return nullptr;
  return k;
}
const Key* Find(const Key& root, const Path& path) { return Find(const_cast<Key&>(root), path); }

// Values of merged keys replace those of the same name; keys of the same
// name are merged.
void Merge(Key& into, const Key& from) {
  for (const auto& v : from.values) into.SetValue(v.name, v.type, v.data);
  for (const auto& c : from.children) {
    Key* target = into.Child(c->name);
    if (!target) target = into.AddChild(c->name);
    Merge(*target, *c);
  }
}

// --- Handles -----------------------------------------------------------------

std::mutex g_handleMutex;
std::unordered_set<RegistryKey*>& Handles() {
  static std::unordered_set<RegistryKey*> handles;
  return handles;
}

int RootIndex(HKEY h) {
  if (h == HKEY_CLASSES_ROOT) return 0;
  if (h == HKEY_CURRENT_USER) return 1;
  if (h == HKEY_LOCAL_MACHINE) return 2;
  return -1;
}

struct Resolved {
  int root = 0;
  Path path;
  REGSAM access = 0;
};

LONG Resolve(HKEY h, Resolved& out) {
  const int root = RootIndex(h);
  if (root >= 0) {
    out.root = root;
    out.path.clear();
    out.access = KEY_ALL_ACCESS;
    return ERROR_SUCCESS;
  }
  std::lock_guard<std::mutex> lock(g_handleMutex);
  if (!h || !Handles().count(h)) return ERROR_INVALID_HANDLE;
  out.root = h->root;
  out.path = h->path;
  out.access = h->access;
  return ERROR_SUCCESS;
}

HKEY NewHandle(int root, Path path, REGSAM access) {
  auto* key = new RegistryKey{root, std::move(path), access};
  std::lock_guard<std::mutex> lock(g_handleMutex);
  Handles().insert(key);
  return key;
}

// Splits a key path at '\' (never at the trail byte of a double-byte
// character) and appends its components to path.
LONG AppendPath(const char* subKey, Path& path) {
  if (subKey) {
    const UINT cp = GetACP();
    std::string part;
    for (size_t i = 0; subKey[i];) {
      const auto c = static_cast<unsigned char>(subKey[i]);
      if (IsLeadByte(c, cp) && subKey[i + 1]) {
        part.append(subKey + i, 2);
        i += 2;
      } else if (c == '\\') {
        if (!part.empty()) path.push_back(std::move(part));
        part.clear();
        ++i;
      } else {
        part += static_cast<char>(c);
        ++i;
      }
    }
    if (!part.empty()) path.push_back(std::move(part));
  }
  if (path.size() > kMaxDepth) return ERROR_INVALID_PARAMETER;
  for (const auto& p : path)
    if (p.size() > kMaxKeyName) return ERROR_INVALID_PARAMETER;
  return ERROR_SUCCESS;
}

// --- The root files -------------------------------------------------------------

std::string RootFile(const std::string& folder, int root) {
  return folder + "/" + kRootNames[root] + ".reg";
}

void AppendQuoted(std::string& out, std::string_view bytes) {
  static const char hex[] = "0123456789ABCDEF";
  out += " \"";
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c > 0x7E || c == '"' || c == '%') {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 0x0F];
    } else {
      out += ch;
    }
  }
  out += '"';
}

void SerializeKey(const Key& key, std::vector<const std::string*>& path, std::string& out) {
  out += 'K';
  for (const std::string* p : path) AppendQuoted(out, *p);
  out += '\n';
  for (const auto& v : key.values) {
    out += "V ";
    out += std::to_string(v.type);
    AppendQuoted(out, v.name);
    AppendQuoted(out, v.data);
    out += '\n';
  }
  for (const auto& c : key.children) {
    path.push_back(&c->name);
    SerializeKey(*c, path, out);
    path.pop_back();
  }
}

std::string Serialize(const Key& root) {
  std::string out = std::string(kHeader) + "\n";
  std::vector<const std::string*> path;
  SerializeKey(root, path, out);
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reads the quoted texts " "..." ..." of a line from pos to its end.
bool ParseQuoted(std::string_view line, size_t pos, std::vector<std::string>& out) {
  while (pos < line.size()) {
    if (line[pos] != ' ' || pos + 1 >= line.size() || line[pos + 1] != '"') return false;
    pos += 2;
    std::string text;
    for (;;) {
      if (pos >= line.size()) return false;
      const char c = line[pos];
      if (c == '"') {
        ++pos;
        break;
      }
      if (c == '%') {
        if (pos + 2 >= line.size()) return false;
        const int hi = HexDigit(line[pos + 1]);
        const int lo = HexDigit(line[pos + 2]);
        if (hi < 0 || lo < 0) return false;
        text += static_cast<char>(hi * 16 + lo);
        pos += 3;
      } else {
        text += c;
        ++pos;
      }
    }
    out.push_back(std::move(text));
  }
  return true;
}

bool Parse(const std::string& data, Key& root) {
  if (data.empty()) return true;
  size_t pos = 0;
  bool first = true;
  Key* current = nullptr;
  while (pos < data.size()) {
    size_t end = data.find('\n', pos);
    if (end == std::string::npos) end = data.size();
    std::string_view line(data.data() + pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      if (line != kHeader) return false;
      first = false;
      continue;
    }
    if (line.empty()) continue;
    std::vector<std::string> parts;
    if (line[0] == 'K') {
      if (!ParseQuoted(line, 1, parts) || parts.size() > kMaxDepth) return false;
      Key* k = &root;
      for (auto& name : parts) {
        if (name.empty()) return false;
        Key* next = k->Child(name);
        k = next ? next : k->AddChild(std::move(name));
      }
      current = k;
    } else if (line.size() > 2 && line[0] == 'V' && line[1] == ' ') {
      size_t p = 2;
      DWORD type = 0;
      size_t digits = 0;
      while (p < line.size() && line[p] >= '0' && line[p] <= '9' && digits < 10) {
        type = type * 10 + static_cast<DWORD>(line[p] - '0');
        ++p;
        ++digits;
      }
      if (!digits || !current || !ParseQuoted(line, p, parts) || parts.size() != 2) return false;
      current->SetValue(parts[0], type, std::move(parts[1]));
    } else {
      return false;
    }
  }
  return !first;
}

LONG ReadError(int error) { return error == EACCES ? ERROR_ACCESS_DENIED : ERROR_BADDB; }

// What tells one version of a root file from the next: a write replaces the
// file (a new inode) and gives it a new change time.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};

  static FileIdentity Of(const struct stat& st) {
    return FileIdentity{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
  }
  bool operator==(const FileIdentity& o) const {
    return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
           changed.tv_nsec == o.changed.tv_nsec;
  }
};

// The parsed root of each file, kept while the file stays the same; the
// names' folding depends on the code page, so a change of it parses anew.
struct CachedRoot {
  std::string file;
  FileIdentity identity;
  UINT codePage = 0;
  std::shared_ptr<const Key> tree;
};
std::mutex g_cacheMutex;
CachedRoot g_cache[kRootCount];

void Remember(int root, const std::string& file, const FileIdentity& identity, std::shared_ptr<const Key> tree) {
  std::lock_guard<std::mutex> lock(g_cacheMutex);
  g_cache[root] = CachedRoot{file, identity, GetACP(), std::move(tree)};
}

// The root file's keys: from the cache while the file is unchanged, else
// read and parsed (and kept). A missing file is an empty root.
LONG LoadRoot(int root, const std::string& file, std::shared_ptr<const Key>& tree) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) return ReadError(errno);
    tree = std::make_shared<const Key>();
    return ERROR_SUCCESS;
  }
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return ReadError(errno);
  // The identity is taken from the descriptor that is read: what is kept
  // under it is exactly that version of the file.
  const FileIdentity identity = FileIdentity::Of(st);
  {
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    const CachedRoot& cached = g_cache[root];
    if (cached.tree && cached.file == file && cached.identity == identity && cached.codePage == GetACP()) {
      tree = cached.tree;
      return ERROR_SUCCESS;
    }
  }
  std::string data;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return ReadError(errno);
    }
    if (n == 0) break;
    data.append(buffer, static_cast<size_t>(n));
  }
  auto parsed = std::make_shared<Key>();
  if (!Parse(data, *parsed)) return ERROR_BADDB;
  tree = parsed;
  Remember(root, file, identity, std::move(parsed));
  return ERROR_SUCCESS;
}

LONG Snapshot(int root, std::shared_ptr<const Key>& tree) {
  const std::string folder = RegistryFolder();
  if (folder.empty()) {
    tree = std::make_shared<const Key>();
    return ERROR_SUCCESS;
  }
  return LoadRoot(root, RootFile(folder, root), tree);
}

// Read-modify-write of a root file under its lock. change(tree, changed)
// answers the result; the file is written only when it succeeded and changed
// something.
template <typename Change>
LONG Transact(int root, Change change) {
  const std::string folder = RegistryFolder();
  if (folder.empty()) return ERROR_CANTWRITE;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  ExclusiveFileLock lock;
  if (!lock.Acquire(folder + "/" + kRootNames[root] + ".lock", O_RDWR | O_CREAT))
    return errno == EACCES ? ERROR_ACCESS_DENIED : ERROR_CANTWRITE;

  const std::string file = RootFile(folder, root);
  std::shared_ptr<const Key> current;
  LONG result = LoadRoot(root, file, current);
  if (result != ERROR_SUCCESS) return result;
  // The kept tree may be in a reader's hands: the change works on a copy.
  std::shared_ptr<Key> tree = current->Clone();
  bool changed = false;
  result = change(*tree, changed);
  if (result != ERROR_SUCCESS || !changed) return result;
  if (!WriteFileAtomically(file, Serialize(*tree))) return ERROR_CANTWRITE;
  // Nobody else writes the file while the lock is held: what was just
  // written is what the file holds.
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0) Remember(root, file, FileIdentity::Of(st), std::move(tree));
  return ERROR_SUCCESS;
}

// Every call answers a result code: nothing may escape to the caller.
template <typename Body>
LONG Guarded(Body body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return ERROR_OUTOFMEMORY;
  } catch (...) {
    return ERROR_CANTWRITE;
  }
}

// Copies a value's bytes out as RegQueryValueEx does.
LONG CopyData(const Value& v, DWORD* type, BYTE* data, DWORD* cbData) {
  if (type) *type = v.type;
  const auto size = static_cast<DWORD>(v.data.size());
  if (data) {
    if (*cbData < size) {
      *cbData = size;
      return ERROR_MORE_DATA;
    }
    std::memcpy(data, v.data.data(), size);
  }
  if (cbData) *cbData = size;
  return ERROR_SUCCESS;
}

// Copies a name into a buffer of *cch characters; the length goes to *cch.
LONG CopyName(const std::string& name, LPSTR buffer, DWORD* cch) {
  if (*cch <= name.size()) return ERROR_MORE_DATA;
  std::memcpy(buffer, name.data(), name.size());
  buffer[name.size()] = '\0';
  *cch = static_cast<DWORD>(name.size());
  return ERROR_SUCCESS;
}

// The key a handle names, in the current state of its root; need: the
// rights the call requires of the handle.
LONG ReadKey(HKEY hKey, REGSAM need, std::shared_ptr<const Key>& tree, const Key*& key) {
  Resolved at;
  LONG rc = Resolve(hKey, at);
  if (rc != ERROR_SUCCESS) return rc;
  if ((at.access & need) != need) return ERROR_ACCESS_DENIED;
  if ((rc = Snapshot(at.root, tree)) != ERROR_SUCCESS) return rc;
  key = Find(*tree, at.path);
  return key ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

// Changes the key a handle names: change(key, changed) inside one locked
// read-modify-write of its root.
template <typename Change>
LONG ChangeKey(HKEY hKey, REGSAM need, Change change) {
  Resolved at;
  LONG rc = Resolve(hKey, at);
  if (rc != ERROR_SUCCESS) return rc;
  if ((at.access & need) != need) return ERROR_ACCESS_DENIED;
  return Transact(at.root, [&](Key& tree, bool& changed) -> LONG {
    Key* k = Find(tree, at.path);
    return k ? change(*k, changed) : ERROR_KEY_DELETED;
  });
}

// Removes the key at path (never a root); withTree: also when it has sub-keys.
LONG RemoveKey(HKEY hKey, LPCSTR subKey, bool withTree) {
  return Guarded([&]() -> LONG {
    Resolved at;
    LONG rc = Resolve(hKey, at);
    if (rc == ERROR_SUCCESS) rc = AppendPath(subKey, at.path);
    if (rc != ERROR_SUCCESS) return rc;
    if (at.path.empty()) return ERROR_ACCESS_DENIED;
    return Transact(at.root, [&](Key& tree, bool& changed) -> LONG {
      Path parentPath(at.path.begin(), at.path.end() - 1);
      Key* parent = Find(tree, parentPath);
      Key* k = parent ? parent->Child(at.path.back()) : nullptr;
      if (!k) return ERROR_FILE_NOT_FOUND;
      if (!withTree && !k->children.empty()) return ERROR_ACCESS_DENIED;
      parent->RemoveChild(k);
      changed = true;
      return ERROR_SUCCESS;
    });
  });
}

}  // namespace

std::string RegistryFolder() {
  const char* env = std::getenv("ORV_REGISTRY_DIR");
  if (env && *env) return env;
  const std::string config = XdgConfigHome();
  return config.empty() ? std::string() : config + "/orvane/registry";
}

}  // namespace orv

using orv::Guarded;
using orv::Key;
using orv::Path;
using orv::Resolved;

LONG RegOpenKeyEx(HKEY hKey, LPCSTR subKey, DWORD, REGSAM samDesired, HKEY* result) {
  return Guarded([&]() -> LONG {
    if (!result) return ERROR_INVALID_PARAMETER;
    Resolved at;
    LONG rc = orv::Resolve(hKey, at);
    if (rc == ERROR_SUCCESS) rc = orv::AppendPath(subKey, at.path);
    if (rc != ERROR_SUCCESS) return rc;
    std::shared_ptr<const Key> tree;
    if ((rc = orv::Snapshot(at.root, tree)) != ERROR_SUCCESS) return rc;
    if (!orv::Find(*tree, at.path)) return ERROR_FILE_NOT_FOUND;
    *result = orv::NewHandle(at.root, std::move(at.path), samDesired);
    return ERROR_SUCCESS;
  });
}

LONG RegCreateKeyEx(HKEY hKey, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM samDesired, void*,
                    HKEY* result, DWORD* disposition) {
  return Guarded([&]() -> LONG {
    if (!result) return ERROR_INVALID_PARAMETER;
    Resolved at;
    LONG rc = orv::Resolve(hKey, at);
    const size_t baseDepth = at.path.size();
    if (rc == ERROR_SUCCESS) rc = orv::AppendPath(subKey, at.path);
    if (rc != ERROR_SUCCESS) return rc;
    bool created = false;
    std::shared_ptr<const Key> snapshot;
    // A key that is there already is opened without taking the lock, so a
    // store on read-only media still opens.
    if (orv::Snapshot(at.root, snapshot) != ERROR_SUCCESS || !orv::Find(*snapshot, at.path)) {
      rc = orv::Transact(at.root, [&](Key& tree, bool& changed) -> LONG {
        Key* k = &tree;
        for (size_t i = 0; i < at.path.size(); ++i) {
          Key* next = k->Child(at.path[i]);
          if (!next) {
            if (i < baseDepth) return ERROR_KEY_DELETED;
            if (!(at.access & KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
            next = k->AddChild(at.path[i]);
            created = changed = true;
          }
          k = next;
        }
        return ERROR_SUCCESS;
      });
      if (rc != ERROR_SUCCESS) return rc;
    }
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = orv::NewHandle(at.root, std::move(at.path), samDesired);
    return ERROR_SUCCESS;
  });
}

LONG RegCloseKey(HKEY hKey) {
  if (orv::RootIndex(hKey) >= 0) return ERROR_SUCCESS;
  {
    std::lock_guard<std::mutex> lock(orv::g_handleMutex);
    if (!hKey || !orv::Handles().erase(hKey)) return ERROR_INVALID_HANDLE;
  }
  delete hKey;
  return ERROR_SUCCESS;
}

LONG RegQueryValueEx(HKEY hKey, LPCSTR valueName, DWORD*, DWORD* type, BYTE* data,
                     DWORD* cbData) {
  return Guarded([&]() -> LONG {
    if (data && !cbData) return ERROR_INVALID_PARAMETER;
    std::shared_ptr<const Key> tree;
    const Key* k = nullptr;
    const LONG rc = orv::ReadKey(hKey, KEY_QUERY_VALUE, tree, k);
    if (rc != ERROR_SUCCESS) return rc;
    const orv::Value* v = k->FindValue(valueName ? valueName : "");
    return v ? orv::CopyData(*v, type, data, cbData) : ERROR_FILE_NOT_FOUND;
  });
}

LONG RegSetValueEx(HKEY hKey, LPCSTR valueName, DWORD, DWORD type, const BYTE* data,
                   DWORD cbData) {
  return Guarded([&]() -> LONG {
    if (!data && cbData) return ERROR_INVALID_PARAMETER;
    std::string bytes(reinterpret_cast<const char*>(data), data ? cbData : 0);
    return orv::ChangeKey(hKey, KEY_SET_VALUE, [&](Key& k, bool& changed) -> LONG {
      changed = k.SetValue(valueName ? valueName : "", type, std::move(bytes));
      return ERROR_SUCCESS;
    });
  });
}

LONG RegDeleteValue(HKEY hKey, LPCSTR valueName) {
  return Guarded([&]() -> LONG {
    return orv::ChangeKey(hKey, KEY_SET_VALUE, [&](Key& k, bool& changed) -> LONG {
      if (!k.RemoveValue(valueName ? valueName : "")) return ERROR_FILE_NOT_FOUND;
      changed = true;
      return ERROR_SUCCESS;
    });
  });
}

LONG RegDeleteKey(HKEY hKey, LPCSTR subKey) {
  if (!subKey) return ERROR_INVALID_PARAMETER;
  return orv::RemoveKey(hKey, subKey, false);
}

LONG RegDeleteTree(HKEY hKey, LPCSTR subKey) {
  if (subKey) return orv::RemoveKey(hKey, subKey, true);
  return Guarded([&]() -> LONG {
    return orv::ChangeKey(hKey, 0, [&](Key& k, bool& changed) -> LONG {
      changed = !k.values.empty() || !k.children.empty();
      k.Clear();
      return ERROR_SUCCESS;
    });
  });
}

LONG RegCopyTree(HKEY hKeySrc, LPCSTR subKey, HKEY hKeyDest) {
  return Guarded([&]() -> LONG {
    Resolved from, to;
    LONG rc = orv::Resolve(hKeySrc, from);
    if (rc == ERROR_SUCCESS) rc = orv::AppendPath(subKey, from.path);
    if (rc == ERROR_SUCCESS) rc = orv::Resolve(hKeyDest, to);
    if (rc != ERROR_SUCCESS) return rc;
    constexpr REGSAM kRead = KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS;
    constexpr REGSAM kWrite = KEY_SET_VALUE | KEY_CREATE_SUB_KEY;
    if ((from.access & kRead) != kRead || (to.access & kWrite) != kWrite)
      return ERROR_ACCESS_DENIED;
    std::shared_ptr<const Key> other;
    if (from.root != to.root && (rc = orv::Snapshot(from.root, other)) != ERROR_SUCCESS) return rc;
    return orv::Transact(to.root, [&](Key& tree, bool& changed) -> LONG {
      const Key* source = from.root == to.root ? orv::Find(tree, from.path) : orv::Find(*other, from.path);
      if (!source) return ERROR_FILE_NOT_FOUND;
      // Copied first, so a key copied into its own sub-tree copies its
      // state before the copy.
      std::unique_ptr<Key> copy = source->Clone();
      Key* target = orv::Find(tree, to.path);
      if (!target) return ERROR_KEY_DELETED;
      if (to.path.size() + copy->Height() > orv::kMaxDepth) return ERROR_INVALID_PARAMETER;
      orv::Merge(*target, *copy);
      changed = true;
      return ERROR_SUCCESS;
    });
  });
}

LONG RegEnumKeyEx(HKEY hKey, DWORD index, LPSTR name, DWORD* cchName, DWORD*, LPSTR keyClass,
                  DWORD* cchClass, void*) {
  return Guarded([&]() -> LONG {
    if (!name || !cchName) return ERROR_INVALID_PARAMETER;
    std::shared_ptr<const Key> tree;
    const Key* k = nullptr;
    LONG rc = orv::ReadKey(hKey, KEY_ENUMERATE_SUB_KEYS, tree, k);
    if (rc != ERROR_SUCCESS) return rc;
    if (index >= k->children.size()) return ERROR_NO_MORE_ITEMS;
    rc = orv::CopyName(k->children[index]->name, name, cchName);
    if (rc == ERROR_SUCCESS && cchClass) {
      if (keyClass && *cchClass) keyClass[0] = '\0';
      *cchClass = 0;
    }
    return rc;
  });
}

LONG RegEnumValue(HKEY hKey, DWORD index, LPSTR valueName, DWORD* cchValueName, DWORD*,
                  DWORD* type, BYTE* data, DWORD* cbData) {
  return Guarded([&]() -> LONG {
    if (!valueName || !cchValueName || (data && !cbData)) return ERROR_INVALID_PARAMETER;
    std::shared_ptr<const Key> tree;
    const Key* k = nullptr;
    LONG rc = orv::ReadKey(hKey, KEY_QUERY_VALUE, tree, k);
    if (rc != ERROR_SUCCESS) return rc;
    if (index >= k->values.size()) return ERROR_NO_MORE_ITEMS;
    const orv::Value& v = k->values[index];
    if ((rc = orv::CopyName(v.name, valueName, cchValueName)) != ERROR_SUCCESS) return rc;
    return orv::CopyData(v, type, data, cbData);
  });
}
