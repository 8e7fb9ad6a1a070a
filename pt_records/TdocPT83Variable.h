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
  // `count` variables stored one after another from offset at past the read
  // position, walked in the buffer once: the offset past them, or kNoSpan.
  static std::size_t SpanRun(CArchive& ar, std::size_t at, std::size_t count);
  // Loads `count` variables stored one after another: those whole in the
  // buffer are decoded where they lie under one module-state switch; any
  // other goes through its own Serialize (orv::tdoc::LoadRun).
  static void LoadRun(CArchive& ar, CTdocPT83Variable* variables, std::size_t count);
  // Assigns `count` variables from bytes (at p, up to end) that SpanRun has
  // just found whole in this same load, without checking them again; the
  // byte past them. Only for a list read in place (LoadVariableList).
  static const BYTE* AssignRun(const BYTE* p, const BYTE* end, CTdocPT83Variable* variables,
                               std::size_t count);

 private:
  void LoadFields(CArchive& ar);
  template <bool checked>
  static const BYTE* MembersIn(const BYTE* p, const BYTE* end, CTdocPT83Variable* v);

  ORV_PT83_VARIABLE_FIELDS(ORV_TDOC_MEMBER)
};
