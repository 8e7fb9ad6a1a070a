#include "CodePage.h"

#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace orv {
namespace {

// -1: not fixed, the environment decides.
std::atomic<int> g_language{-1};
std::atomic<int> g_codePage{-1};
// What the environment says, worked out once: text compares ask for the code
// page all the time, and reading it walks the whole environment. -1: not yet
// read; the code page 0 when ORV_CODEPAGE gives none.
std::atomic<int> g_envLanguage{-1};
std::atomic<int> g_envCodePage{-1};

bool StartsWithJa(const char* value) {
  return value && (value[0] == 'j' || value[0] == 'J') && (value[1] == 'a' || value[1] == 'A');
}

// The settings the language and the code page are read from, as getenv
// answers them, found in one pass over the environment (a drawing asks for
// the code page with every text it shows).
struct LocaleEnvironment {
  enum { kCodePage, kLanguage, kLcAll, kLcMessages, kLang, kCount };
  const char* values[kCount] = {};

  LocaleEnvironment() {
    static constexpr std::string_view kNames[kCount] = {"ORV_CODEPAGE=", "ORV_LANGUAGE=", "LC_ALL=",
                                                        "LC_MESSAGES=", "LANG="};
    int found = 0;
    for (char** entry = environ; entry && *entry && found < kCount; ++entry) {
      const char* text = *entry;
      // Every name begins with one of these letters.
      if (text[0] != 'O' && text[0] != 'L') continue;
      for (int k = 0; k < kCount; ++k) {
        // The first entry of a name is the one getenv answers; strncmp stops
        // at the entry's end. The second letter (the entry's terminator at
        // worst) sorts out most other L and O names before strncmp is asked.
        if (!values[k] && text[1] == kNames[k][1] &&
            std::strncmp(text, kNames[k].data(), kNames[k].size()) == 0) {
          values[k] = *entry + kNames[k].size();
          ++found;
          break;
        }
      }
    }
  }
};

UILanguage LanguageFromEnvironment(const LocaleEnvironment& env) {
  if (const char* orv = env.values[LocaleEnvironment::kLanguage]; orv && *orv)
    return StartsWithJa(orv) ? UILanguage::Japanese : UILanguage::English;
  for (int k : {LocaleEnvironment::kLcAll, LocaleEnvironment::kLcMessages, LocaleEnvironment::kLang}) {
    const char* value = env.values[k];
    if (value && *value) return StartsWithJa(value) ? UILanguage::Japanese : UILanguage::English;
  }
  return UILanguage::English;
}

// Opening a converter costs far more than converting a label, and a drawing
// converts every text it shows: each thread keeps the few converters it has
// used (one converter is never shared between threads), reset before reuse.
class ConverterCache {
 public:
  // The converter from `from` to `to` in its initial state; (iconv_t)-1
  // when there is none.
  iconv_t Get(const char* from, const char* to) {
    for (const Entry& entry : entries_) {
      if (entry.from == from && entry.to == to) {
        iconv(entry.cd, nullptr, nullptr, nullptr, nullptr);
        return entry.cd;
      }
    }
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return cd;
    if (entries_.size() >= kMaxEntries) {
      iconv_close(entries_.front().cd);
      entries_.erase(entries_.begin());
    }
    entries_.push_back(Entry{from, to, cd});
    return cd;
  }
  ~ConverterCache() {
    for (const Entry& entry : entries_) iconv_close(entry.cd);
  }

 private:
  static constexpr size_t kMaxEntries = 8;
  struct Entry {
    std::string from;
    std::string to;
    iconv_t cd;
  };
  std::vector<Entry> entries_;
};

// A plain pointer, so a conversion while the thread's objects are being
// destroyed (a message at exit) still finds it: from then on converters are
// opened per conversion again.
thread_local ConverterCache* t_converters = nullptr;
thread_local bool t_convertersClosed = false;
struct ConverterOwner {
  bool armed = false;
  ~ConverterOwner() {
    delete t_converters;
    t_converters = nullptr;
    t_convertersClosed = true;
  }
};
thread_local ConverterOwner t_converterOwner;

// A converter for one conversion: the thread's kept one, or one of its own.
class Converter {
 public:
  Converter(const char* from, const char* to) {
    if (!t_convertersClosed) {
      if (!t_converters) {
        t_converterOwner.armed = true;  // its destructor frees the cache with the thread
        t_converters = new ConverterCache;
      }
      cd_ = t_converters->Get(from, to);
    } else {
      cd_ = iconv_open(to, from);
      own_ = true;
    }
  }
  ~Converter() {
    if (own_ && Valid()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t Get() const { return cd_; }

 private:
  iconv_t cd_;
  bool own_ = false;
};

// Converts with iconv; unconvertible input is replaced (strict == false) or
// fails the conversion (strict == true).
bool Convert(std::string_view in, const char* from, const char* to, bool strict,
             const char* substitute, size_t inputUnit, std::string& out) {
  out.clear();
  const Converter converter(from, to);
  if (!converter.Valid()) return false;
  iconv_t cd = converter.Get();
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  char buffer[1024];
  bool ok = true;
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    out.append(buffer, sizeof buffer - outLeft);
    if (r != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: a sequence that cannot be read or written.
    if (strict) {
      ok = false;
      break;
    }
    out += substitute;
    size_t skip = inputUnit;
    // Skip a whole double-byte character of the source when there is one.
    if (inputUnit == 1 && inLeft >= 2 && std::strcmp(from, "CP932") == 0 &&
        IsLeadByte(static_cast<unsigned char>(*inPtr), 932))
      skip = 2;
    if (inputUnit == 1 && std::strcmp(from, "UTF-8") == 0) {
      // Skip one UTF-8 sequence.
      skip = 1;
      while (skip < inLeft && (static_cast<unsigned char>(inPtr[skip]) & 0xC0) == 0x80) ++skip;
    }
    if (skip > inLeft) skip = inLeft;
    inPtr += skip;
    inLeft -= skip;
  }
  if (ok) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer, sizeof buffer - outLeft);
  }
  return ok;
}

const char* kUtf8Replacement = "\xEF\xBF\xBD";

// Reads the environment's language and code page when they are not known.
void LearnEnvironment() {
  if (g_envLanguage.load() >= 0 && g_envCodePage.load() >= 0) return;
  const LocaleEnvironment env;
  int codePage = 0;
  if (const char* cp = env.values[LocaleEnvironment::kCodePage]; cp && *cp)
    codePage = std::max(0, std::atoi(cp));
  g_envCodePage = codePage;
  g_envLanguage = static_cast<int>(LanguageFromEnvironment(env));
}

void ForgetEnvironment() {
  g_envLanguage = -1;
  g_envCodePage = -1;
}

}  // namespace

