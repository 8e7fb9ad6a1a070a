#include "NumericEdit.h"

#include "Clipboard.h"

BOOL CNumericEdit::CheckChar(UINT ch) const {
  if (ch >= '0' && ch <= '9') return TRUE;
  switch (ch) {
    case '+': return m_bAllowPlus;
    case '-': return m_bAllowMinus;
    case '.': return m_bAllowPoint;
    case ',': return m_bAllowComma;
    default: return FALSE;
  }
}

BOOL CNumericEdit::CheckClipboard() const {
  CString text;
  if (!orv::GetClipboardText(text)) return FALSE;
  for (int i = 0; i < text.GetLength(); ++i) {
    // As a signed character: every byte from 0x80 up is negative.
    const int ch = static_cast<signed char>(text[i]);
    if (!CheckChar(static_cast<UINT>(ch))) return FALSE;
  }
  return TRUE;
}

void CNumericEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
  constexpr UINT kCut = 0x18, kCopy = 0x03, kPaste = 0x16, kBackspace = 0x08;
  if (CheckChar(ch) || ch == kCut || ch == kCopy || ch == kPaste || ch == kBackspace) {
    CEdit::OnChar(ch, repeat, flags);
  } else if (m_bBeep) {
    MessageBeep(0xFFFFFFFF);
  }
}

LRESULT CNumericEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_bNoCheck) {
    if (message == WM_IME_NOTIFY && wParam == IMN_SETOPENSTATUS) return 1;
    if (message == WM_PASTE && !CheckClipboard()) {
      if (m_bBeep) MessageBeep(0xFFFFFFFF);
      return 1;
    }
  }
  if (message == WM_SETFOCUS) orv::SetNumericInputHint(GetWx(), !m_bNoCheck);
  return CEdit::WindowProc(message, wParam, lParam);
}
