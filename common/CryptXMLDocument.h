// CCryptXMLDocument: one XML document in memory, stored as plain XML text or
// enciphered with Blowfish. CCryptXMLDocumentObject: the base of objects that
// read and write themselves through such a document.
//
// Node paths are XPath 1.0, evaluated with the root element as context (its
// own name is not written): "Settings/Item", "Item[@id='2']". Index
// predicates count from 1 ("Item[1]" is the first Item) and "[last()]"
// names the last one.
//
// Files:
// - plain: the document's text converted to UTF-8 without byte-order mark. A
//   plain file is read as code-page text when its XML declaration (the text
//   before the first "?>") holds "encoding", else as UTF-8.
// - enciphered: the byte 0x00, then the document's code-page text padded
//   with zero bytes to whole 8-byte blocks and enciphered block by block
//   (CCryptBrowFish); 1 + 8k bytes, the text ends at its first zero byte.
//   A file that does not start with 0x00 is read as a plain file.
// The key is the setting Key of section [CryptXMLDocument] in sysinfo.ini;
// every program that shares these files must use the same key.
//
// Every save replaces the file crash-safely: a failed save leaves the stored
// file as it was.
#pragma once

#include <memory>
#include <string>

#include "File.h"
#include "OrvString.h"
#include "XmlDocument.h"

class CCryptXMLDocument {
 public:
  CCryptXMLDocument();
  CCryptXMLDocument(const CCryptXMLDocument&) = delete;
  CCryptXMLDocument& operator=(const CCryptXMLDocument&) = delete;
  virtual ~CCryptXMLDocument();

  // noWait zero: while another program holds the file in a conflicting
  // share mode, waits for it.
  virtual int LoadXMLFile(const char* path, int noWait);
  virtual int SaveXMLFile(const char* path, int noWait);
  // Opens (create: creating it when missing) and loads the file, and holds
  // it open until LockCommit writes the document back or LockRollback.
  virtual int LockFile(const char* path, int noWait, int create);
  virtual int IsLocked() const { return m_bLocked; }
  virtual int LockCommit();
  virtual int LockRollback();

  void Empty();
  void SetCryptMode(int mode) { m_nCryptMode = mode; }
  int IsCrypt() const { return m_nCryptMode; }
  CString GetXMLString() const;
  int SetXMLString(const char* text);

  // Sets the text of the first node the path selects. When none, walks the
  // path's steps from the root element and appends an element for each
  // step that selects nothing (named by the step up to its "[", which is
  // not applied to it).
  int SetNodeText(const char* path, const char* text);
  int GetNodeText(const char* path, CString& text);
  int GetNodeXml(const char* path, CString& xml);
  // -1 on an empty document or a path that is no expression.
  long GetTagCount(const char* path);
  int DeleteTag(const char* path);

 protected:
  int Initialize();

  virtual int LoadPlainXMLFile(const char* path, int noWait);
  // The document written by the XML layer itself (UTF-8 with declaration).
  virtual int SavePlainXMLFile(const char* path, int unused);

  // The file forms on an already open file, from offset 0.
  int LoadPlainXMLFile(CFile* file);
  int SavePlainXMLFile(CFile* file);
  int LoadCryptXMLFile(CFile* file);
  int SaveCryptXMLFile(CFile* file);

  // mode 1 read, others denied writing; 2 read and write, all shared; 3 as 2,
  // created when missing; 4 write, created or emptied, all shared.
  static int FileOpen(CFile& file, const char* path, int mode, int noWait);
  static CString ConvertFromUTF8(const CString& text);
  static CString ConvertToUTF8(const CString& text);
  static CString Split(CString& text, char separator);

 private:
  orv::CXmlNode Root() const;
  // The first node the path selects from the root element; none on an empty
  // document or a path that is no expression.
  orv::CXmlNode FirstNode(const char* path) const;
  bool LoadPlainBytes(const std::string& bytes);
  bool LoadCryptBytes(const std::string& bytes);
  bool PlainBytes(std::string& bytes) const;
  bool CryptBytes(std::string& bytes) const;
  bool WriteBytes(CFile* file, const std::string& bytes);

  std::unique_ptr<orv::CXmlDocument> m_pDocument;
  int m_nCryptMode = 1;
  CString m_strKey;
  int m_bLocked = 0;
  CFile m_LockFile;
};

class CCryptXMLDocumentObject {
 public:
  // parent, then "/" unless parent is empty or ends with one, then child.
  static CString AppendNode(const char* parent, const char* child);
  // "step[key]".
  static CString AppendNodeKey(const char* step, const char* key);

  // Write the object below parentPath, read it back, reset it.
  virtual int SaveToXMLDocument(CCryptXMLDocument& document, const char* parentPath) = 0;
  virtual int LoadFromXMLDocument(CCryptXMLDocument& document, const char* parentPath) = 0;
  virtual void InitXMLDocumentData() = 0;

 protected:
  CCryptXMLDocumentObject() = default;
  CCryptXMLDocumentObject(const CCryptXMLDocumentObject&) = default;
  CCryptXMLDocumentObject& operator=(const CCryptXMLDocumentObject&) = default;
  // Not virtual: objects are not deleted through this base.
  ~CCryptXMLDocumentObject() = default;
};
