// The class tag a result document begins with, read without loading it, so
// that a document is given only to the record it was written by.
#pragma once

#include <memory>

#include "Exception.h"
#include "Object.h"
#include "OrvString.h"
#include "TdocSerialize.h"

namespace orv::cache {

// The first text of the document's archive ("FileHeader " and the record's
// class name); empty when the file does not open or holds no such text.
CString ReadDocumentTag(const char* path);

// Loads the document with Record and makes its row with toRow(record, path).
// False, and row untouched, when the document is another record's (it would
// load as nothing and give a row of an empty record), does not open, or is
// damaged (its load throws).
template <class Record, class Row, class ToRow>
bool ReadRecordRow(const char* path, Row& row, ToRow toRow) {
  auto record = std::make_unique<Record>();
  if (ReadDocumentTag(path).str() != tdoc::HeaderTag(record->GetRuntimeClass()->m_lpszClassName).str())
    return false;
  try {
    if (record->LoadTitrDataFile(path) != 0) return false;
  } catch (const CException&) {
    return false;
  }
  row = toRow(*record, path);
  return true;
}

}  // namespace orv::cache
