#include "Archive.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "CodePage.h"
#include "Object.h"

namespace {

const char* CauseName(int cause) {
  static const char* const names[] = {"none",       "genericException", "readOnly",
                                      "endOfFile",  "writeOnly",        "badIndex",
                                      "badClass",   "badSchema"};
  if (cause >= 0 && cause < static_cast<int>(sizeof names / sizeof names[0])) return names[cause];
  return "unknown";
}

// Texts are read in pieces of this size, so a damaged length costs at most
// one piece of memory before the stream runs out.
constexpr size_t kTextChunk = 64 * 1024;

constexpr WORD kNullTag = 0x0000;
constexpr WORD kNewClassTag = 0xFFFF;

// The buffer the last archive of this thread let go, handed to the next one:
// documents are read and written through one large buffer each, and a fresh
// one per archive costs more than the parse when the heap has just given the
// memory back to the system. Buffers above the bound are not kept.
constexpr size_t kSpareBound = 1024 * 1024;
// Plain values, so an archive made while the thread's objects are being
// destroyed (a setting saved at exit) still finds them usable; the owner
// frees the spare then and no buffer is kept from there on.
thread_local BYTE* t_spare = nullptr;
thread_local size_t t_spareSize = 0;
thread_local bool t_spareClosed = false;
struct SpareOwner {
  bool armed = false;
  ~SpareOwner() {
    delete[] t_spare;
    t_spare = nullptr;
    t_spareSize = 0;
    t_spareClosed = true;
  }
};
thread_local SpareOwner t_spareOwner;

// A buffer of at least size bytes; its contents are not cleared.
std::unique_ptr<BYTE[]> TakeBuffer(size_t& size) {
  if (t_spare && t_spareSize >= size) {
    size = t_spareSize;
    t_spareSize = 0;
    return std::unique_ptr<BYTE[]>(std::exchange(t_spare, nullptr));
  }
  return std::unique_ptr<BYTE[]>(new BYTE[size]);
}

void GiveBackBuffer(std::unique_ptr<BYTE[]> data, size_t size) {
  if (!data || size > kSpareBound || t_spareClosed || (t_spare && t_spareSize >= size)) return;
  t_spareOwner.armed = true;  // its destructor frees the spare with the thread
  delete[] t_spare;
  t_spare = data.release();
  t_spareSize = size;
}

}  // namespace

CArchiveException::CArchiveException(int cause, const char* fileName)
    : m_cause(cause), m_strFileName(fileName) {
  std::string text = std::string("archive error: ") + CauseName(cause);
  if (!m_strFileName.IsEmpty()) text += std::string(" (") + m_strFileName.GetString() + ")";
  SetMessage(std::move(text));
}

void CArchiveException::Throw(int cause, const char* fileName) {
  throw CArchiveException(cause, fileName);
}

CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void*)
    : m_file(file), m_mode(mode) {
  if (!file) Fail(CArchiveException::genericException);
  m_bufferSize = static_cast<size_t>(std::max(bufferSize, 128));
  m_buffer = TakeBuffer(m_bufferSize);
  if (IsStoring()) m_storeEnd = m_bufferSize;
}

CArchive::~CArchive() {
  if (m_file) {
    if (m_mode & bNoFlushOnDelete) {
      Abort();
    } else {
      try {
        Close();
      } catch (...) {
        m_file = nullptr;
      }
    }
  }
  ReleaseBuffer();
}

void CArchive::ReleaseBuffer() {
  GiveBackBuffer(std::move(m_buffer), m_bufferSize);
  m_bufferSize = 0;
  m_cur = m_max = m_storeEnd = 0;
}

void CArchive::CheckOpen() const {
  if (!m_file) CArchiveException::Throw(CArchiveException::genericException);
}

void CArchive::Fail(int cause) const {
  CArchiveException::Throw(cause, m_file ? m_file->GetFilePath().GetString() : nullptr);
}

void CArchive::FillBuffer() {
  m_cur = 0;
  m_max = m_file->Read(m_buffer.get(), static_cast<UINT>(m_bufferSize));
  if (m_max == 0) m_atEnd = true;
}

bool CArchive::ReadAhead(UINT count) {
  if (!m_file || IsStoring() || count > m_bufferSize) return false;
  // The unread bytes move to the front and the file fills the room behind.
  const size_t left = m_max - m_cur;
  if (left > 0 && m_cur > 0) std::memmove(m_buffer.get(), m_buffer.get() + m_cur, left);
  m_cur = 0;
  m_max = left;
  while (m_max < count && !m_atEnd) {
    const UINT n = m_file->Read(m_buffer.get() + m_max, static_cast<UINT>(m_bufferSize - m_max));
    if (n == 0) m_atEnd = true;
    m_max += n;
  }
  return m_max >= count;
}

