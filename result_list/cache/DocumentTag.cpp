#include "DocumentTag.h"

#include <string>

#include "Archive.h"
#include "File.h"

namespace orv::cache {

CString ReadDocumentTag(const char* path) {
  CFile file;
  if (!path || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return CString();
  // A record's tag is a short text in the one-byte length form: it is taken
  // from the first bytes. An archive here would read ahead into a buffer as
  // large as the last document load's, that is the whole document, once
  // more for every document of a refresh.
  unsigned char head[256];
  UINT read = 0;
  try {
    read = file.Read(head, sizeof head);
  } catch (const CException&) {
    return CString();
  }
  if (read > 0 && head[0] < 0xFF && head[0] < read)
    return CString(std::string(reinterpret_cast<const char*>(head + 1), head[0]));
  // The other length forms (or a text cut short) as the archive reads them.
  CString tag;
  try {
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, 512);
    ar >> tag;
    ar.Close();
  } catch (const CException&) {
    tag.Empty();
  }
  return tag;
}

}  // namespace orv::cache
