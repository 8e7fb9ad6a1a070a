#include "DrawBackend.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <map>
#include <mutex>

#include "CodePage.h"
#include "NumText.h"

namespace orv {

std::string DcCall::ToString() const {
  std::string out = name + "(";
  bool first = true;
  for (long long arg : args) {
    if (!first) out += ",";
    out += FormatC("%lld", arg);
    first = false;
  }
  if (!text.empty()) {
    if (!first) out += ",";
    out += "\"" + text + "\"";
  }
  return out + ")";
}

namespace {

enum class Style { Serif, Sans, Mono, JapaneseSerif, JapaneseSans, JapaneseMono };

struct FaceEntry {
  const char* face;  // UTF-8
  const char* family;
  Style style;
};

// The faces the suite's settings and string tables name, with the installed
// families that stand for them (the Liberation families keep the Western
// faces' metrics, so texts break and align as they did).
const FaceEntry kFaces[] = {
    {"Times New Roman", "Liberation Serif", Style::Serif},
    {"Times", "Liberation Serif", Style::Serif},
    {"Arial", "Liberation Sans", Style::Sans},
    {"Helvetica", "Liberation Sans", Style::Sans},
    {"MS Sans Serif", "Liberation Sans", Style::Sans},
    {"Microsoft Sans Serif", "Liberation Sans", Style::Sans},
    {"MS Shell Dlg", "Liberation Sans", Style::Sans},
    {"MS Shell Dlg 2", "Liberation Sans", Style::Sans},
    {"System", "Liberation Sans", Style::Sans},
    {"Arial Narrow", "Liberation Sans Narrow", Style::Sans},
    {"Courier New", "Liberation Mono", Style::Mono},
    {"Courier", "Liberation Mono", Style::Mono},
    {"Fixedsys", "Liberation Mono", Style::Mono},
    {"Terminal", "Liberation Mono", Style::Mono},
    {"\xEF\xBC\xAD\xEF\xBC\xB3 \xE6\x98\x8E\xE6\x9C\x9D", "Noto Serif CJK JP", Style::JapaneseSerif},  // ＭＳ 明朝
    {"\xEF\xBC\xAD\xEF\xBC\xB3 \xEF\xBC\xB0\xE6\x98\x8E\xE6\x9C\x9D", "Noto Serif CJK JP",
     Style::JapaneseSerif},  // ＭＳ Ｐ明朝
    {"MS Mincho", "Noto Serif CJK JP", Style::JapaneseSerif},
    {"MS PMincho", "Noto Serif CJK JP", Style::JapaneseSerif},
    {"\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF", "Noto Sans Mono CJK JP",
     Style::JapaneseMono},  // ＭＳ ゴシック
    {"MS Gothic", "Noto Sans Mono CJK JP", Style::JapaneseMono},
    {"\xEF\xBC\xAD\xEF\xBC\xB3 \xEF\xBC\xB0\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF",
     "Noto Sans CJK JP", Style::JapaneseSans},  // ＭＳ Ｐゴシック
    {"\xEF\xBC\xAD\xEF\xBC\xB3 \xEF\xBC\xB5\xEF\xBC\xA9 Gothic", "Noto Sans CJK JP",
     Style::JapaneseSans},  // ＭＳ ＵＩ Gothic
    {"MS PGothic", "Noto Sans CJK JP", Style::JapaneseSans},
    {"MS UI Gothic", "Noto Sans CJK JP", Style::JapaneseSans},
    {"\xE3\x83\xA1\xE3\x82\xA4\xE3\x83\xAA\xE3\x82\xAA", "Noto Sans CJK JP", Style::JapaneseSans},  // メイリオ
    {"Meiryo", "Noto Sans CJK JP", Style::JapaneseSans},
    {"Meiryo UI", "Noto Sans CJK JP", Style::JapaneseSans},
};

// Families that hold what the primary family lacks: Japanese glyphs after a
// Western face, Latin ones after a Japanese face.
std::vector<std::string> Fallbacks(Style style) {
  switch (style) {
    case Style::Serif: return {"Noto Serif CJK JP"};
    case Style::Sans: return {"Noto Sans CJK JP"};
    case Style::Mono: return {"Noto Sans Mono CJK JP"};
    case Style::JapaneseSerif: return {"Liberation Serif"};
    case Style::JapaneseSans: return {"Liberation Sans"};
    case Style::JapaneseMono: return {"Liberation Mono"};
  }
  return {};
}

bool SameFace(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string Trimmed(std::string text) {
  // "@" asks for the vertical variant of a face; the horizontal one serves.
  if (!text.empty() && text.front() == '@') text.erase(0, 1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.erase(0, 1);
  return text;
}

const FaceEntry* FindFace(const std::string& utf8) {
  for (const FaceEntry& entry : kFaces)
    if (SameFace(utf8, entry.face)) return &entry;
  return nullptr;
}

bool FamilyInstalled(const std::string& family) {
  static std::mutex mutex;
  static std::map<std::string, bool> known;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = known.find(family);
  if (it != known.end()) return it->second;
  bool found = false;
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  if (pattern && objects &&
      FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()))) {
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    found = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
  }
  if (objects) FcObjectSetDestroy(objects);
  if (pattern) FcPatternDestroy(pattern);
  known[family] = found;
  return found;
}

}  // namespace

std::vector<std::string> FontFaceToFamilies(const char* face) {
  const std::string bytes = face ? std::string(face, strnlen(face, 256)) : std::string();
  const std::string utf8 = Trimmed(ToUtf8(bytes));
  const FaceEntry* entry = FindFace(utf8);
  // A Japanese face name stored in code page 932 may reach a program running
  // in another code page (a job file, a document from a Japanese machine).
  if (!entry && GetACP() != 932) {
    std::string japanese;
    if (ConvertStrict(bytes, "CP932", "UTF-8", japanese)) entry = FindFace(Trimmed(japanese));
  }
  std::vector<std::string> families;
  if (entry) {
    families.push_back(entry->family);
    for (auto& fallback : Fallbacks(entry->style)) families.push_back(fallback);
    return families;
  }
  // A face of this machine is used as it is; one it lacks would be replaced
  // by whatever fontconfig prefers, so the suite's default stands in instead.
  if (!utf8.empty() && FamilyInstalled(utf8)) families.push_back(utf8);
  families.push_back("Liberation Sans");
  families.push_back("Noto Sans CJK JP");
  return families;
}

}  // namespace orv