UINT CArchive::Read(void* buffer, UINT count) {
  CheckOpen();
  if (IsStoring()) Fail(CArchiveException::writeOnly);
  auto* out = static_cast<BYTE*>(buffer);
  UINT done = 0;
  while (done < count) {
    if (m_cur == m_max) {
      if (m_atEnd) break;
      FillBuffer();
      if (m_max == 0) break;
    }
    const size_t n = std::min<size_t>(count - done, m_max - m_cur);
    std::memcpy(out + done, m_buffer.get() + m_cur, n);
    m_cur += n;
    done += static_cast<UINT>(n);
  }
  return done;
}

void CArchive::ReadExact(void* buffer, UINT count) {
  if (Read(buffer, count) != count) Fail(CArchiveException::endOfFile);
}

void CArchive::Write(const void* buffer, UINT count) {
  CheckOpen();
  if (IsLoading()) Fail(CArchiveException::readOnly);
  const auto* in = static_cast<const BYTE*>(buffer);
  while (count > 0) {
    if (m_cur == m_bufferSize) Flush();
    const size_t n = std::min<size_t>(count, m_bufferSize - m_cur);
    std::memcpy(m_buffer.get() + m_cur, in, n);
    m_cur += n;
    in += n;
    count -= static_cast<UINT>(n);
  }
}

void CArchive::Flush() {
  CheckOpen();
  if (IsStoring()) {
    if (m_cur > 0) {
      const size_t used = m_cur;
      // The bytes count as handed over even when the file refuses them, so a
      // retry after a failure cannot write them twice.
      m_cur = 0;
      m_file->Write(m_buffer.get(), static_cast<UINT>(used));
    }
  } else if (m_cur != m_max) {
    m_file->Seek(-static_cast<LONGLONG>(m_max - m_cur), CFile::current);
    m_cur = m_max = 0;
    m_atEnd = false;
  }
}

void CArchive::Close() {
  if (!m_file) return;
  try {
    Flush();
  } catch (...) {
    m_file = nullptr;
    m_cur = m_max = m_storeEnd = 0;
    throw;
  }
  m_file = nullptr;
  m_cur = m_max = m_storeEnd = 0;
}

void CArchive::Abort() {
  m_file = nullptr;
  m_cur = m_max = m_storeEnd = 0;
}

CArchive& CArchive::PutUnsignedSlow(std::uint64_t v, int size) {
  BYTE bytes[8];
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<BYTE>(v >> (8 * i));
  Write(bytes, static_cast<UINT>(size));
  return *this;
}

std::uint64_t CArchive::GetUnsignedSlow(int size) {
  BYTE bytes[8];
  ReadExact(bytes, static_cast<UINT>(size));
  std::uint64_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | bytes[i];
  return v;
}

CArchive& CArchive::operator<<(std::string_view text) {
  const std::uint64_t length = static_cast<std::uint64_t>(text.size());
  if (length < 0xFF) {
    PutUnsigned(length, 1);
  } else {
    PutUnsigned(0xFF, 1);
    if (length < 0xFFFE) {
      PutUnsigned(length, 2);
    } else {
      PutUnsigned(0xFFFF, 2);
      if (length < 0xFFFFFFFFu) {
        PutUnsigned(length, 4);
      } else {
        PutUnsigned(0xFFFFFFFFu, 4);
        PutUnsigned(length, 8);
      }
    }
  }
  const char* p = text.data();
  std::uint64_t left = length;
  while (left > 0) {
    const UINT n = static_cast<UINT>(std::min<std::uint64_t>(left, 0x40000000u));
    Write(p, n);
    p += n;
    left -= n;
  }
  return *this;
}

std::uint64_t CArchive::ReadStringLength(bool& wide) {
  wide = false;
  for (;;) {
    BYTE b = 0;
    GetInto(b);
    if (b < 0xFF) return b;
    WORD w = 0;
    GetInto(w);
    if (w == 0xFFFE) {
      // A UTF-16 text: its length follows in the same forms, once.
      if (wide) Fail(CArchiveException::genericException);
      wide = true;
      continue;
    }
    if (w < 0xFFFF) return w;
    DWORD d = 0;
    GetInto(d);
    if (d < 0xFFFFFFFFu) return d;
    std::uint64_t q = 0;
    GetInto(q);
    return q;
  }
}

