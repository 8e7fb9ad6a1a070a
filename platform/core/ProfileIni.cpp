#include "ProfileIni.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "AtomicFile.h"
#include "CodePage.h"
#include "FileLock.h"
#include "NumText.h"
#include "OrvString.h"

namespace {

struct Line {
  std::string text;  // without its line end
  std::string eol;   // "\r\n", "\n", or "" for a last line without one
};

enum class Kind { Blank, Section, Entry };

struct Parsed {
  Kind kind = Kind::Blank;
  std::string_view name;   // section or key, trimmed
  std::string_view value;  // trimmed
  bool hasEquals = false;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Position of ch in s outside double-byte characters, or npos.
size_t FindChar(std::string_view s, char ch, size_t from = 0) {
  const UINT cp = orv::GetACP();
  for (size_t i = 0; i < s.size(); ++i) {
    if (i >= from && s[i] == ch) return i;
    if (orv::IsLeadByte(static_cast<unsigned char>(s[i]), cp) && i + 1 < s.size()) ++i;
  }
  return std::string_view::npos;
}

bool Contains(const char* text, char ch) {
  return text && FindChar(text, ch) != std::string_view::npos;
}

bool HasLineBreak(const char* text) { return Contains(text, '\r') || Contains(text, '\n'); }

Parsed Classify(std::string_view line) {
  Parsed p;
  line = Trim(line);
  if (line.empty()) return p;
  if (line.front() == '[') {
    const size_t close = FindChar(line, ']', 1);
    if (close != std::string_view::npos) {
      p.kind = Kind::Section;
      p.name = Trim(line.substr(1, close - 1));
      return p;
    }
  }
  p.kind = Kind::Entry;
  const size_t eq = FindChar(line, '=');
  if (eq == std::string_view::npos) {
    p.name = line;
  } else {
    p.hasEquals = true;
    p.name = Trim(line.substr(0, eq));
    p.value = Trim(line.substr(eq + 1));
  }
  return p;
}

bool SameName(std::string_view a, std::string_view b) { return orv::MbsCompareNoCase(a, b) == 0; }

class IniText {
 public:
  explicit IniText(const std::string& data) {
    size_t pos = 0;
    while (pos < data.size()) {
      size_t nl = data.find('\n', pos);
      Line line;
      if (nl == std::string::npos) {
        line.text = data.substr(pos);
        pos = data.size();
      } else {
        line.text = data.substr(pos, nl - pos);
        line.eol = "\n";
        pos = nl + 1;
        if (!line.text.empty() && line.text.back() == '\r') {
          line.text.pop_back();
          line.eol = "\r\n";
        }
      }
      if (eol_.empty() && !line.eol.empty()) eol_ = line.eol;
      lines_.push_back(std::move(line));
    }
    if (eol_.empty()) eol_ = "\n";
  }

  std::vector<Line>& Lines() { return lines_; }
  const std::vector<Line>& Lines() const { return lines_; }
  const std::string& Eol() const { return eol_; }

  std::string Join() const {
    std::string out;
    for (const auto& l : lines_) out += l.text + l.eol;
    return out;
  }

  // The first section of the name: [header, end) where end is the next
  // header or the end of the file. False when there is none.
  bool FindSection(std::string_view name, size_t& header, size_t& end) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
      const Parsed p = Classify(lines_[i].text);
      if (p.kind == Kind::Section && SameName(p.name, name)) {
        header = i;
        for (end = i + 1; end < lines_.size(); ++end)
          if (Classify(lines_[end].text).kind == Kind::Section) break;
        return true;
      }
    }
    return false;
  }

  // The first entry of the key in [begin, end), or end.
  size_t FindKey(size_t begin, size_t end, std::string_view key) const {
    for (size_t i = begin; i < end; ++i) {
      const Parsed p = Classify(lines_[i].text);
      if (p.kind == Kind::Entry && SameName(p.name, key)) return i;
    }
    return end;
  }

  // Behind the last non-blank line of the section (at least behind its header).
  size_t SectionTail(size_t header, size_t end) const {
    size_t at = header + 1;
    for (size_t i = header + 1; i < end; ++i)
      if (Classify(lines_[i].text).kind != Kind::Blank) at = i + 1;
    return at;
  }

  void Insert(size_t at, std::vector<std::string> texts) {
    if (at > 0 && lines_[at - 1].eol.empty()) lines_[at - 1].eol = eol_;
    std::vector<Line> added;
    for (auto& t : texts) added.push_back(Line{std::move(t), eol_});
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
  }

 private:
  std::vector<Line> lines_;
  std::string eol_;
};

