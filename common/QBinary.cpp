#include "QBinary.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

#include "QVariant.h"

namespace {

constexpr int kGrowStep = 1024;
constexpr int kFirstCapacity = 1024;

BYTE* NewZeroed(int length) {
  BYTE* bytes = new (std::nothrow) BYTE[static_cast<size_t>(length)];
  if (bytes) std::memset(bytes, 0, static_cast<size_t>(length));
  return bytes;
}

}  // namespace

CQBinary::CQBinary() : m_endian(0), m_size(0), m_capacity(kFirstCapacity), m_buffer(nullptr) {}

CQBinary::CQBinary(const void* bytes, int length) : CQBinary() { SetBinary(bytes, length); }

CQBinary::CQBinary(const CQBinary& other) : CQBinary() { CopyFrom(other); }

CQBinary::~CQBinary() { FreeBuffer(); }

void CQBinary::Initialize() {
  FreeBuffer();
  m_endian = 0;
}

CQBinary& CQBinary::operator=(const CQBinary& other) {
  if (this != &other) CopyFrom(other);
  return *this;
}

void CQBinary::CopyFrom(const CQBinary& other) {
  FreeBuffer();
  m_capacity = other.m_capacity;
  m_endian = other.m_endian;
  if (!other.m_buffer) return;
  m_buffer = NewZeroed(other.m_capacity);
  if (!m_buffer) return;
  // The whole capacity: bytes behind the size come along as they are.
  std::memcpy(m_buffer, other.m_buffer, static_cast<size_t>(other.m_capacity));
  m_size = other.m_size;
}

int CQBinary::operator==(const CQBinary& other) const {
  if (m_size != other.m_size || m_endian != other.m_endian) return 0;
  if (m_size == 0) return 1;
  return std::memcmp(m_buffer, other.m_buffer, static_cast<size_t>(m_size)) == 0;
}

int CQBinary::operator!=(const CQBinary& other) const { return !(*this == other); }

CQBinary& CQBinary::operator+=(const CQBinary& other) {
  AddBinary(other.m_buffer, other.m_size);
  return *this;
}

int CQBinary::AllocateBuffer(int length) {
  const int want = std::max(m_capacity, length);
  if (m_buffer && want > m_capacity) FreeBuffer();
  if (!m_buffer) {
    m_buffer = NewZeroed(want);
    if (m_buffer) m_capacity = want;
  }
  return m_buffer != nullptr;
}

int CQBinary::ReallocateBuffer(int length) {
  if (!m_buffer) return AllocateBuffer(length);
  if (length <= m_capacity) return 1;
  if (length > INT_MAX - kGrowStep) return 0;
  const int capacity = (length / kGrowStep + 1) * kGrowStep;
  BYTE* bytes = NewZeroed(capacity);
  if (!bytes) return 0;
  std::memcpy(bytes, m_buffer, static_cast<size_t>(m_capacity));
  delete[] m_buffer;
  m_buffer = bytes;
  m_capacity = capacity;
  return 1;
}

void CQBinary::FreeBuffer() {
  delete[] m_buffer;
  m_buffer = nullptr;
  m_size = 0;
}

int CQBinary::SetBinary(const void* bytes, int length) {
  if (!bytes || length < 1) return 0;
  // Bytes of this buffer stay valid: they fit its capacity, so it is kept.
  if (!AllocateBuffer(length)) return 0;
  std::memmove(m_buffer, bytes, static_cast<size_t>(length));
  m_size = length;
  return length;
}

int CQBinary::SetBinary(int offset, const void* bytes, int length) {
  if (!bytes || length < 1 || offset < 0 || offset > INT_MAX - length) return 0;
  // Growing may free bytes that are this buffer's own.
  const BYTE* source = static_cast<const BYTE*>(bytes);
  std::vector<BYTE> copy;
  if (m_buffer && source >= m_buffer && source < m_buffer + m_capacity) {
    copy.assign(source, source + length);
    source = copy.data();
  }
  if (!Resize(offset + length)) return 0;
  std::memmove(m_buffer + offset, source, static_cast<size_t>(length));
  return length;
}

int CQBinary::GetBinary(void* bytes, int length) const { return GetBinary(0, bytes, length); }

int CQBinary::GetBinary(int offset, void* bytes, int length) const {
  if (!bytes || length < 1 || offset < 0) return 0;
  const long long available = static_cast<long long>(m_size) - offset;
  const int count = static_cast<int>(std::min<long long>(length, available));
  if (count > 0) std::memcpy(bytes, m_buffer + offset, static_cast<size_t>(count));
  return count;
}

int CQBinary::SetSize(int length) {
  if (length < 0) return 0;
  if (!AllocateBuffer(length)) return 0;
  m_size = length;
  std::memset(m_buffer, 0, static_cast<size_t>(length));
  return 1;
}

