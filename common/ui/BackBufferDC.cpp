#include "BackBufferDC.h"

CBackBufferDC::~CBackBufferDC() { Destroy(); }

int CBackBufferDC::Create(int cx, int cy, HDC reference) {
  if (m_hMemDC) return FALSE;
  m_hMemDC = ::CreateCompatibleDC(reference);
  if (!m_hMemDC) return FALSE;
  return Resize(cx, cy);
}

int CBackBufferDC::Resize(int cx, int cy) {
  if (!m_hMemDC) return FALSE;
  if (m_hBitmap) {
    ::SelectObject(m_hMemDC, m_hOldBitmap);
    ::DeleteObject(m_hBitmap);
    m_hBitmap = nullptr;
    m_hOldBitmap = nullptr;
  }
  // Bitmaps of the drawing layer have the memory context's depth.
  m_hBitmap = ::CreateBitmap(cx, cy);
  if (!m_hBitmap) return FALSE;
  m_hOldBitmap = ::SelectObject(m_hMemDC, m_hBitmap);
  return TRUE;
}

int CBackBufferDC::Destroy() {
  if (!m_hMemDC) return FALSE;
  if (m_hBitmap) {
    ::SelectObject(m_hMemDC, m_hOldBitmap);
    ::DeleteObject(m_hBitmap);
  }
  const BOOL deleted = ::DeleteDC(m_hMemDC);
  m_hMemDC = nullptr;
  m_hBitmap = nullptr;
  m_hOldBitmap = nullptr;
  return deleted;
}

SIZE CBackBufferDC::GetSize() {
  BITMAP bitmap{};
  if (!m_hBitmap || ::GetObject(m_hBitmap, sizeof bitmap, &bitmap) == 0) return SIZE{0, 0};
  return SIZE{bitmap.bmWidth, bitmap.bmHeight};
}

int CBackBufferDC::FillSolidRect(RECT* rect, COLORREF color) {
  if (!m_hMemDC) return FALSE;
  if (!rect) return TRUE;
  CDC dc;
  dc.Attach(m_hMemDC);
  const COLORREF previous = dc.SetBkColor(color);
  dc.FillSolidRect(rect, color);
  dc.SetBkColor(previous);
  dc.Detach();
  return TRUE;
}
