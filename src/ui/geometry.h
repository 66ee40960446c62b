/*
 * Small value types for cell arithmetic, used to place views and to test mouse positions. Nothing
 * is clipped or checked: move and grow change the rectangle in place and return it for chaining,
 * while intersect and unite leave both operands alone and return a new one.
 */
#pragma once
// Points and rectangles in character cells; right and bottom are excluded.
#include <algorithm>

namespace ui {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    Rect() = default;
    Rect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    Rect(Point a, Point b) : left(a.x), top(a.y), right(b.x), bottom(b.y) {}

    bool operator==(const Rect&) const = default;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    Point topLeft() const { return {left, top}; }
    Point size() const { return {width(), height()}; }
    // Edges in reverse order count as empty too; width() or height() is negative then.
    bool empty() const { return left >= right || top >= bottom; }
    // A rectangle from 2 to 5 holds columns 2, 3 and 4.
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    Rect& move(int dx, int dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
        return *this;
    }
    // Each side moves, so a width of 10 becomes 12 with dx = 1 and 8 with dx = -1.
    Rect& grow(int dx, int dy) {
        left -= dx;
        right += dx;
        top -= dy;
        bottom += dy;
        return *this;
    }
    Rect intersect(const Rect& o) const {
        Rect r(std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom));
        // Rectangles that do not overlap give the zero rectangle instead of one with a negative
        // size.
        if (r.empty()) return Rect();
        return r;
    }
    Rect unite(const Rect& o) const {
        return Rect(std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom));
    }
};

}  // namespace ui
