// CArchive: the framework's binary encoding over a CFile, for loading or
// storing. Numbers are little-endian in their natural widths (BYTE, char and
// bool 1 byte; short and WORD 2; int, LONG, UINT, DWORD and float 4; double
// and 64-bit integers 8). A plain `long` is 64 bits on this system and so
// writes 8 bytes: stored 32-bit values use int, LONG or DWORD.
//
// Text: a length prefix, then the bytes without terminator. The prefix is one
// byte below 255; else 0xFF and a 16-bit length below 0xFFFE; else 0xFF,
// 0xFFFF and a 32-bit length (a length of 0xFFFFFFFF or more would follow
// as 0xFF, 0xFFFF, 0xFFFFFFFF and a 64-bit length). Loading accepts every form
// the framework's reader does: the four above, and 0xFF 0xFFFE, the marker of
// a UTF-16 text, followed by a length in UTF-16 units in the same forms and
// the UTF-16LE units, converted to the active code page.
//
// Objects (WriteObject/ReadObject): a null pointer is the WORD 0x0000; an
// object is the WORD 0xFFFF, the WORD schema, the WORD length of the class
// name, the name's bytes, then what the object's Serialize writes. There are
// no references back to objects written earlier.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "Exception.h"
#include "File.h"
#include "OleDateTime.h"
#include "OrvString.h"
#include "OrvTypes.h"

class CObject;
struct CRuntimeClass;

class CArchiveException : public CException {
 public:
  enum {
    none = 0,
    genericException = 1,
    readOnly = 2,   // storing into a loading archive
    endOfFile = 3,  // the stream ended inside a value
    writeOnly = 4,  // loading from a storing archive
    badIndex = 5,
    badClass = 6,
    badSchema = 7,
  };

  explicit CArchiveException(int cause = none, const char* fileName = nullptr);
  [[noreturn]] static void Throw(int cause, const char* fileName = nullptr);

  int m_cause;
  CString m_strFileName;
};

class CArchive {
 public:
  enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

