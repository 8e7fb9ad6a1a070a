// The class tag a result document begins with, read without loading it, so
// that a document is given only to the record it was written by.
#pragma once

#include "OrvString.h"

namespace orv::cache {

// The first text of the document's archive ("FileHeader " and the record's
// class name); empty when the file does not open or holds no such text.
CString ReadDocumentTag(const char* path);

}  // namespace orv::cache
