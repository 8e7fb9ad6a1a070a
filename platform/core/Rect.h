// A rectangle in device coordinates: left and top inclusive, right and bottom
// exclusive, as the framework's rectangle.
#pragma once

#include <utility>

#include "OrvTypes.h"
#include "Point.h"

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};

typedef RECT* LPRECT;
typedef const RECT* LPCRECT;

class CRect : public RECT {
 public:
  CRect() : RECT{0, 0, 0, 0} {}
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  CRect(const RECT& rect) : RECT(rect) {}  // NOLINT: implicit as in the framework

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  BOOL IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
  BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  void SetRect(int l, int t, int r, int b) {
    left = l;
    top = t;
    right = r;
    bottom = b;
  }
  void SetRectEmpty() { SetRect(0, 0, 0, 0); }

  CRect(const POINT& topLeft, const SIZE& size)
      : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
  CRect(const POINT& topLeft, const POINT& bottomRight)
      : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}
  operator LPRECT() { return this; }              // NOLINT: as the framework's
  operator LPCRECT() const { return this; }       // NOLINT
  CSize Size() const { return CSize(Width(), Height()); }
  CPoint TopLeft() const { return CPoint(left, top); }
  CPoint BottomRight() const { return CPoint(right, bottom); }
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
  // Right and bottom edges lie outside the rectangle.
  BOOL PtInRect(const POINT& pt) const {
    return pt.x >= left && pt.x < right && pt.y >= top && pt.y < bottom;
  }
  BOOL EqualRect(const RECT& r) const { return *this == CRect(r); }
  void CopyRect(const RECT& r) { SetRect(r.left, r.top, r.right, r.bottom); }
  void OffsetRect(int dx, int dy) { SetRect(left + dx, top + dy, right + dx, bottom + dy); }
  void OffsetRect(const POINT& pt) { OffsetRect(pt.x, pt.y); }
  void OffsetRect(const SIZE& s) { OffsetRect(s.cx, s.cy); }
  void MoveToXY(int x, int y) { SetRect(x, y, x + Width(), y + Height()); }
  void InflateRect(int dx, int dy) { InflateRect(dx, dy, dx, dy); }
  void InflateRect(int l, int t, int r, int b) { SetRect(left - l, top - t, right + r, bottom + b); }
  void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
  void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
  void NormalizeRect() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
  }
  // Both answer FALSE, leaving an empty rectangle, when the result is empty.
  BOOL IntersectRect(const RECT& a, const RECT& b) {
    SetRect(a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
            a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom);
    if (IsRectEmpty()) {
      SetRectEmpty();
      return FALSE;
    }
    return TRUE;
  }
  BOOL UnionRect(const RECT& a, const RECT& b) {
    const CRect ra(a), rb(b);
    if (ra.IsRectEmpty()) {
      *this = rb;
    } else if (rb.IsRectEmpty()) {
      *this = ra;
    } else {
      SetRect(a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
              a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom);
    }
    if (IsRectEmpty()) {
      SetRectEmpty();
      return FALSE;
    }
    return TRUE;
  }
  CRect& operator+=(const POINT& pt) {
    OffsetRect(pt);
    return *this;
  }
  CRect& operator-=(const POINT& pt) {
    OffsetRect(-pt.x, -pt.y);
    return *this;
  }
  CRect& operator&=(const RECT& r) {
    IntersectRect(*this, r);
    return *this;
  }
  CRect& operator|=(const RECT& r) {
    UnionRect(*this, r);
    return *this;
  }
  friend CRect operator+(const CRect& r, const POINT& pt) {
    CRect out(r);
    out.OffsetRect(pt);
    return out;
  }

  friend bool operator==(const CRect& a, const CRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
  friend bool operator!=(const CRect& a, const CRect& b) { return !(a == b); }
};
