// The XML document object of the suite (job files, secured documents), over
// pugixml. Texts cross this interface as 8-bit text in the active code page
// and are held as UTF-8 inside; a character the code page cannot hold comes
// out as '?'.
//
// Paths are XPath 1.0, evaluated with the node they are asked of as context
// (the root element for document-wide paths, whose own name is not written):
// "pagestyle/*", "Settings/Item[last()]", "Item[@id='2']". Index predicates
// count from 1.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "OrvString.h"

namespace pugi {
struct xml_node_struct;
struct xml_attribute_struct;
}  // namespace pugi

namespace orv {

// A handle to an element, text, comment or attribute node of a document. It
// stays valid while the node is in its document; an empty handle answers
// every question with empty or false.
class CXmlNode {
 public:
  CXmlNode() = default;

  bool IsNull() const { return node_ == nullptr; }
  explicit operator bool() const { return node_ != nullptr; }
  bool IsElement() const;
  bool IsAttribute() const { return attr_ != nullptr; }

  // Element or attribute name; empty for text nodes.
  CString GetName() const;

  // The text of the node: for an element all its descendant texts joined in
  // document order, for an attribute its value, for a text node its text.
  CString GetText() const;
  // An element's content becomes this one text (none when text is empty); an
  // attribute takes it as its value. False when the text holds a character
  // XML cannot carry (control characters other than tab, line feed and
  // carriage return), or on a node that takes no text. Element text comes
  // back from a parse with its line ends as XML reads them: CR LF as LF.
  bool SetText(const CString& text);

  // Appends a new child element as the last child and returns it; an empty
  // handle when this is not an element or name is not a valid XML name.
  CXmlNode AppendElement(const CString& name);

  // Attributes of an element. SetAttribute fails on a non-element, an invalid
  // name or a value XML cannot carry. GetAttribute leaves value as it was and
  // answers false when there is no such attribute.
  bool SetAttribute(const CString& name, const CString& value);
  bool GetAttribute(const CString& name, CString& value) const;
  bool HasAttribute(const CString& name) const;

  // XPath selection with this node as context. SelectFirst gives the first
  // node in document order or an empty handle; *failed (when given) tells an
  // expression that does not compile or evaluate from one that found nothing.
  // SelectAll fills nodes in document order; false (nodes empty) on an
  // expression error.
  CXmlNode SelectFirst(const CString& path, bool* failed = nullptr) const;
  bool SelectAll(const CString& path, std::vector<CXmlNode>& nodes) const;

  std::vector<CXmlNode> GetChildElements() const;
  // The parent element (or, for the root element, nothing); for an attribute
  // its element.
  CXmlNode GetParent() const;

  // Removes child (a child node or an attribute of this element). False when
  // child does not belong to this node.
  bool RemoveChild(const CXmlNode& child);

  // The node's own markup, without indentation or declaration.
  CString GetXml() const;

  friend bool operator==(const CXmlNode& a, const CXmlNode& b) {
    return a.node_ == b.node_ && a.attr_ == b.attr_;
  }

 private:
  friend class CXmlDocument;
  CXmlNode(pugi::xml_node_struct* node, pugi::xml_attribute_struct* attr)
      : node_(node), attr_(attr) {}

  pugi::xml_node_struct* node_ = nullptr;
  pugi::xml_attribute_struct* attr_ = nullptr;
};

// One document. A new document, and one after Clear, is empty: no root.
class CXmlDocument {
 public:
  CXmlDocument();
  ~CXmlDocument();
  CXmlDocument(const CXmlDocument&) = delete;
  CXmlDocument& operator=(const CXmlDocument&) = delete;

  void Clear();

  bool HasRoot() const { return !GetRoot().IsNull(); }
  CXmlNode GetRoot() const;
  // Replaces the whole document by one empty root element; an empty handle
  // (and the document unchanged) when name is not a valid XML name.
  CXmlNode CreateRoot(const CString& name);

  // Parsing a whole document: code-page text, UTF-8 text, or a file. The file
  // form honours a byte-order mark and the encoding of the XML declaration
  // (UTF-8 when none is named). False when the input is not one well-formed
  // document with a root element; the document is then as it was and
  // GetLastError tells why.
  bool Parse(const CString& text);
  bool ParseUtf8(std::string_view text);
  bool Load(const char* path);

  // Writes the document as UTF-8 with an XML declaration and no whitespace
  // between elements, replacing path crash-safely. False when it cannot be
  // written (the old file is then untouched).
  bool Save(const char* path) const;

  // The document's markup without indentation; a declaration appears only when
  // the parsed text had one (its encoding is not kept: the text is no longer in
  // that encoding).
  CString GetXml() const;
  std::string GetXmlUtf8() const;

  // Why the last Parse, Load or Save failed; empty after a success.
  const CString& GetLastError() const { return lastError_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  mutable CString lastError_;
};

// True when text (code page) can be carried by XML 1.0 as it stands.
bool IsXmlText(const CString& text);
// True when name (code page) is a valid XML element or attribute name.
bool IsXmlName(const CString& name);

}  // namespace orv
