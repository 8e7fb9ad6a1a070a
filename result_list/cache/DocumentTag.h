// The class tag a result document begins with, read without loading it, so
// that a document is given only to the record it was written by.
#pragma once

#include <memory>
#include <vector>

#include "Exception.h"
#include "File.h"
#include "Object.h"
#include "OrvString.h"
#include "TdocSerialize.h"

namespace orv::cache {

// The first text of the document's archive ("FileHeader " and the record's
// class name); empty when the file does not open or holds no such text.
CString ReadDocumentTag(const char* path);

// Reads result documents for a refresh: each file once, held as a load holds
// it, into memory kept from one document to the next; the tag and the record
// come from those bytes.
class DocumentReader {
 public:
  // False when the file does not open or read. A file too large to be a
  // document is not read into memory: it is then loaded from the file.
  bool Read(const char* path);
  // The tag of the bytes read.
  CString Tag() const;
  // Serialises the record from the bytes read; false when the document is
  // damaged (the load throws) or did not open.
  bool Load(const char* path, CObject& record, int (*loadFile)(CObject&, const char*));

 private:
  std::vector<BYTE> bytes_;
  bool inMemory_ = false;
  CString path_;
  CMemFile file_;
};

// Loads the document with the record (kept by the caller from one document to
// the next; every load replaces what the record read before) and makes its
// row with toRow(record, path). False, and row untouched, when the document
// is another record's (it would load as nothing and give a row of an empty
// record), does not open, or is damaged.
template <class Record, class Row, class ToRow>
bool ReadRecordRow(DocumentReader& reader, Record& record, const char* path, Row& row, ToRow toRow) {
  if (!reader.Read(path)) return false;
  if (reader.Tag().str() != tdoc::HeaderTag(record.GetRuntimeClass()->m_lpszClassName).str()) return false;
  auto loadFile = [](CObject& object, const char* file) {
    return static_cast<Record&>(object).LoadTitrDataFile(file);
  };
  if (!reader.Load(path, record, loadFile)) return false;
  row = toRow(record, path);
  return true;
}

// The same with a record of its own, for a single document.
template <class Record, class Row, class ToRow>
bool ReadRecordRow(const char* path, Row& row, ToRow toRow) {
  DocumentReader reader;
  auto record = std::make_unique<Record>();
  return ReadRecordRow(reader, *record, path, row, toRow);
}

}  // namespace orv::cache
