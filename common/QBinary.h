// CQBinary: a growable byte buffer with a byte order for its 16- and 32-bit
// accessors, and CBase64, Base64 (RFC 4648, no line breaks) in caller-sized
// buffers. Offsets and lengths are int; accessors outside the valid bytes
// change nothing and read 0.
#pragma once

#include "Archive.h"
#include "OrvString.h"
#include "OrvTypes.h"

class CQBinary {
 public:
  CQBinary();
  CQBinary(const void* bytes, int length);
  CQBinary(const CQBinary& other);
  virtual ~CQBinary();

  // Frees the bytes (the capacity stays) and sets the byte order to 0.
  void Initialize();

  // Takes the other's capacity, bytes and byte order.
  CQBinary& operator=(const CQBinary& other);
  // Equal sizes, bytes and byte orders.
  int operator==(const CQBinary& other) const;
  int operator!=(const CQBinary& other) const;
  CQBinary& operator+=(const CQBinary& other);

  // The bytes; null until a buffer exists.
  operator char*() const { return reinterpret_cast<char*>(m_buffer); }  // NOLINT
  operator unsigned char*() const { return m_buffer; }                  // NOLINT

  // Replaces the content; the length, or 0 for no bytes or a failed allocation.
  int SetBinary(const void* bytes, int length);
  // Writes at offset; the size becomes offset + length, also when it was larger.
  int SetBinary(int offset, const void* bytes, int length);
  // Bytes copied from the start.
  int GetBinary(void* bytes, int length) const;
  // Bytes copied from offset: size - offset when fewer than length remain,
  // so 0 or negative at or beyond the end.
  int GetBinary(int offset, void* bytes, int length) const;

  // Size length, all zero. 1, or 0 when no room can be made.
  int SetSize(int length);
  int GetSize() const { return m_size; }
  // Size length, keeping the bytes. 1, or 0 (size unchanged) on failure.
  int Resize(int length);

  // 1: most significant byte first; anything else: least significant first.
  void SetEndian(int endian) { m_endian = endian; }
  int GetEndian() const { return m_endian; }

  void SetByte(int offset, BYTE value);
  BYTE GetByte(int offset) const;
  void SetShort(int offset, short value);
  short GetShort(int offset) const;
  void SetInt(int offset, int value);
  int GetInt(int offset) const;

  // 1 when the content is exactly these bytes.
  int Compare(const void* bytes, int length) const;
  // 1 when the bytes at offset are these (a length of 0 always matches).
  int Compare(int offset, const void* bytes, int length) const;

  void AddBinary(const void* bytes, int length);
  void AddByte(BYTE value);
  void AddInt(int value);
  // Without the terminating zero.
  void AddString(const char* text);
  // Sign ('-' or blank), then the magnitude right-aligned in width - 1
  // characters, cut to its last width - 1 digits.
  void AddStrIntTopSign(int value, int width);
  // Sign ('-' or blank), then the magnitude by CQVariant::DoubleToStr,
  // right-aligned in width - 1 characters (up to 10 blanks in front).
  void AddDoubleTopSign(double value, int width, int decimals, int mode);

  // Removes count bytes from the front; more than the size empties it.
  void DeleteTop(int count);
  // The bytes from offset (at most length) up to the first zero byte.
  CString GetString(int offset, int length) const;

  // Size (32-bit), the bytes, byte order (32-bit).
  virtual void Serialize(CArchive& ar);

  // Write nothing; wait 50 ms before every n-th byte.
  void DebugDump(int bytesPerLine) const;
  void DumpCSource(int bytesPerLine) const;

 protected:
  int AllocateBuffer(int length);
  int ReallocateBuffer(int length);
  void FreeBuffer();

 private:
  void CopyFrom(const CQBinary& other);
  // count bytes from offset lie within the size.
  bool HasBytes(int offset, int count) const;

  int m_endian;
  int m_size;
  int m_capacity;
  BYTE* m_buffer;
};

class CBase64 {
 public:
  CBase64() = default;
  CBase64(const CBase64&) {}
  CBase64& operator=(const CBase64&) { return *this; }
  virtual ~CBase64();

  // ceil(n / 3) * 4.
  static int GetBinToBase64Size(int count);
  // (n / 4) * 3.
  static int GetBase64ToBinSize(int count);
  // capacity: in, the room of out; out, the characters written. 0 (nothing
  // written, capacity unchanged) when the room is too small.
  static int GetBinToBase64(const void* bytes, int count, char* out, int& capacity);
  // capacity: in, the room of out; out, the bytes decoded. Characters outside
  // the alphabet count as 0; a partial last group is not decoded.
  static int GetBase64ToBin(const char* text, int count, void* out, int& capacity);

 protected:
  // toChar nonzero: a value 0-63 to its character ('=' for any other);
  // else a character to its value (0 outside the alphabet).
  static int GetConvertBase64Char(int toChar, int valueOrChar);
};