int CQBinary::Resize(int length) {
  if (length < 0) return 0;
  if (!ReallocateBuffer(length)) return 0;
  m_size = length;
  return 1;
}

bool CQBinary::HasBytes(int offset, int count) const {
  return offset >= 0 && offset <= m_size - count;
}

void CQBinary::SetByte(int offset, BYTE value) {
  if (HasBytes(offset, 1)) m_buffer[offset] = value;
}

BYTE CQBinary::GetByte(int offset) const { return HasBytes(offset, 1) ? m_buffer[offset] : 0; }

namespace {

// The low `size` bytes of value in the byte order.
void PutOrdered(BYTE* out, unsigned int value, int size, int endian) {
  for (int i = 0; i < size; ++i) {
    const int shift = 8 * (endian == 1 ? size - 1 - i : i);
    out[i] = static_cast<BYTE>(value >> shift);
  }
}

unsigned int GetOrdered(const BYTE* in, int size, int endian) {
  unsigned int value = 0;
  for (int i = 0; i < size; ++i) {
    const int shift = 8 * (endian == 1 ? size - 1 - i : i);
    value |= static_cast<unsigned int>(in[i]) << shift;
  }
  return value;
}

}  // namespace

void CQBinary::SetShort(int offset, short value) {
  if (HasBytes(offset, 2))
    PutOrdered(m_buffer + offset, static_cast<unsigned short>(value), 2, m_endian);
}

short CQBinary::GetShort(int offset) const {
  return HasBytes(offset, 2) ? static_cast<short>(GetOrdered(m_buffer + offset, 2, m_endian)) : 0;
}

void CQBinary::SetInt(int offset, int value) {
  if (HasBytes(offset, 4))
    PutOrdered(m_buffer + offset, static_cast<unsigned int>(value), 4, m_endian);
}

int CQBinary::GetInt(int offset) const {
  return HasBytes(offset, 4) ? static_cast<int>(GetOrdered(m_buffer + offset, 4, m_endian)) : 0;
}

int CQBinary::Compare(const void* bytes, int length) const {
  if (length != m_size) return 0;
  return Compare(0, bytes, length);
}

int CQBinary::Compare(int offset, const void* bytes, int length) const {
  if (offset < 0 || length < 0) return 0;
  if (length == 0) return 1;
  if (!bytes || !HasBytes(offset, length)) return 0;
  return std::memcmp(m_buffer + offset, bytes, static_cast<size_t>(length)) == 0;
}

void CQBinary::AddBinary(const void* bytes, int length) {
  if (!bytes || length < 1) return;
  SetBinary(m_size, bytes, length);
}

void CQBinary::AddByte(BYTE value) { AddBinary(&value, 1); }

void CQBinary::AddInt(int value) {
  BYTE bytes[4];
  PutOrdered(bytes, static_cast<unsigned int>(value), 4, m_endian);
  AddBinary(bytes, 4);
}

void CQBinary::AddString(const char* text) {
  if (text) AddBinary(text, static_cast<int>(std::strlen(text)));
}

void CQBinary::AddStrIntTopSign(int value, int width) {
  AddString(value < 0 ? "-" : " ");
  if (value != INT_MIN) {
    AddString(CQVariant::IntToStr(value < 0 ? -value : value, width - 1));
    return;
  }
  // Its magnitude has no int: the digits of the negative text, unsigned.
  CString digits = CQVariant::IntToStr(value, width - 1);
  digits.Replace('-', ' ');
  AddString(digits);
}

void CQBinary::AddDoubleTopSign(double value, int width, int decimals, int mode) {
  AddString(value >= 0 ? " " : "-");
  const CString text = CString(' ', 10) + CQVariant::DoubleToStr(std::fabs(value), decimals, mode);
  AddString(text.Right(width - 1));
}

void CQBinary::DeleteTop(int count) {
  if (count < 0) return;
  if (count > m_size) {
    FreeBuffer();
    return;
  }
  if (count == 0) return;
  std::memmove(m_buffer, m_buffer + count, static_cast<size_t>(m_size - count));
  m_size -= count;
}

CString CQBinary::GetString(int offset, int length) const {
  if (offset < 0 || length < 1 || offset >= m_size) return CString();
  const int count = std::min(length, m_size - offset);
  const char* start = reinterpret_cast<const char*>(m_buffer + offset);
  const void* zero = std::memchr(start, 0, static_cast<size_t>(count));
  const int textLength = zero ? static_cast<int>(static_cast<const char*>(zero) - start) : count;
  return CString(start, textLength);
}

