// CBackBufferDC: an off-screen drawing surface (a memory context with a
// bitmap of its own) for flicker-free painting: draw into it, then copy it to
// the window with one BitBlt (SRCCOPY).
#pragma once

#include "DC.h"
#include "GdiObjects.h"

class CBackBufferDC {
 public:
  CBackBufferDC() = default;
  ~CBackBufferDC();
  CBackBufferDC(const CBackBufferDC&) = delete;
  CBackBufferDC& operator=(const CBackBufferDC&) = delete;

  // FALSE when a surface exists already; else the result of Resize. A
  // context made but without a bitmap stays until Destroy.
  int Create(int cx, int cy, HDC reference);
  // A new, uncleared bitmap of cx by cy; FALSE without a context or when the
  // bitmap cannot be made.
  int Resize(int cx, int cy);
  // Frees bitmap and context; FALSE when there is no context.
  int Destroy();
  // The bitmap's size; (0, 0) without one.
  SIZE GetSize();
  // FALSE without a context.
  int FillSolidRect(RECT* rect, COLORREF color);
  operator HDC() const { return m_hMemDC; }  // NOLINT: as the framework's

 private:
  HDC m_hMemDC = nullptr;
  HBITMAP m_hBitmap = nullptr;
  HGDIOBJ m_hOldBitmap = nullptr;
};
