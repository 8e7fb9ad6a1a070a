#include "CryptXMLDocument.h"

#include <new>
#include <vector>

#include "CodePage.h"
#include "CryptBrowFish.h"
#include "Exception.h"
#include "PrivateProfile.h"
#include "QVariant.h"
#include "SharedFileReplace.h"
#include "SystemSetting.h"

namespace {

constexpr const char* kKeySection = "CryptXMLDocument";
constexpr const char* kKeyName = "Key";
// What every copy of the suite used before the key became a setting; files
// written with it stay readable.
constexpr const char* kDefaultKey = "BrightOakMill::ZephyrQuillStone";

CString KeyFromSetting() {
  CPrivateProfile ini(CSystemSetting::GetORVSystemIniPath(), 0);
  return ini.Get(kKeySection, kKeyName, kDefaultKey);
}

bool ReadAll(CFile* file, std::string& bytes) {
  bytes.clear();
  try {
    file->SeekToBegin();
    std::vector<char> block(65536);
    for (;;) {
      const UINT n = file->Read(block.data(), static_cast<UINT>(block.size()));
      if (n == 0) return true;
      bytes.append(block.data(), n);
    }
  } catch (const CException&) {
    return false;
  }
}

// Runs step over a file's bytes; a document too large for memory fails it.
template <typename Step>
int WithoutMemoryFailure(Step step) {
  try {
    std::string bytes;
    return step(bytes) ? 1 : 0;
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

std::string Encipher(const CString& key, const std::string& text) {
  CCryptBrowFish cipher;
  cipher.Initialize(reinterpret_cast<const unsigned char*>(key.GetString()), key.GetLength());
  const auto length = static_cast<std::uint32_t>(text.size());
  std::string out(1 + CCryptBrowFish::GetOutputLength(length), '\0');
  auto* blocks = reinterpret_cast<unsigned char*>(out.data() + 1);
  std::copy(text.begin(), text.end(), blocks);
  cipher.Encode(blocks, blocks, length);
  return out;
}

}  // namespace

// ---- construction and state ----

CCryptXMLDocument::CCryptXMLDocument() { Initialize(); }

CCryptXMLDocument::~CCryptXMLDocument() {
  if (m_bLocked) LockRollback();
}

int CCryptXMLDocument::Initialize() {
  if (!m_pDocument) {
    try {
      m_pDocument = std::make_unique<orv::CXmlDocument>();
    } catch (const std::bad_alloc&) {
      return 0;
    }
  }
  if (m_bLocked) LockRollback();
  Empty();
  m_nCryptMode = 1;
  m_strKey = KeyFromSetting();
  if (m_strKey.IsEmpty()) m_strKey = kDefaultKey;
  return 1;
}

void CCryptXMLDocument::Empty() {
  if (m_pDocument) m_pDocument->Clear();
}

CString CCryptXMLDocument::GetXMLString() const {
  return m_pDocument ? m_pDocument->GetXml() : CString();
}

int CCryptXMLDocument::SetXMLString(const char* text) {
  return m_pDocument && text && m_pDocument->Parse(CString(text)) ? 1 : 0;
}

orv::CXmlNode CCryptXMLDocument::Root() const {
  return m_pDocument ? m_pDocument->GetRoot() : orv::CXmlNode();
}

// ---- node paths ----

CString CCryptXMLDocument::Split(CString& text, char separator) {
  return CQVariant::Split(text, separator);
}

int CCryptXMLDocument::SetNodeText(const char* path, const char* text) {
  const orv::CXmlNode root = Root();
  if (root.IsNull() || !path || !*path) return 0;
  const CString value(text);
  bool failed = false;
  orv::CXmlNode node = root.SelectFirst(path, &failed);
  if (failed) return 0;
  if (!node.IsNull()) return node.SetText(value) ? 1 : 0;

  // An empty step (a leading, doubled or trailing "/") names no element to
  // create; such a path is refused before anything is added.
  CString rest(path);
  if (rest.Right(1) == "/") return 0;
  std::vector<CString> steps;
  do {
    steps.push_back(Split(rest, '/'));
    if (steps.back().IsEmpty()) return 0;
  } while (!rest.IsEmpty());

  node = root;
  for (CString step : steps) {
    orv::CXmlNode next = node.SelectFirst(step, &failed);
    if (failed) return 0;
    if (next.IsNull()) {
      const int bracket = step.Find('[');
      const CString name = bracket < 0 ? step : step.Left(bracket);
      if (node.AppendElement(name).IsNull()) return 0;
      if (bracket >= 0) step = name + "[last()]";
      next = node.SelectFirst(step, &failed);
      if (next.IsNull()) return 0;
    }
    node = next;
  }
  return node.SetText(value) ? 1 : 0;
}

orv::CXmlNode CCryptXMLDocument::FirstNode(const char* path) const {
  const orv::CXmlNode root = Root();
  return root.IsNull() || !path ? orv::CXmlNode() : root.SelectFirst(path);
}

int CCryptXMLDocument::GetNodeText(const char* path, CString& text) {
  text.Empty();
  const orv::CXmlNode node = FirstNode(path);
  if (node.IsNull()) return 0;
  text = node.GetText();
  return 1;
}

int CCryptXMLDocument::GetNodeXml(const char* path, CString& xml) {
  const orv::CXmlNode node = FirstNode(path);
  if (node.IsNull()) return 0;
  xml = node.GetXml();
  return 1;
}

long CCryptXMLDocument::GetTagCount(const char* path) {
  const orv::CXmlNode root = Root();
  if (root.IsNull() || !path) return -1;
  std::vector<orv::CXmlNode> nodes;
  if (!root.SelectAll(path, nodes)) return -1;
  return static_cast<long>(nodes.size());
}

int CCryptXMLDocument::DeleteTag(const char* path) {
  const orv::CXmlNode node = FirstNode(path);
  if (node.IsNull()) return 0;
  orv::CXmlNode parent = node.GetParent();
  return !parent.IsNull() && parent.RemoveChild(node) ? 1 : 0;
}

// ---- UTF-8 ----

CString CCryptXMLDocument::ConvertToUTF8(const CString& text) {
  const std::u16string wide = orv::ToUtf16(text.str());
  std::string out;
  out.reserve(wide.size() * 3);
  for (const char16_t unit : wide) {
    const unsigned u = unit;
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      // Surrogate halves too, each on its own: the form stored files have.
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return CString(std::move(out));
}

CString CCryptXMLDocument::ConvertFromUTF8(const CString& text) {
  constexpr char16_t kReplacement = 0xFFFD;
  const std::string& in = text.str();
  std::u16string wide;
  wide.reserve(in.size());
  for (size_t i = 0; i < in.size();) {
    const auto b = static_cast<unsigned char>(in[i]);
    const auto at = [&](size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(in[k])); };
    if (b < 0x80) {
      wide += static_cast<char16_t>(b);
      i += 1;
    } else if (b >= 0xC0 && b <= 0xDF) {
      if (i + 1 >= in.size()) {
        wide += kReplacement;
        break;
      }
      wide += static_cast<char16_t>(((b & 0x1F) << 6) | (at(i + 1) & 0x3F));
      i += 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      if (i + 2 >= in.size()) {
        wide += kReplacement;
        break;
      }
      wide += static_cast<char16_t>(((b & 0x0F) << 12) | ((at(i + 1) & 0x3F) << 6) |
                                    (at(i + 2) & 0x3F));
      i += 3;
    } else {
      // A stray continuation byte or a lead byte of a longer sequence.
      wide += kReplacement;
      i += 1;
    }
  }
  return CString(orv::FromUtf16(wide));
}

// ---- file forms ----

bool CCryptXMLDocument::LoadPlainBytes(const std::string& bytes) {
  if (bytes.empty()) {
    Empty();
    return true;
  }
  const size_t declarationEnd = bytes.find("?>");
  const size_t encoding = bytes.find("encoding");
  const bool ansi = declarationEnd != std::string::npos && encoding < declarationEnd;
  CString text;
  if (ansi) {
    text = CString(bytes);
  } else {
    // A byte-order mark, as text editors write one, is no character of the text.
    const bool bom = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
    text = ConvertFromUTF8(CString(bom ? bytes.substr(3) : bytes));
  }
  return m_pDocument->Parse(text);
}

bool CCryptXMLDocument::LoadCryptBytes(const std::string& bytes) {
  if (bytes.empty()) {
    Empty();
    return true;
  }
  if (bytes[0] != '\0') return LoadPlainBytes(bytes);
  // Only whole blocks decipher; a cut-off tail is damage and is dropped.
  const auto length = static_cast<std::uint32_t>((bytes.size() - 1) / 8 * 8);
  std::vector<unsigned char> plain(bytes.begin() + 1, bytes.begin() + 1 + length);
  CCryptBrowFish cipher;
  cipher.Initialize(reinterpret_cast<const unsigned char*>(m_strKey.GetString()),
                    m_strKey.GetLength());
  cipher.Decode(plain.data(), plain.data(), length);
  size_t end = 0;
  while (end < plain.size() && plain[end] != 0) ++end;
  return m_pDocument->Parse(CString(reinterpret_cast<const char*>(plain.data()), static_cast<int>(end)));
}

bool CCryptXMLDocument::PlainBytes(std::string& bytes) const {
  if (!m_pDocument) return false;
  bytes = ConvertToUTF8(m_pDocument->GetXml()).str();
  return true;
}

bool CCryptXMLDocument::CryptBytes(std::string& bytes) const {
  if (!m_pDocument) return false;
  const CString text = m_pDocument->GetXml();
  if (text.IsEmpty()) return false;
  bytes = Encipher(m_strKey, text.str());
  return true;
}

bool CCryptXMLDocument::WriteBytes(CFile* file, const std::string& bytes) {
  try {
    file->SeekToBegin();
    file->Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file->SetLength(bytes.size());
    return true;
  } catch (const CException&) {
    return false;
  }
}

int CCryptXMLDocument::LoadPlainXMLFile(CFile* file) {
  return WithoutMemoryFailure([&](std::string& bytes) {
    return m_pDocument && file && ReadAll(file, bytes) && LoadPlainBytes(bytes);
  });
}

int CCryptXMLDocument::LoadCryptXMLFile(CFile* file) {
  return WithoutMemoryFailure([&](std::string& bytes) {
    return m_pDocument && file && ReadAll(file, bytes) && LoadCryptBytes(bytes);
  });
}

int CCryptXMLDocument::SavePlainXMLFile(CFile* file) {
  return WithoutMemoryFailure(
      [&](std::string& bytes) { return file && PlainBytes(bytes) && WriteBytes(file, bytes); });
}

int CCryptXMLDocument::SaveCryptXMLFile(CFile* file) {
  return WithoutMemoryFailure(
      [&](std::string& bytes) { return file && CryptBytes(bytes) && WriteBytes(file, bytes); });
}

int CCryptXMLDocument::FileOpen(CFile& file, const char* path, int mode, int noWait) {
  UINT flags;
  switch (mode) {
    case 1: flags = CFile::modeRead | CFile::shareDenyWrite; break;
    case 2: flags = CFile::modeReadWrite | CFile::shareDenyNone; break;
    case 3:
      flags = CFile::modeReadWrite | CFile::shareDenyNone | CFile::modeCreate |
              CFile::modeNoTruncate;
      break;
    case 4: flags = CFile::modeWrite | CFile::shareDenyNone | CFile::modeCreate; break;
    default: return 0;
  }
  return path && orv::OpenFileWaiting(file, path, flags, noWait == 0) ? 1 : 0;
}

// ---- load, save, lock ----

int CCryptXMLDocument::LoadXMLFile(const char* path, int noWait) {
  if (!m_pDocument || !path) return 0;
  if (!m_nCryptMode) return LoadPlainXMLFile(path, noWait);
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone)) return 0;
  const int loaded = LoadCryptXMLFile(&file);
  file.Abort();
  return loaded;
}

