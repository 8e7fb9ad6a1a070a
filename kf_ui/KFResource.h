// The KF family's texts in the KF library's string table: text n of the
// family is string 10000 + n of the library, whatever program asks.
#pragma once

#include "OrvString.h"
#include "OrvTypes.h"

class CKFResource {
 public:
  CKFResource() = default;
  CKFResource(const CKFResource&) {}
  virtual ~CKFResource() = default;
  CKFResource& operator=(const CKFResource&) { return *this; }

  // Family text n, empty when the table has none. The reference is the one
  // buffer of the process: the next call, from anywhere, changes its text.
  static const CString& LoadStringA(UINT n);

 protected:
  static CString m_szLoadStringBuf;
};
