// A result document read for its cache row: the record reads everything but
// the curve (LoadTitrDataFileWithoutCurve), and only a document the record
// itself wrote gives a row.
#pragma once

#include <memory>

#include "Exception.h"

namespace orv::cache {

// Reads the document with the record (kept by the caller from one document to
// the next) and makes its row with toRow(record, path). False, and row
// untouched, when the document does not open, is another record's or of a
// version the record does not read (it would load as nothing and give a row
// of whatever the record held), or is damaged.
template <class Record, class Row, class ToRow>
bool ReadRecordRow(Record& record, const char* path, Row& row, ToRow toRow) {
  try {
    if (record.LoadTitrDataFileWithoutCurve(path) != 0) return false;
  } catch (const CException&) {
    return false;
  }
  row = toRow(record, path);
  return true;
}

// The same with a record of its own, for a single document.
template <class Record, class Row, class ToRow>
bool ReadRecordRow(const char* path, Row& row, ToRow toRow) {
  auto record = std::make_unique<Record>();
  return ReadRecordRow(*record, path, row, toRow);
}

}  // namespace orv::cache
