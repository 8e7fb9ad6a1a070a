// The display text of a code of a result record: the text of string id
// base + code in the string table of the record library that owns the code,
// for a code in [first, last]; an empty text for any other code or an id
// without a text.
#pragma once

#include "ModuleState.h"
#include "OrvString.h"
#include "OrvTypes.h"

namespace orv::tdoc {

inline CString CodeText(ModuleState& library, int code, int first, int last, UINT base) {
  if (code < first || code > last) return CString();
  ORV_MANAGE_STATE(library);
  CString text;
  text.LoadString(base + static_cast<UINT>(code));
  return text;
}

}  // namespace orv::tdoc
