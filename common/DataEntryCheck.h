// The rules that the dialogs' data-exchange checks apply to a typed text,
// kept apart from the windows so they are checked without a display.
#pragma once

#include "OrvString.h"

namespace orv {

// A name the formula calculator can take for a constant: no blank, not
// empty, no leading digit, no double-byte character (code page 932), none of
// the operator characters ( ) * + - / =.
bool IsValidConstName(const CString& name);
// A lead byte of a double-byte character anywhere (code page 932 only).
bool HasDoubleByteChar(const CString& text);
// Nothing but white space (blanks, tabs, line breaks), or empty.
bool IsBlankText(const CString& text);

}  // namespace orv
