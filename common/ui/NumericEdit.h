// CNumericEdit: an edit that takes only digits and the sign, point and comma
// characters it allows, by typing and by pasting. The input method cannot be
// kept closed on every system; where it cannot, the edit asks it to offer
// numbers.
#pragma once

#include "Controls.h"

class CNumericEdit : public CEdit {
 public:
  // TRUE: pastes and the input method are left alone (typing is still
  // filtered).
  BOOL m_bNoCheck = FALSE;
  BOOL m_bAllowPlus = TRUE;
  BOOL m_bAllowMinus = TRUE;
  BOOL m_bAllowPoint = TRUE;
  BOOL m_bAllowComma = FALSE;
  // A refused key or paste beeps.
  BOOL m_bBeep = TRUE;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  BOOL CheckChar(UINT ch) const;
  // Every byte of the clipboard text passes CheckChar (bytes of 0x80 and up
  // never do); no text passes too. FALSE when the clipboard cannot be opened.
  BOOL CheckClipboard() const;
  void OnChar(UINT ch, UINT repeat, UINT flags) override;
};