// Only regular files are read: a FIFO or device named as an ini file would
// hang or never end.
bool IsRegularOrMissing(const std::string& path, bool& exists) {
  struct stat st {};
  exists = ::stat(path.c_str(), &st) == 0;
  return !exists || S_ISREG(st.st_mode);
}

IniText ReadIni(const char* fileName) {
  std::string data;
  bool exists = false;
  if (fileName && *fileName && IsRegularOrMissing(fileName, exists) && exists)
    orv::ReadWholeFile(fileName, data);
  return IniText(data);
}

// A zero-separated list into the buffer, as the profile functions answer it.
DWORD CopyList(const std::vector<std::string_view>& items, LPSTR returned, DWORD size) {
  if (!returned || size == 0) return 0;
  if (size == 1) {
    returned[0] = '\0';
    return 0;
  }
  std::string all;
  for (auto item : items) {
    all.append(item.data(), item.size());
    all += '\0';
  }
  if (all.size() + 1 <= size) {
    std::memcpy(returned, all.data(), all.size());
    returned[all.size()] = '\0';
    if (all.empty()) returned[1] = '\0';
    return static_cast<DWORD>(all.size());
  }
  std::memcpy(returned, all.data(), size - 2);
  returned[size - 2] = '\0';
  returned[size - 1] = '\0';
  return size - 2;
}

// One text into the buffer; cut before a double-byte character that does not
// fit whole.
DWORD CopyText(std::string_view text, LPSTR returned, DWORD size) {
  if (!returned || size == 0) return 0;
  if (text.size() < size) {
    std::memcpy(returned, text.data(), text.size());
    returned[text.size()] = '\0';
    return static_cast<DWORD>(text.size());
  }
  orv::MbsNCopy(returned, text.data(), size - 1);
  returned[size - 1] = '\0';
  return size - 1;
}

std::string_view StripQuotes(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// The value of a key, quotes removed; false when the key is missing.
bool LookUp(const IniText& ini, LPCSTR appName, LPCSTR keyName, std::string& value) {
  size_t header, end;
  if (!ini.FindSection(appName, header, end)) return false;
  const size_t at = ini.FindKey(header + 1, end, keyName);
  if (at == end) return false;
  value = std::string(StripQuotes(Classify(ini.Lines()[at].text).value));
  return true;
}

std::string EntryText(const Parsed& p) {
  if (!p.hasEquals) return std::string(p.name);
  return std::string(p.name) + "=" + std::string(p.value);
}

// The file a write replaces: a symbolic link's target, so the link survives.
std::string WriteTarget(const char* fileName) {
  struct stat st {};
  if (::lstat(fileName, &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(fileName, resolved)) return resolved;
  }
  return fileName;
}

// Read-modify-write of an ini file under an flock on its folder. change(ini)
// answers whether it changed anything.
template <typename Change>
BOOL EditIni(const char* fileName, Change change) {
  if (!fileName || !*fileName) return FALSE;
  try {
    const std::string path = WriteTarget(fileName);
    const size_t slash = path.find_last_of('/');
    const std::string folder =
        slash == std::string::npos ? std::string(".") : (slash == 0 ? "/" : path.substr(0, slash));
    orv::ExclusiveFileLock lock;
    if (!lock.Acquire(folder, O_RDONLY | O_DIRECTORY)) return FALSE;

    std::string data;
    bool exists = false;
    if (!IsRegularOrMissing(path, exists)) return FALSE;
    // A file that exists but cannot be read is never replaced.
    if (exists && !orv::ReadWholeFile(path, data)) return FALSE;
    IniText ini(data);
    if (!change(ini)) return TRUE;
    return orv::WriteFileAtomically(path, ini.Join()) ? TRUE : FALSE;
  } catch (...) {
    return FALSE;
  }
}

bool RemoveSection(IniText& ini, LPCSTR appName) {
  size_t header, end;
  if (!ini.FindSection(appName, header, end)) return false;
  auto& lines = ini.Lines();
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(header),
              lines.begin() + static_cast<std::ptrdiff_t>(end));
  return true;
}

}  // namespace