UILanguage GetUILanguage() {
  int fixed = g_language.load();
  if (fixed >= 0) return static_cast<UILanguage>(fixed);
  LearnEnvironment();
  return static_cast<UILanguage>(g_envLanguage.load());
}

void SetUILanguage(UILanguage lang) { g_language = static_cast<int>(lang); }

void ResetLocaleSettings() {
  g_language = -1;
  g_codePage = -1;
  ForgetEnvironment();
}

bool SetEnvironmentValue(const char* name, const char* value) {
  if (!name || !*name || std::strchr(name, '=')) return false;
  const int rc = value ? ::setenv(name, value, 1) : ::unsetenv(name);
  ForgetEnvironment();
  return rc == 0;
}

WORD GetUILanguageId() { return GetUILanguage() == UILanguage::Japanese ? 0x411 : 0x409; }

UINT GetACP() {
  int fixed = g_codePage.load();
  if (fixed >= 0) return static_cast<UINT>(fixed);
  LearnEnvironment();
  if (const int fromEnvironment = g_envCodePage.load(); fromEnvironment > 0)
    return static_cast<UINT>(fromEnvironment);
  return GetUILanguage() == UILanguage::Japanese ? 932 : 1252;
}

void SetACP(UINT codePage) { g_codePage = static_cast<int>(codePage); }

std::string CodePageName(UINT codePage) {
  switch (codePage) {
    case 65001:
      return "UTF-8";
    case 20127:
      return "ASCII";
    default:
      return "CP" + std::to_string(codePage);
  }
}

bool IsLeadByte(unsigned char c, UINT codePage) {
  return codePage == 932 && ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC));
}

bool IsLeadByte(unsigned char c) { return IsLeadByte(c, GetACP()); }

namespace {

// Code pages whose bytes 0x00-0x7F are the same characters as in UTF-8,
// converted without state (1258 holds a letter back for a following accent).
bool AsciiCompatible(UINT codePage) {
  switch (codePage) {
    case 65001: case 20127: case 932: case 936: case 949: case 950: case 874:
    case 1250: case 1251: case 1252: case 1253: case 1254: case 1255: case 1256: case 1257:
      return true;
    default:
      return false;
  }
}

bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

std::string ToUtf8(std::string_view text, UINT codePage) {
  // Labels and numbers are mostly plain ASCII: no converter needed.
  if (AsciiCompatible(codePage) && IsAscii(text)) return std::string(text);
  std::string out;
  Convert(text, CodePageName(codePage).c_str(), "UTF-8", false, kUtf8Replacement, 1, out);
  return out;
}

std::string ToUtf8(std::string_view text) { return ToUtf8(text, GetACP()); }

std::string FromUtf8(std::string_view utf8, UINT codePage) {
  std::string out;
  Convert(utf8, "UTF-8", CodePageName(codePage).c_str(), false, "?", 1, out);
  return out;
}

std::string FromUtf8(std::string_view utf8) { return FromUtf8(utf8, GetACP()); }

std::u16string ToUtf16(std::string_view text, UINT codePage) {
  std::string bytes;
  Convert(text, CodePageName(codePage).c_str(), "UTF-16LE", false, "\xFD\xFF", 1, bytes);
  std::u16string out;
  out.reserve(bytes.size() / 2);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    out.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                        (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  return out;
}

std::u16string ToUtf16(std::string_view text) { return ToUtf16(text, GetACP()); }

std::string FromUtf16(std::u16string_view wide, UINT codePage) {
  std::string bytes;
  bytes.reserve(wide.size() * 2);
  for (char16_t c : wide) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  std::string out;
  Convert(bytes, "UTF-16LE", CodePageName(codePage).c_str(), false, "?", 2, out);
  return out;
}

std::string FromUtf16(std::u16string_view wide) { return FromUtf16(wide, GetACP()); }

bool ConvertStrict(std::string_view in, const char* fromCode, const char* toCode,
                   std::string& out) {
  return Convert(in, fromCode, toCode, true, "", 1, out);
}

}  // namespace orv
