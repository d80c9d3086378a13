/*
 * Integer points and half-open rectangles used to place, clip and hit-test views; a width is
 * simply b.x - a.x.
 */
#pragma once
// Points and rectangles in view coordinates; right and bottom are exclusive.
#include <algorithm>

namespace tv {

struct TPoint {
  int x = 0;
  int y = 0;
  bool operator==(const TPoint&) const = default;
  TPoint operator+(TPoint o) const { return {x + o.x, y + o.y}; }
  TPoint operator-(TPoint o) const { return {x - o.x, y - o.y}; }
};

struct TRect {
  TPoint a;
  TPoint b;
  TRect() = default;
  TRect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
  TRect(TPoint p, TPoint q) : a(p), b(q) {}
  bool operator==(const TRect&) const = default;

  void Move(int dx, int dy) { a.x += dx; a.y += dy; b.x += dx; b.y += dy; }
  // Negative arguments shrink the rectangle, which may leave it empty.
  void Grow(int dx, int dy) { a.x -= dx; a.y -= dy; b.x += dx; b.y += dy; }
  // Rectangles that do not meet leave a beyond b: columns 0 to 5 cut with 8 to 10 give 8 to 5,
  // which IsEmpty reports.
  void Intersect(const TRect& r) {
    a.x = std::max(a.x, r.a.x); a.y = std::max(a.y, r.a.y);
    b.x = std::min(b.x, r.b.x); b.y = std::min(b.y, r.b.y);
  }
  bool Contains(TPoint p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }
  bool IsEmpty() const { return a.x >= b.x || a.y >= b.y; }
  int Width() const { return b.x - a.x; }
  int Height() const { return b.y - a.y; }
};

}  // namespace tv