int CCryptXMLDocument::LoadPlainXMLFile(const char* path, int noWait) {
  if (m_bLocked || !m_pDocument || !path) return 0;
  CFile file;
  if (!FileOpen(file, path, 1, noWait)) return 0;
  const int loaded = LoadPlainXMLFile(&file);
  file.Abort();
  return loaded;
}

int CCryptXMLDocument::SaveXMLFile(const char* path, int noWait) {
  if (!m_pDocument || !path) return 0;
  // The enciphered form is written by one program alone, without waiting;
  // the plain form shares the file and waits unless told not to.
  return WithoutMemoryFailure([&](std::string& bytes) {
    if (m_nCryptMode)
      return CryptBytes(bytes) && orv::ReplaceFileShared(path, CFile::shareExclusive, false, bytes);
    return PlainBytes(bytes) &&
           orv::ReplaceFileShared(path, CFile::shareDenyNone, noWait == 0, bytes);
  });
}

int CCryptXMLDocument::SavePlainXMLFile(const char* path, int) {
  if (m_bLocked || !m_pDocument || !path) return 0;
  return m_pDocument->Save(path) ? 1 : 0;
}

int CCryptXMLDocument::LockFile(const char* path, int noWait, int create) {
  if (m_bLocked || !m_pDocument) return 0;
  if (!FileOpen(m_LockFile, path, create ? 3 : 2, noWait)) return 0;
  const int loaded = m_nCryptMode ? LoadCryptXMLFile(&m_LockFile) : LoadPlainXMLFile(&m_LockFile);
  if (!loaded) {
    m_LockFile.Abort();
    return 0;
  }
  m_bLocked = 1;
  return 1;
}

int CCryptXMLDocument::LockCommit() {
  if (!m_bLocked) return 0;
  // Shares the file as the held handle does, which stays open until the new
  // content is in place.
  const int written = WithoutMemoryFailure([&](std::string& bytes) {
    return (m_nCryptMode ? CryptBytes(bytes) : PlainBytes(bytes)) &&
           orv::ReplaceFileShared(m_LockFile.GetFilePath(), CFile::shareDenyNone, false, bytes);
  });
  if (!written) return 0;
  m_LockFile.Abort();
  m_bLocked = 0;
  return 1;
}

int CCryptXMLDocument::LockRollback() {
  if (!m_bLocked) return 0;
  m_LockFile.Abort();
  m_bLocked = 0;
  return 1;
}

// ---- CCryptXMLDocumentObject ----

CString CCryptXMLDocumentObject::AppendNode(const char* parent, const char* child) {
  CString path(parent);
  if (!path.IsEmpty() && path.Right(1) != "/") path += '/';
  path += child;
  return path;
}

CString CCryptXMLDocumentObject::AppendNodeKey(const char* step, const char* key) {
  CString text;
  text.Format("%s[%s]", step ? step : "", key ? key : "");
  return text;
}