DWORD GetPrivateProfileString(LPCSTR appName, LPCSTR keyName, LPCSTR defaultValue,
                              LPSTR returned, DWORD size, LPCSTR fileName) {
  try {
    const IniText ini = ReadIni(fileName);
    std::vector<std::string_view> names;
    if (!appName) {
      for (const auto& l : ini.Lines()) {
        const Parsed p = Classify(l.text);
        if (p.kind == Kind::Section) names.push_back(p.name);
      }
      return CopyList(names, returned, size);
    }
    if (!keyName) {
      size_t header, end;
      if (ini.FindSection(appName, header, end))
        for (size_t i = header + 1; i < end; ++i) {
          const Parsed p = Classify(ini.Lines()[i].text);
          if (p.kind == Kind::Entry) names.push_back(p.name);
        }
      return CopyList(names, returned, size);
    }
    std::string value;
    if (LookUp(ini, appName, keyName, value)) return CopyText(value, returned, size);
    std::string_view fallback = defaultValue ? defaultValue : "";
    while (!fallback.empty() && IsBlank(fallback.back())) fallback.remove_suffix(1);
    return CopyText(fallback, returned, size);
  } catch (...) {
    return CopyText("", returned, size);
  }
}

UINT GetPrivateProfileInt(LPCSTR appName, LPCSTR keyName, int defaultValue, LPCSTR fileName) {
  try {
    std::string value;
    if (!appName || !keyName || !LookUp(ReadIni(fileName), appName, keyName, value) ||
        value.empty())
      return static_cast<UINT>(defaultValue);
    return static_cast<UINT>(orv::AtoI(value.c_str()));
  } catch (...) {
    return static_cast<UINT>(defaultValue);
  }
}

DWORD GetPrivateProfileSection(LPCSTR appName, LPSTR returned, DWORD size, LPCSTR fileName) {
  try {
    const IniText ini = ReadIni(fileName);
    std::vector<std::string> lines;
    size_t header, end;
    if (appName && ini.FindSection(appName, header, end))
      for (size_t i = header + 1; i < end; ++i) {
        const Parsed p = Classify(ini.Lines()[i].text);
        if (p.kind == Kind::Entry) lines.push_back(EntryText(p));
      }
    return CopyList(std::vector<std::string_view>(lines.begin(), lines.end()), returned, size);
  } catch (...) {
    return CopyList({}, returned, size);
  }
}

DWORD GetPrivateProfileSectionNames(LPSTR returned, DWORD size, LPCSTR fileName) {
  return GetPrivateProfileString(nullptr, nullptr, nullptr, returned, size, fileName);
}

BOOL WritePrivateProfileString(LPCSTR appName, LPCSTR keyName, LPCSTR value, LPCSTR fileName) {
  if (!appName) return FALSE;
  if (Contains(appName, ']') || HasLineBreak(appName) || Contains(keyName, '=') ||
      HasLineBreak(keyName) || HasLineBreak(value))
    return FALSE;
  return EditIni(fileName, [&](IniText& ini) {
    if (!keyName) return RemoveSection(ini, appName);
    auto& lines = ini.Lines();
    size_t header, end;
    const bool found = ini.FindSection(appName, header, end);
    const size_t at = found ? ini.FindKey(header + 1, end, keyName) : 0;
    if (!value) {
      if (!found || at == end) return false;
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
      return true;
    }
    if (!found) {
      ini.Insert(lines.size(), {"[" + std::string(appName) + "]", std::string(keyName) + "=" + value});
      return true;
    }
    if (at != end) {
      const std::string text = std::string(Classify(lines[at].text).name) + "=" + value;
      if (lines[at].text == text) return false;
      lines[at].text = text;
      return true;
    }
    ini.Insert(ini.SectionTail(header, end), {std::string(keyName) + "=" + value});
    return true;
  });
}

BOOL WritePrivateProfileSection(LPCSTR appName, LPCSTR text, LPCSTR fileName) {
  if (!appName || Contains(appName, ']') || HasLineBreak(appName)) return FALSE;
  std::vector<std::string> entries;
  for (const char* p = text; p && *p; p += std::strlen(p) + 1) {
    if (HasLineBreak(p) || Classify(p).kind == Kind::Section) return FALSE;
    entries.emplace_back(p);
  }
  return EditIni(fileName, [&](IniText& ini) {
    if (!text) return RemoveSection(ini, appName);
    auto& lines = ini.Lines();
    size_t header, end;
    if (!ini.FindSection(appName, header, end)) {
      entries.insert(entries.begin(), "[" + std::string(appName) + "]");
      ini.Insert(lines.size(), std::move(entries));
      return true;
    }
    // Blank lines behind the section's last entry stay where they are.
    const size_t tail = ini.SectionTail(header, end);
    std::vector<std::string> old;
    for (size_t i = header + 1; i < tail; ++i) old.push_back(lines[i].text);
    if (old == entries) return false;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(header + 1),
                lines.begin() + static_cast<std::ptrdiff_t>(tail));
    ini.Insert(header + 1, std::move(entries));
    return true;
  });
}
