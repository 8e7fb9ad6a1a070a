// One named calculation variable of a PT-83 result.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// Fields in class and stored order: X(type, Name, default). Mode -1 marks a
// variable not set (or a failed evaluation); 42Flag marks the variables that
// only PT-42 results fill.
#define ORV_PT83_VARIABLE_FIELDS(X) \
  X(CString, Name, CString())       \
  X(double, Value, -1.0)            \
  X(int, Mode, -1)                  \
  X(int, UseFlag, 0)                \
  X(int, 42Flag, 0)

class CTdocPT83Variable : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocPT83Variable)

  ORV_PT83_VARIABLE_FIELDS(ORV_TDOC_ACCESSORS)

  // The offset past a variable (header included) stored at offset at past
  // the read position, or kNoSpan (TdocFields.h).
  static std::size_t StoredSpan(CArchive& ar, std::size_t at);
  // Loads a variable whose StoredSpan at the read position found it whole:
  // the header that the span compared is passed over, the members are read
  // where they lie.
  void LoadSpanned(CArchive& ar);

 private:
  void LoadFields(CArchive& ar);

  ORV_PT83_VARIABLE_FIELDS(ORV_TDOC_MEMBER)
};
