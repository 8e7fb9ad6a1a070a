#include "DocumentTag.h"

#include "Archive.h"
#include "File.h"

namespace orv::cache {

CString ReadDocumentTag(const char* path) {
  CFile file;
  if (!path || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return CString();
  CString tag;
  try {
    CArchive ar(&file, CArchive::load, 512);
    ar >> tag;
    ar.Close();
  } catch (const CException&) {
    tag.Empty();
  }
  return tag;
}

}  // namespace orv::cache
