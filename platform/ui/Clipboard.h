// Text on the system clipboard, as code-page text.
#pragma once

#include "OrvString.h"

namespace orv {

// FALSE when the clipboard cannot be opened. A clipboard without text gives
// an empty text.
BOOL GetClipboardText(CString& text);
BOOL SetClipboardText(const CString& text);

}  // namespace orv
