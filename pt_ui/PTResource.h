// The PT family's texts in the PT library's string table: text n of the
// family is string 26000 + n of the library, whatever program asks.
#pragma once

#include "OrvString.h"
#include "OrvTypes.h"

class CPTResource {
 public:
  CPTResource() = default;
  CPTResource(const CPTResource&) {}
  virtual ~CPTResource() = default;
  CPTResource& operator=(const CPTResource&) { return *this; }

  // Family text n, empty when the table has none. The reference is the one
  // buffer of the process: the next call, from anywhere, changes its text.
  static const CString& LoadStringA(UINT n);

 protected:
  static CString m_szLoadStringBuf;
};
