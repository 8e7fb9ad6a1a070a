#include "XmlDocument.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include <pugixml.hpp>

#include "AtomicFile.h"
#include "CodePage.h"

namespace orv {

namespace {

// Declarations, comments and processing instructions stay in the tree so a
// node's markup reads back as it was written; whitespace between elements is
// dropped, but a blank that is an element's whole content is kept. Fragment
// mode keeps text outside the root, which CheckWellFormed then refuses.
constexpr unsigned kParseFlags = pugi::parse_default | pugi::parse_fragment | pugi::parse_declaration |
                                 pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype |
                                 pugi::parse_ws_pcdata_single;

std::string In(const CString& text) { return ToUtf8(text.str()); }
CString Out(std::string_view utf8) { return CString(FromUtf8(utf8)); }

class StringWriter : public pugi::xml_writer {
 public:
  void write(const void* data, size_t size) override {
    text.append(static_cast<const char*>(data), size);
  }
  std::string text;
};

bool IsXmlTextUtf8(std::string_view text) {
  for (unsigned char c : text) {
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
  }
  return true;
}

bool IsNameStart(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

bool IsNameUtf8(std::string_view name) {
  if (name.empty() || !IsNameStart(static_cast<unsigned char>(name[0]))) return false;
  for (unsigned char c : name) {
    if (!IsNameStart(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.') return false;
  }
  return true;
}

bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t extra;
    unsigned int cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + extra >= s.size()) return false;
    for (size_t k = 1; k <= extra; ++k) {
      unsigned char t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (t & 0x3F);
    }
    if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
      return false;
    i += extra + 1;
  }
  return true;
}

// Next node of a depth-first walk below top, without recursion (documents come
// from outside and may nest deeply).
pugi::xml_node NextInTree(pugi::xml_node n, pugi::xml_node top) {
  if (n.first_child()) return n.first_child();
  while (n && n != top) {
    if (n.next_sibling()) return n.next_sibling();
    n = n.parent();
  }
  return pugi::xml_node();
}

// What pugixml lets pass but XML does not: more or less than one root
// element, text outside it, repeated attributes, characters XML cannot carry.
const char* CheckWellFormed(const pugi::xml_document& doc) {
  int roots = 0;
  for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_element) ++roots;
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
      std::string_view v = n.value();
      if (v.find_first_not_of(" \t\r\n") != std::string_view::npos)
        return "text outside the root element";
    }
  }
  if (roots == 0) return "no root element";
  if (roots > 1) return "more than one root element";
  for (pugi::xml_node n = doc.first_child(); n; n = NextInTree(n, doc)) {
    if (!IsXmlTextUtf8(n.value())) return "character not allowed in XML";
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
      if (!IsXmlTextUtf8(a.value())) return "character not allowed in XML";
      for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute()) {
        if (std::strcmp(a.name(), b.name()) == 0) return "attribute given twice";
      }
    }
  }
  return nullptr;
}

// The iconv name for the encoding an XML declaration names; empty for UTF-8.
bool DeclaredEncoding(std::string_view text, std::string& encoding) {
  encoding.clear();
  if (text.substr(0, 5) != "<?xml") return true;
  size_t end = text.find("?>");
  if (end == std::string_view::npos) return true;
  std::string_view decl = text.substr(0, end);
  size_t pos = decl.find("encoding");
  if (pos == std::string_view::npos) return true;
  pos = decl.find_first_of("\"'", pos);
  if (pos == std::string_view::npos) return false;
  size_t close = decl.find(decl[pos], pos + 1);
  if (close == std::string_view::npos) return false;
  std::string name(decl.substr(pos + 1, close - pos - 1));
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
              c == '.' || c == ':';
    if (!ok) return false;
  }
  if (name.empty() || name.size() > 40) return false;
  if (name == "utf-8" || name == "utf8") return true;
  if (name == "shift_jis" || name == "shift-jis" || name == "sjis" || name == "x-sjis" ||
      name == "windows-31j" || name == "cp932" || name == "ms_kanji")
    encoding = "CP932";
  else if (name == "windows-1252" || name == "cp1252")
    encoding = "CP1252";
  else
    encoding = name;
  return true;
}

std::string EscapeAttribute(std::string_view v) {
  std::string out;
  for (char c : v) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '"': out += "&quot;"; break;
      case '\t': out += "&#9;"; break;
      case '\n': out += "&#10;"; break;
      case '\r': out += "&#13;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

bool IsXmlText(const CString& text) { return IsXmlTextUtf8(In(text)); }
bool IsXmlName(const CString& name) { return IsNameUtf8(In(name)); }

// ---- CXmlNode ----

bool CXmlNode::IsElement() const {
  return node_ && !attr_ && pugi::xml_node(node_).type() == pugi::node_element;
}

CString CXmlNode::GetName() const {
  if (attr_) return Out(pugi::xml_attribute(attr_).name());
  if (IsElement()) return Out(pugi::xml_node(node_).name());
  return CString();
}

CString CXmlNode::GetText() const {
  if (!node_) return CString();
  if (attr_) return Out(pugi::xml_attribute(attr_).value());
  pugi::xml_node node(node_);
  if (node.type() != pugi::node_element && node.type() != pugi::node_document)
    return Out(node.value());
  std::string text;
  for (pugi::xml_node n = node.first_child(); n; n = NextInTree(n, node)) {
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) text += n.value();
  }
  return Out(text);
}