void CQBinary::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_size;
    if (m_size > 0) ar.Write(m_buffer, static_cast<UINT>(m_size));
    ar << m_endian;
    return;
  }
  int size = 0;
  ar >> size;
  // A damaged or hostile archive: fail before allocating for bytes that
  // cannot be there.
  if (size < 0) CArchiveException::Throw(CArchiveException::genericException);
  if (static_cast<ULONGLONG>(size) > ar.GetFile()->GetLength()) {
    CArchiveException::Throw(CArchiveException::endOfFile);
  }
  if (SetSize(size)) {
    if (size > 0 && ar.Read(m_buffer, static_cast<UINT>(size)) != static_cast<UINT>(size)) {
      FreeBuffer();
      CArchiveException::Throw(CArchiveException::endOfFile);
    }
  } else {
    // No room: the content stays empty, and the bytes are passed over so the
    // byte order and whatever follows read from their places.
    m_size = 0;
    BYTE chunk[4096];
    for (int left = size; left > 0;) {
      const UINT part = static_cast<UINT>(std::min<int>(left, sizeof chunk));
      if (ar.Read(chunk, part) != part) CArchiveException::Throw(CArchiveException::endOfFile);
      left -= static_cast<int>(part);
    }
  }
  ar >> m_endian;
}

void CQBinary::DebugDump(int bytesPerLine) const { DumpCSource(bytesPerLine); }

void CQBinary::DumpCSource(int bytesPerLine) const {
  const int step = std::max(bytesPerLine, 1);
  for (int i = 0; i < m_size; i += step) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

// --- Base64 -------------------------------------------------------------------

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

long long EncodedSize(int count) {
  return count < 1 ? 0 : (static_cast<long long>(count) + 2) / 3 * 4;
}

}  // namespace

CBase64::~CBase64() = default;

int CBase64::GetBinToBase64Size(int count) {
  return static_cast<int>(std::min<long long>(EncodedSize(count), INT_MAX));
}

int CBase64::GetBase64ToBinSize(int count) { return count < 4 ? 0 : count / 4 * 3; }

int CBase64::GetBinToBase64(const void* bytes, int count, char* out, int& capacity) {
  const long long size = EncodedSize(count);
  if (size > capacity) return 0;
  if (size > 0 && (!bytes || !out)) return 0;
  capacity = static_cast<int>(size);
  const BYTE* in = static_cast<const BYTE*>(bytes);
  for (int i = 0, o = 0; i < count; i += 3, o += 4) {
    const int left = std::min(count - i, 3);
    const unsigned int group = (static_cast<unsigned int>(in[i]) << 16) |
                               (left > 1 ? static_cast<unsigned int>(in[i + 1]) << 8 : 0) |
                               (left > 2 ? static_cast<unsigned int>(in[i + 2]) : 0);
    out[o] = static_cast<char>(GetConvertBase64Char(1, (group >> 18) & 0x3F));
    out[o + 1] = static_cast<char>(GetConvertBase64Char(1, (group >> 12) & 0x3F));
    out[o + 2] = left > 1 ? static_cast<char>(GetConvertBase64Char(1, (group >> 6) & 0x3F)) : '=';
    out[o + 3] = left > 2 ? static_cast<char>(GetConvertBase64Char(1, group & 0x3F)) : '=';
  }
  return 1;
}

int CBase64::GetBase64ToBin(const char* text, int count, void* out, int& capacity) {
  const int size = GetBase64ToBinSize(count);
  if (size > capacity) return 0;
  if (size > 0 && (!text || !out)) return 0;
  BYTE* bytes = static_cast<BYTE*>(out);
  const int groups = size / 3;
  int written = 0;
  for (int g = 0; g < groups; ++g) {
    const char* c = text + 4 * g;
    const unsigned int group = (static_cast<unsigned int>(GetConvertBase64Char(0, c[0])) << 18) |
                               (static_cast<unsigned int>(GetConvertBase64Char(0, c[1])) << 12) |
                               (static_cast<unsigned int>(GetConvertBase64Char(0, c[2])) << 6) |
                               static_cast<unsigned int>(GetConvertBase64Char(0, c[3]));
    int n = 3;
    if (g == groups - 1) {
      if (c[2] == '=') {
        n = 1;
      } else if (c[3] == '=') {
        n = 2;
      }
    }
    const BYTE decoded[3] = {static_cast<BYTE>(group >> 16), static_cast<BYTE>(group >> 8),
                             static_cast<BYTE>(group)};
    std::memcpy(bytes + written, decoded, static_cast<size_t>(n));
    written += n;
  }
  capacity = written;
  return 1;
}

int CBase64::GetConvertBase64Char(int toChar, int valueOrChar) {
  if (toChar) {
    return valueOrChar >= 0 && valueOrChar < 64 ? kAlphabet[valueOrChar] : '=';
  }
  const int c = valueOrChar;
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return 0;
}
