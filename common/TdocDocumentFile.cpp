#include "TdocDocumentFile.h"

#include <cerrno>

#include "Archive.h"
#include "File.h"
#include "SharedFileReplace.h"

namespace orv::tdoc {

namespace {

// The archive's file side of a save: the bytes go to the replacement's
// temporary file; a refused write is the file exception of a failed write.
class ReplacementFile : public CFile {
 public:
  ReplacementFile(SharedFileReplacer& replacer, const char* path) : replacer_(replacer) {
    m_strFileName = path;
  }
  void Write(const void* buffer, UINT count) override {
    if (!replacer_.Write(buffer, count))
      CFileException::ThrowOsError(errno, m_strFileName.GetString());
  }

 private:
  SharedFileReplacer& replacer_;
};

}  // namespace

int LoadDocumentFile(const char* path, CObject& record) {
  return ReadDocumentFile(path, [&record](CArchive& ar) { record.Serialize(ar); });
}

// Read by position: a load is one system call shorter, and what is no
// regular file (a folder, a pipe) is refused by the first read, made here
// before the record is touched, instead of by the open.
int ReadDocumentFile(const char* path, const std::function<void(CArchive&)>& read) {
  CFile file;
  if (!path ||
      !file.Open(path, CFile::modeRead | CFile::shareExclusive | CFile::osReadByPosition))
    return -1;
  CArchive ar(&file, CArchive::load, kDocumentBufferSize);
  try {
    try {
      ar.Unread(1);
    } catch (const CFileException& e) {
      if (e.m_cause != CFileException::accessDenied) throw;
      ar.Abort();
      return -1;
    }
    read(ar);
  } catch (...) {
    ar.Abort();
    file.Abort();
    throw;
  }
  ar.Close();
  file.Close();
  return 0;
}

// Meanwhile the document is held with the exclusive share mode a save in
// place would take.
int SaveDocumentFile(const char* path, CObject& record) {
  SharedFileReplacer replacer;
  if (!path || !*path || !replacer.Open(path, CFile::shareExclusive, false)) return -1;
  ReplacementFile file(replacer, path);
  CArchive ar(&file, CArchive::store, kDocumentBufferSize);
  try {
    record.Serialize(ar);
    ar.Close();
  } catch (...) {
    ar.Abort();
    throw;
  }
  if (!replacer.Commit()) CFileException::ThrowOsError(errno, path);
  return 0;
}

}  // namespace orv::tdoc