  // The file stays owned by the caller and must outlive the archive.
  CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* unusedBuffer = nullptr);
  // Closes (writing what is buffered) unless closed, aborted or created with
  // bNoFlushOnDelete; errors at this point cannot be reported. Call Close().
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  bool IsLoading() const { return (m_mode & load) != 0; }
  bool IsStoring() const { return !IsLoading(); }
  CFile* GetFile() const { return m_file; }

  // Bytes read; fewer than count only at the end of the stream.
  UINT Read(void* buffer, UINT count);
  // Loading: true when the next count bytes are there to be read, reading
  // ahead from the file as needed; nothing is consumed. False when the
  // stream ends before them, or when they would not fit in the buffer.
  bool CanRead(UINT count) { return m_cur + count <= m_max || ReadAhead(count); }
  // Loading: true when the count bytes at offset past the read position
  // are there, reading ahead as needed; nothing is consumed.
  bool CanReadAt(size_t offset, size_t count) {
    if (offset > m_bufferSize || count > m_bufferSize - offset) return false;
    return CanRead(static_cast<UINT>(offset + count));
  }
  // Loading: whether the bytes at offset past the read position are exactly
  // these; nothing is consumed.
  bool IsAt(size_t offset, std::string_view expected) {
    return CanReadAt(offset, expected.size()) &&
           std::memcmp(m_buffer.get() + m_cur + offset, expected.data(), expected.size()) == 0;
  }
  // Loading: the bytes (length prefix included) of a text at offset past the
  // read position, when it has the one-byte or the 16-bit length form and
  // is there whole; 0 for any other text. Nothing is consumed.
  size_t TextBytesAt(size_t offset) {
    if (!CanReadAt(offset, 1)) return 0;
    size_t length = m_buffer[m_cur + offset];
    size_t prefix = 1;
    if (length == 0xFF) {
      if (!CanReadAt(offset, 3)) return 0;
      length = m_buffer[m_cur + offset + 1] | (static_cast<size_t>(m_buffer[m_cur + offset + 2]) << 8);
      if (length >= 0xFFFE) return 0;  // a UTF-16 text, or a longer length
      prefix = 3;
    }
    return CanReadAt(offset, prefix + length) ? prefix + length : 0;
  }
  // Loading: when the stream goes on with exactly these bytes, reads them
  // and answers true; otherwise reads nothing and answers false.
  bool ReadIfNext(std::string_view expected) {
    if (!CanRead(static_cast<UINT>(expected.size())) ||
        std::memcmp(m_buffer.get() + m_cur, expected.data(), expected.size()) != 0)
      return false;
    m_cur += expected.size();
    return true;
  }
  // Loading: when the stream goes on with exactly the bytes `expected` and
  // at least `count` bytes after them, reads both and answers where the
  // `count` bytes lie in the buffer (valid until the archive reads on);
  // otherwise reads nothing and answers nullptr.
  const BYTE* TakeAfter(std::string_view expected, size_t count) {
    if (!CanReadAt(expected.size(), count) ||
        std::memcmp(m_buffer.get() + m_cur, expected.data(), expected.size()) != 0)
      return nullptr;
    const BYTE* bytes = m_buffer.get() + m_cur + expected.size();
    m_cur += expected.size() + count;
    return bytes;
  }
  // Loading: the unread bytes in the buffer, read ahead so that up to
  // `wanted` of them (no more than the buffer holds) are there when the
  // stream has them; nothing is consumed. Valid until the archive reads on.
  std::basic_string_view<BYTE> Unread(size_t wanted) {
    CanRead(static_cast<UINT>(wanted < m_bufferSize ? wanted : m_bufferSize));
    return {m_buffer.get() + m_cur, m_max > m_cur ? m_max - m_cur : 0};
  }
  // Loading: passes over count bytes already shown to be there (a span);
  // endOfFile, with nothing read, when they are not in the buffer.
  void Skip(size_t count) {
    if (m_cur + count > m_max) Fail(CArchiveException::endOfFile);
    m_cur += count;
  }
  // Loading: a text in the one-byte length form that lies whole in the
  // buffer, read as a view of the buffer, valid until the archive reads
  // on. False, with nothing read, for any other text (read it with >>).
  bool ReadTextInPlace(std::string_view& text) {
    if (m_cur < m_max) {
      const size_t length = m_buffer[m_cur];
      if (length < 0xFF && m_cur + 1 + length <= m_max) {
        text = std::string_view(reinterpret_cast<const char*>(m_buffer.get() + m_cur + 1), length);
        m_cur += 1 + length;
        return true;
      }
    }
    return false;
  }
  void Write(const void* buffer, UINT count);
  // Storing: hands the buffer to the file. Loading: moves the file back to
  // the archive's position, so the file can be read on from there.
  void Flush();
  void Close();
  // Detaches from the file; buffered bytes are dropped.
  void Abort();

  // A text line without its line end ("\n" or "\r\n"); FALSE at the end.
  BOOL ReadString(CString& line);
  // The text's bytes as they are; no line end is added.
  void WriteString(const char* text);

  void WriteObject(const CObject* object);
  // The object read, or nullptr for a stored null pointer. Throws badClass
  // when the stored class is unknown, not serialisable or not derived from
  // requested (when given), badSchema for another schema.
  CObject* ReadObject(const CRuntimeClass* requested);

  CArchive& operator<<(BYTE v) { return PutUnsigned(v, 1); }
  CArchive& operator<<(char v) { return PutUnsigned(static_cast<BYTE>(v), 1); }
  CArchive& operator<<(bool v) { return PutUnsigned(v ? 1 : 0, 1); }
  CArchive& operator<<(short v) { return PutUnsigned(static_cast<WORD>(v), 2); }
  CArchive& operator<<(WORD v) { return PutUnsigned(v, 2); }
  CArchive& operator<<(int v) { return PutUnsigned(static_cast<DWORD>(v), 4); }
  CArchive& operator<<(UINT v) { return PutUnsigned(v, 4); }
  CArchive& operator<<(std::int64_t v) { return PutUnsigned(static_cast<std::uint64_t>(v), 8); }
  CArchive& operator<<(std::uint64_t v) { return PutUnsigned(v, 8); }
  template <std::integral T>
    requires(sizeof(T) == 8 && !std::same_as<T, std::int64_t> && !std::same_as<T, std::uint64_t>)
  CArchive& operator<<(T v) {
    return PutUnsigned(static_cast<std::uint64_t>(v), 8);
  }
  CArchive& operator<<(float v) { return PutUnsigned(std::bit_cast<std::uint32_t>(v), 4); }
  CArchive& operator<<(double v) { return PutUnsigned(std::bit_cast<std::uint64_t>(v), 8); }
  CArchive& operator<<(const CString& text) { return *this << std::string_view(text.str()); }
  // The same form as a CString of these bytes.
  CArchive& operator<<(std::string_view text);
  // A literal would otherwise go out as a bool.
  CArchive& operator<<(const char* text) { return *this << std::string_view(text ? text : ""); }
  CArchive& operator<<(const COleDateTime& date);

  CArchive& operator>>(BYTE& v) { return GetInto(v); }
  CArchive& operator>>(char& v) { return GetInto(v); }
  CArchive& operator>>(bool& v) {  // any non-zero byte is true
    BYTE byte = 0;
    GetInto(byte);
    v = byte != 0;
    return *this;
  }
  CArchive& operator>>(short& v) { return GetInto(v); }
  CArchive& operator>>(WORD& v) { return GetInto(v); }
  CArchive& operator>>(int& v) { return GetInto(v); }
  CArchive& operator>>(UINT& v) { return GetInto(v); }
  CArchive& operator>>(std::int64_t& v) { return GetInto(v); }
  CArchive& operator>>(std::uint64_t& v) { return GetInto(v); }
  template <std::integral T>
    requires(sizeof(T) == 8 && !std::same_as<T, std::int64_t> && !std::same_as<T, std::uint64_t>)
  CArchive& operator>>(T& v) {
    return GetInto(v);
  }
  CArchive& operator>>(float& v) {
    std::uint32_t bits = 0;
    GetInto(bits);
    v = std::bit_cast<float>(bits);
    return *this;
  }
  CArchive& operator>>(double& v) {
    std::uint64_t bits = 0;
    GetInto(bits);
    v = std::bit_cast<double>(bits);
    return *this;
  }
  // A length beyond the rest of the stream is endOfFile; nothing of that
  // size is allocated in advance. A text in the one-byte length form that
  // lies whole in the buffer is assigned from there (its room is reused).
  CArchive& operator>>(CString& text) {
    if (m_cur < m_max) {
      const size_t length = m_buffer[m_cur];
      if (length < 0xFF && m_cur + 1 + length <= m_max) {
        text.AssignBytes(reinterpret_cast<const char*>(m_buffer.get() + m_cur + 1), length);
        m_cur += 1 + length;
        return *this;
      }
    }
    return ReadText(text);
  }
  // A status other than valid, invalid or null loads as invalid.
  CArchive& operator>>(COleDateTime& date);

 private:
  // Values are read and written in place while they lie inside the buffer;
  // the rest (buffer edges, errors, a closed archive) takes the slow path.
  // m_max is 0 unless loading, m_storeEnd 0 unless storing, so one bound
  // check answers direction and open state too.
  CArchive& PutUnsigned(std::uint64_t v, int size) {
    if (m_cur + static_cast<size_t>(size) <= m_storeEnd) {
      BYTE* out = m_buffer.get() + m_cur;
      for (int i = 0; i < size; ++i) out[i] = static_cast<BYTE>(v >> (8 * i));
      m_cur += static_cast<size_t>(size);
      return *this;
    }
    return PutUnsignedSlow(v, size);
  }
  template <typename T>
  CArchive& GetInto(T& v) {
    if (m_cur + sizeof(T) <= m_max) {
      v = Decode<T>(m_buffer.get() + m_cur);
      m_cur += sizeof(T);
      return *this;
    }
    v = static_cast<T>(GetUnsignedSlow(static_cast<int>(sizeof(T))));
    return *this;
  }
  template <typename T>
  static T Decode(const BYTE* bytes) {
    if constexpr (std::endian::native == std::endian::little) {
      T v;
      std::memcpy(&v, bytes, sizeof(T));
      return v;
    } else {
      std::uint64_t v = 0;
      for (size_t i = sizeof(T); i-- > 0;) v = (v << 8) | bytes[i];
      return static_cast<T>(v);
    }
  }
  CArchive& PutUnsignedSlow(std::uint64_t v, int size);
  std::uint64_t GetUnsignedSlow(int size);
  void ReadExact(void* buffer, UINT count);
  std::uint64_t ReadStringLength(bool& wide);
  CArchive& ReadText(CString& text);
  void FillBuffer();
  bool ReadAhead(UINT count);
  void CheckOpen() const;
  [[noreturn]] void Fail(int cause) const;
  void ReleaseBuffer();

  CFile* m_file;
  UINT m_mode;
  std::unique_ptr<BYTE[]> m_buffer;
  size_t m_bufferSize = 0;
  size_t m_cur = 0;        // next byte to read (load) or first free byte (store)
  size_t m_max = 0;        // end of the bytes read into the buffer (load)
  size_t m_storeEnd = 0;   // end of the room to write into (store)
  bool m_atEnd = false;
};
