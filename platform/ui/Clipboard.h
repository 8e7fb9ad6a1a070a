// Text and pictures on the system clipboard; text as code-page text.
#pragma once

#include "GdiObjects.h"
#include "OrvString.h"

namespace orv {

// FALSE when the clipboard cannot be opened. A clipboard without text gives
// an empty text.
BOOL GetClipboardText(CString& text);
BOOL SetClipboardText(const CString& text);

// A copy of the bitmap's pixels replaces the clipboard's content; FALSE when
// the clipboard cannot be opened or the handle holds no bitmap.
BOOL SetClipboardBitmap(HBITMAP bitmap);
// The picture on the clipboard as a new bitmap (the caller deletes it);
// null when there is none.
HBITMAP GetClipboardBitmap();

}  // namespace orv
