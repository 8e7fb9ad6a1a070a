// CGuid: a GUID value (creation, comparison, the null value, the registry
// text form) and the little-endian helpers of the library's binary formats
// (check block, history cabinet), which store GUIDs in the Windows layout.
#pragma once

#include "OrvString.h"
#include "OrvTypes.h"

// The Windows GUID: a 32-bit number, two 16-bit numbers, then 8 bytes.
struct GUID {
  DWORD Data1;
  WORD Data2;
  WORD Data3;
  BYTE Data4[8];
};

class CGuid {
 public:
  CGuid();
  CGuid(const CGuid& other) = default;
  CGuid(const GUID& guid);  // NOLINT: implicit, as GUID values are passed around
  virtual ~CGuid() = default;

  CGuid& operator=(const CGuid& other) = default;
  CGuid& operator=(const GUID& guid);
  int operator==(const CGuid& other) const;
  int operator==(const GUID& guid) const;

  operator GUID() const { return m_guid; }             // NOLINT
  operator GUID*() { return &m_guid; }                 // NOLINT
  operator const GUID*() const { return &m_guid; }     // NOLINT

  void SetNull();
  int IsNull() const;
  // A random (version 4) GUID; the null GUID when no random bytes can be had.
  static GUID CreateNewGuid();
  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case hexadecimal.
  CString GetString() const;

 private:
  GUID m_guid;
};

namespace orv {

constexpr int kGuidBytes = 16;

// The 16 bytes of a GUID as stored: Data1, Data2, Data3 little-endian, Data4.
void GuidToBytes(const GUID& guid, BYTE* out);
GUID GuidFromBytes(const BYTE* in);

inline void PutLE32(BYTE* out, DWORD value) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<BYTE>(value >> (8 * i));
}
inline DWORD GetLE32(const BYTE* in) {
  return static_cast<DWORD>(in[0]) | static_cast<DWORD>(in[1]) << 8 |
         static_cast<DWORD>(in[2]) << 16 | static_cast<DWORD>(in[3]) << 24;
}

}  // namespace orv
