// Reading and writing a result document: one record serialised alone through
// the archive with a buffer of 102,400 bytes.
#pragma once

#include "Object.h"

namespace orv::tdoc {

// Opens the file for reading with exclusive sharing and reads the record.
// 0 when read, -1 when the file does not open (the record unchanged). An
// archive exception of a damaged document passes to the caller, the file
// released.
int LoadDocumentFile(CObject& record, const char* path);

// Writes the record to a temporary file beside the document, which replaces
// the document only when complete; meanwhile the document is held with the
// exclusive share mode a save in place would take. 0 when written, -1 when
// the document or the temporary file does not open. A write that fails
// throws CFileException and leaves the stored document as it was.
int SaveDocumentFile(CObject& record, const char* path);

}  // namespace orv::tdoc
