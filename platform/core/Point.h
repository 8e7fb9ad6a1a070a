// Points and sizes in device or logical coordinates, as the framework's: plain
// 32-bit members so they can be handed to drawing code and stored as they are.
#pragma once

#include "OrvTypes.h"

struct POINT {
  LONG x;
  LONG y;
};

struct SIZE {
  LONG cx;
  LONG cy;
};

typedef POINT* LPPOINT;
typedef const POINT* LPCPOINT;
typedef SIZE* LPSIZE;

class CSize : public SIZE {
 public:
  CSize() : SIZE{0, 0} {}
  CSize(int x, int y) : SIZE{x, y} {}
  CSize(const SIZE& size) : SIZE(size) {}  // NOLINT: implicit as in the framework

  void SetSize(int x, int y) {
    cx = x;
    cy = y;
  }
  CSize& operator+=(const SIZE& s) {
    cx += s.cx;
    cy += s.cy;
    return *this;
  }
  CSize& operator-=(const SIZE& s) {
    cx -= s.cx;
    cy -= s.cy;
    return *this;
  }
  CSize operator-() const { return CSize(-cx, -cy); }
  friend CSize operator+(const CSize& a, const SIZE& b) { return CSize(a.cx + b.cx, a.cy + b.cy); }
  friend CSize operator-(const CSize& a, const SIZE& b) { return CSize(a.cx - b.cx, a.cy - b.cy); }
  friend bool operator==(const CSize& a, const CSize& b) { return a.cx == b.cx && a.cy == b.cy; }
  friend bool operator!=(const CSize& a, const CSize& b) { return !(a == b); }
};

class CPoint : public POINT {
 public:
  CPoint() : POINT{0, 0} {}
  CPoint(int px, int py) : POINT{px, py} {}
  CPoint(const POINT& pt) : POINT(pt) {}  // NOLINT: implicit as in the framework
  explicit CPoint(const SIZE& size) : POINT{size.cx, size.cy} {}

  void SetPoint(int px, int py) {
    x = px;
    y = py;
  }
  void Offset(int dx, int dy) {
    x += dx;
    y += dy;
  }
  void Offset(const POINT& pt) { Offset(pt.x, pt.y); }
  void Offset(const SIZE& s) { Offset(s.cx, s.cy); }

  CPoint& operator+=(const SIZE& s) {
    Offset(s);
    return *this;
  }
  CPoint& operator-=(const SIZE& s) {
    Offset(-s.cx, -s.cy);
    return *this;
  }
  CPoint& operator+=(const POINT& pt) {
    Offset(pt);
    return *this;
  }
  CPoint& operator-=(const POINT& pt) {
    Offset(-pt.x, -pt.y);
    return *this;
  }
  CPoint operator-() const { return CPoint(-x, -y); }
  friend CPoint operator+(const CPoint& a, const SIZE& s) { return CPoint(a.x + s.cx, a.y + s.cy); }
  friend CPoint operator-(const CPoint& a, const SIZE& s) { return CPoint(a.x - s.cx, a.y - s.cy); }
  friend CPoint operator+(const CPoint& a, const POINT& b) { return CPoint(a.x + b.x, a.y + b.y); }
  // The difference of two points is the size between them.
  friend CSize operator-(const CPoint& a, const POINT& b) { return CSize(a.x - b.x, a.y - b.y); }
  friend bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
  friend bool operator!=(const CPoint& a, const CPoint& b) { return !(a == b); }
};
