// The document files of the result records: one record serialised alone
// through the archive with a buffer of 102,400 bytes. A load reads the file,
// held with the exclusive share mode; a save writes a temporary file beside
// the document, which replaces the document only once the whole record was
// written and flushed, so a failed save never destroys the stored copy.
// Every record library (PT-83, PT-95, HV-83, HC-83) loads and saves its
// documents through these two.
#pragma once

#include <functional>

#include "Archive.h"
#include "Object.h"

namespace orv::tdoc {

// A document is read or written in few large file operations.
constexpr int kDocumentBufferSize = 102400;

// 0 after record.Serialize read the file; -1 when the file does not open
// (missing, a folder, held by another open, no path), with the record
// unchanged. Archive exceptions of a damaged document pass to the caller
// after the file is let go; what was read before them stays in the record.
int LoadDocumentFile(const char* path, CObject& record);

// The same file handling with read(ar) in place of the record's Serialize:
// 0 after read ran, -1 when the file does not open; what read throws passes
// to the caller after the file is let go.
int ReadDocumentFile(const char* path, const std::function<void(CArchive&)>& read);

// A record's own reading of its document through load(ar), which answers
// whether the document was one the record reads (its tag and a version it
// reads): 0 when it was, 1 when not (nothing read), -1 when the file does
// not open.
template <typename Load>
int ReadOwnDocumentFile(const char* path, Load load) {
  bool own = false;
  const int opened = ReadDocumentFile(path, [&](CArchive& ar) { own = load(ar); });
  if (opened != 0) return opened;
  return own ? 0 : 1;
}

// 0 after the record was written in place of the document; -1 when the
// document or its temporary file does not open (no folder, held by another
// open, no path), with nothing written. Meanwhile the document is held with
// the exclusive share mode a save in place would take. A write that fails
// part way raises CFileException and leaves the stored document as it was.
int SaveDocumentFile(const char* path, CObject& record);

}  // namespace orv::tdoc