bool CXmlNode::SetText(const CString& text) {
  if (!node_) return false;
  std::string utf8 = In(text);
  if (!IsXmlTextUtf8(utf8)) return false;
  if (attr_) return pugi::xml_attribute(attr_).set_value(utf8.c_str());
  pugi::xml_node node(node_);
  switch (node.type()) {
    case pugi::node_element:
      while (node.first_child()) node.remove_child(node.first_child());
      return utf8.empty() || node.append_child(pugi::node_pcdata).set_value(utf8.c_str());
    case pugi::node_pcdata:
    case pugi::node_cdata:
      if (node.type() == pugi::node_cdata && utf8.find("]]>") != std::string::npos) return false;
      return node.set_value(utf8.c_str());
    default:
      return false;
  }
}

CXmlNode CXmlNode::AppendElement(const CString& name) {
  std::string utf8 = In(name);
  if (!IsElement() || !IsNameUtf8(utf8)) return CXmlNode();
  pugi::xml_node child = pugi::xml_node(node_).append_child(utf8.c_str());
  return CXmlNode(child.internal_object(), nullptr);
}

bool CXmlNode::SetAttribute(const CString& name, const CString& value) {
  std::string n = In(name), v = In(value);
  if (!IsElement() || !IsNameUtf8(n) || !IsXmlTextUtf8(v)) return false;
  pugi::xml_node node(node_);
  pugi::xml_attribute a = node.attribute(n.c_str());
  if (!a) a = node.append_attribute(n.c_str());
  return a && a.set_value(v.c_str());
}

bool CXmlNode::GetAttribute(const CString& name, CString& value) const {
  if (!IsElement()) return false;
  pugi::xml_attribute a = pugi::xml_node(node_).attribute(In(name).c_str());
  if (!a) return false;
  value = Out(a.value());
  return true;
}

bool CXmlNode::HasAttribute(const CString& name) const {
  return IsElement() && pugi::xml_node(node_).attribute(In(name).c_str());
}

namespace {

pugi::xpath_node Context(pugi::xml_node_struct* node, pugi::xml_attribute_struct* attr) {
  if (attr) return pugi::xpath_node(pugi::xml_attribute(attr), pugi::xml_node(node));
  return pugi::xpath_node(pugi::xml_node(node));
}

}  // namespace

CXmlNode CXmlNode::SelectFirst(const CString& path, bool* failed) const {
  if (failed) *failed = false;
  if (!node_) return CXmlNode();
  try {
    pugi::xpath_query query(In(path).c_str());
    pugi::xpath_node found = query.evaluate_node(Context(node_, attr_));
    if (found.attribute())
      return CXmlNode(found.parent().internal_object(), found.attribute().internal_object());
    return CXmlNode(found.node().internal_object(), nullptr);
  } catch (const pugi::xpath_exception&) {
  } catch (const std::bad_alloc&) {
  }
  if (failed) *failed = true;
  return CXmlNode();
}

bool CXmlNode::SelectAll(const CString& path, std::vector<CXmlNode>& nodes) const {
  nodes.clear();
  if (!node_) return true;
  try {
    pugi::xpath_query query(In(path).c_str());
    pugi::xpath_node_set set = query.evaluate_node_set(Context(node_, attr_));
    set.sort();
    nodes.reserve(set.size());
    for (const pugi::xpath_node& found : set) {
      if (found.attribute())
        nodes.push_back(
            CXmlNode(found.parent().internal_object(), found.attribute().internal_object()));
      else
        nodes.push_back(CXmlNode(found.node().internal_object(), nullptr));
    }
    return true;
  } catch (const pugi::xpath_exception&) {
  } catch (const std::bad_alloc&) {
  }
  nodes.clear();
  return false;
}

std::vector<CXmlNode> CXmlNode::GetChildElements() const {
  std::vector<CXmlNode> children;
  if (!IsElement()) return children;
  for (pugi::xml_node n = pugi::xml_node(node_).first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_element) children.push_back(CXmlNode(n.internal_object(), nullptr));
  }
  return children;
}

