#include "DocumentTag.h"

#include <string>

#include "Archive.h"
#include "File.h"

namespace orv::cache {
namespace {

// Far beyond any result document; a larger file is streamed by its record
// rather than held whole in memory.
constexpr ULONGLONG kLargestInMemory = 16u << 20;

// A record's tag is a short text in the one-byte length form: it is taken
// from the first bytes. Other length forms (or a text cut short) as the
// archive reads them.
CString TagOf(CFile& file, const BYTE* head, UINT read) {
  if (read > 0 && head[0] < 0xFF && head[0] < read)
    return CString(std::string(reinterpret_cast<const char*>(head + 1), head[0]));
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

}  // namespace

CString ReadDocumentTag(const char* path) {
  CFile file;
  if (!path || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return CString();
  // Only the head: an archive here would read ahead into a buffer as large
  // as a document.
  BYTE head[256];
  UINT read = 0;
  try {
    read = file.Read(head, sizeof head);
  } catch (const CException&) {
    return CString();
  }
  return TagOf(file, head, read);
}

bool DocumentReader::Read(const char* path) {
  bytes_.clear();
  inMemory_ = false;
  path_ = path ? path : "";
  CFile file;
  // The share mode of a document load: a document another program is
  // writing is refused as its load would refuse it.
  if (!path || !file.Open(path, CFile::modeRead | CFile::shareExclusive)) return false;
  try {
    const ULONGLONG length = file.GetLength();
    if (length > kLargestInMemory) {
      BYTE head[256];
      const UINT read = file.Read(head, sizeof head);
      bytes_.assign(head, head + read);
      return true;
    }
    bytes_.resize(static_cast<size_t>(length));
    UINT total = 0;
    while (total < bytes_.size()) {
      const UINT read = file.Read(bytes_.data() + total, static_cast<UINT>(bytes_.size() - total));
      if (read == 0) break;
      total += read;
    }
    bytes_.resize(total);
    inMemory_ = true;
  } catch (const CException&) {
    return false;
  }
  return true;
}

CString DocumentReader::Tag() const {
  CMemFile head(bytes_.data(), static_cast<UINT>(std::min<size_t>(bytes_.size(), 512)));
  return TagOf(head, bytes_.data(), static_cast<UINT>(bytes_.size()));
}

bool DocumentReader::Load(const char* path, CObject& record, int (*loadFile)(CObject&, const char*)) {
  try {
    if (!inMemory_) return loadFile(record, path) == 0;
    file_.Attach(bytes_.data(), static_cast<UINT>(bytes_.size()));
    CArchive ar(&file_, CArchive::load, 4096);
    try {
      record.Serialize(ar);
    } catch (...) {
      ar.Abort();
      throw;
    }
    ar.Close();
    return true;
  } catch (const CException&) {
    return false;
  }
}

}  // namespace orv::cache