CArchive& CArchive::ReadText(CString& text) {
  bool wide = false;
  const std::uint64_t units = ReadStringLength(wide);
  const std::uint64_t maxBytes = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  if (units > (wide ? maxBytes / 2 : maxBytes)) {
    // No text can be that long; it can only be a damaged prefix. Whatever
    // remains of the stream is shorter still.
    Fail(CArchiveException::endOfFile);
  }
  const size_t total = static_cast<size_t>(wide ? units * 2 : units);
  if (!wide && m_cur + total <= m_max) {
    // Assigned, not replaced: the text's room is reused when it suffices.
    text.AssignBytes(reinterpret_cast<const char*>(m_buffer.get() + m_cur), total);
    m_cur += total;
    return *this;
  }
  std::string bytes;
  bytes.reserve(std::min(total, kTextChunk));
  while (bytes.size() < total) {
    const size_t n = std::min(total - bytes.size(), kTextChunk);
    const size_t old = bytes.size();
    bytes.resize(old + n);
    ReadExact(bytes.data() + old, static_cast<UINT>(n));
  }
  if (wide) {
    std::u16string utf16(total / 2, u'\0');
    for (size_t i = 0; i < utf16.size(); ++i)
      utf16[i] = static_cast<char16_t>(static_cast<BYTE>(bytes[2 * i]) |
                                       (static_cast<BYTE>(bytes[2 * i + 1]) << 8));
    text = CString(orv::FromUtf16(utf16));
  } else {
    text = CString(std::move(bytes));
  }
  return *this;
}

CArchive& CArchive::operator<<(const COleDateTime& date) {
  *this << static_cast<int>(date.m_status);
  return *this << date.m_dt;
}

CArchive& CArchive::operator>>(COleDateTime& date) {
  int status = 0;
  double value = 0.0;
  *this >> status >> value;
  date.m_dt = value;
  date.m_status = COleDateTime::StoredStatus(status);
  return *this;
}

BOOL CArchive::ReadString(CString& line) {
  std::string out;
  bool any = false;
  BYTE c;
  while (Read(&c, 1) == 1) {
    any = true;
    if (c == '\n') break;
    out.push_back(static_cast<char>(c));
  }
  if (!out.empty() && out.back() == '\r') out.pop_back();
  line = CString(std::move(out));
  return any ? TRUE : FALSE;
}

void CArchive::WriteString(const char* text) {
  if (text) Write(text, static_cast<UINT>(std::strlen(text)));
}

void CArchive::WriteObject(const CObject* object) {
  if (!object) {
    *this << kNullTag;
    return;
  }
  const CRuntimeClass* rc = object->GetRuntimeClass();
  if (!rc->IsSerializable()) Fail(CArchiveException::badClass);
  const size_t nameLength = std::strlen(rc->m_lpszClassName);
  if (nameLength > 0xFFFF) Fail(CArchiveException::badClass);
  *this << kNewClassTag << static_cast<WORD>(rc->m_wSchema) << static_cast<WORD>(nameLength);
  Write(rc->m_lpszClassName, static_cast<UINT>(nameLength));
  const_cast<CObject*>(object)->Serialize(*this);
}

CObject* CArchive::ReadObject(const CRuntimeClass* requested) {
  WORD tag = 0;
  *this >> tag;
  if (tag == kNullTag) return nullptr;
  if (tag != kNewClassTag) Fail(CArchiveException::badIndex);
  WORD schema = 0;
  WORD nameLength = 0;
  *this >> schema >> nameLength;
  std::string name(nameLength, '\0');
  ReadExact(name.data(), nameLength);
  const CRuntimeClass* rc = CRuntimeClass::FromName(name.c_str());
  if (!rc || name.size() != std::strlen(name.c_str()) || !rc->IsSerializable() ||
      !rc->m_pfnCreateObject || (requested && !rc->IsDerivedFrom(requested)))
    Fail(CArchiveException::badClass);
  if (rc->m_wSchema != schema) Fail(CArchiveException::badSchema);
  std::unique_ptr<CObject> object(rc->CreateObject());
  if (!object) Fail(CArchiveException::badClass);
  object->Serialize(*this);
  return object.release();
}

CArchive& operator<<(CArchive& ar, const CObject* object) {
  ar.WriteObject(object);
  return ar;
}

CArchive& operator>>(CArchive& ar, CObject*& object) {
  object = ar.ReadObject(nullptr);
  return ar;
}