CXmlNode CXmlNode::GetParent() const {
  if (!node_) return CXmlNode();
  if (attr_) return CXmlNode(node_, nullptr);
  pugi::xml_node parent = pugi::xml_node(node_).parent();
  if (parent.type() != pugi::node_element) return CXmlNode();
  return CXmlNode(parent.internal_object(), nullptr);
}

bool CXmlNode::RemoveChild(const CXmlNode& child) {
  if (!node_ || attr_ || !child.node_) return false;
  pugi::xml_node node(node_);
  if (child.attr_) {
    return child.node_ == node_ && node.remove_attribute(pugi::xml_attribute(child.attr_));
  }
  pugi::xml_node c(child.node_);
  return c.parent() == node && node.remove_child(c);
}

CString CXmlNode::GetXml() const {
  if (!node_) return CString();
  if (attr_) {
    pugi::xml_attribute a(attr_);
    return Out(std::string(a.name()) + "=\"" + EscapeAttribute(a.value()) + "\"");
  }
  StringWriter writer;
  pugi::xml_node(node_).print(writer, "", pugi::format_raw, pugi::encoding_utf8);
  return Out(writer.text);
}

// ---- CXmlDocument ----

struct CXmlDocument::Impl {
  pugi::xml_document doc;
};

CXmlDocument::CXmlDocument() : impl_(std::make_unique<Impl>()) {}
CXmlDocument::~CXmlDocument() = default;

void CXmlDocument::Clear() { impl_->doc.reset(); }

CXmlNode CXmlDocument::GetRoot() const {
  pugi::xml_node root = impl_->doc.document_element();
  return CXmlNode(root.internal_object(), nullptr);
}

CXmlNode CXmlDocument::CreateRoot(const CString& name) {
  std::string utf8 = In(name);
  if (!IsNameUtf8(utf8)) return CXmlNode();
  impl_->doc.reset();
  return CXmlNode(impl_->doc.append_child(utf8.c_str()).internal_object(), nullptr);
}

bool CXmlDocument::Parse(const CString& text) { return ParseUtf8(In(text)); }

bool CXmlDocument::ParseUtf8(std::string_view text) {
  lastError_.Empty();
  if (!IsValidUtf8(text)) {
    lastError_ = "the text is not valid UTF-8";
    return false;
  }
  auto parsed = std::make_unique<Impl>();
  pugi::xml_parse_result result =
      parsed->doc.load_buffer(text.data(), text.size(), kParseFlags, pugi::encoding_utf8);
  if (!result) {
    lastError_.Format("%s at offset %lld", result.description(),
                      static_cast<long long>(result.offset));
    return false;
  }
  if (const char* why = CheckWellFormed(parsed->doc)) {
    lastError_ = why;
    return false;
  }
  // The text is held as Unicode now; the encoding it came in no longer applies.
  for (pugi::xml_node n = parsed->doc.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_declaration) n.remove_attribute("encoding");
  }
  impl_ = std::move(parsed);
  return true;
}

bool CXmlDocument::Load(const char* path) {
  lastError_.Empty();
  std::string bytes;
  if (!path || !ReadWholeFile(path, bytes)) {
    lastError_.Format("cannot read %s: %s", path ? path : "", std::strerror(errno));
    return false;
  }
  std::string utf8;
  auto starts = [&](const char* bom, size_t n) { return bytes.compare(0, n, bom, n) == 0; };
  const char* wide = nullptr;
  if (starts("\xEF\xBB\xBF", 3)) {
    bytes.erase(0, 3);
  } else if (starts("\xFF\xFE", 2)) {
    wide = "UTF-16LE";
  } else if (starts("\xFE\xFF", 2)) {
    wide = "UTF-16BE";
  }
  if (wide) {
    if (!ConvertStrict(std::string_view(bytes).substr(2), wide, "UTF-8", utf8)) {
      lastError_ = "the file is not valid UTF-16";
      return false;
    }
    return ParseUtf8(utf8);
  }
  std::string encoding;
  if (!DeclaredEncoding(bytes, encoding)) {
    lastError_ = "the XML declaration names no readable encoding";
    return false;
  }
  if (encoding.empty()) return ParseUtf8(bytes);
  if (!ConvertStrict(bytes, encoding.c_str(), "UTF-8", utf8)) {
    lastError_.Format("the file cannot be read as %s", encoding.c_str());
    return false;
  }
  return ParseUtf8(utf8);
}

bool CXmlDocument::Save(const char* path) const {
  lastError_.Empty();
  StringWriter writer;
  impl_->doc.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
  if (!path || !WriteFileAtomically(path, writer.text)) {
    lastError_.Format("cannot write %s: %s", path ? path : "", std::strerror(errno));
    return false;
  }
  return true;
}

std::string CXmlDocument::GetXmlUtf8() const {
  StringWriter writer;
  impl_->doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return writer.text;
}

CString CXmlDocument::GetXml() const { return Out(GetXmlUtf8()); }

}  // namespace orv
