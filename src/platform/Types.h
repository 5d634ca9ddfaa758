// SPDX-License-Identifier: GPL-3.0-or-later
// Small value types shared by the platform layer: colours, rectangles, points, input codes.
#pragma once

#include <cstdint>

namespace platform {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The transparent colour of every sprite.
inline constexpr Rgb kPureGreen{0, 255, 0};
// The key colour that stands for fully transparent pixels of icons and cursors.
inline constexpr Rgb kIconKey{255, 0, 255};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    constexpr bool Empty() const { return w <= 0 || h <= 0; }
};

// The part two rectangles share; empty (all zero) when they do not overlap.
constexpr Rect Intersect(const Rect& a, const Rect& b) {
    const int x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
    const int x1 = a.x + a.w < b.x + b.w ? a.x + a.w : b.x + b.w;
    const int y1 = a.y + a.h < b.y + b.h ? a.y + a.h : b.y + b.h;
    return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

// The smallest rectangle that holds both; an empty one adds nothing.
constexpr Rect Enclosing(const Rect& a, const Rect& b) {
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    const int x0 = a.x < b.x ? a.x : b.x, y0 = a.y < b.y ? a.y : b.y;
    const int x1 = a.x + a.w > b.x + b.w ? a.x + a.w : b.x + b.w;
    const int y1 = a.y + a.h > b.y + b.h ? a.y + a.h : b.y + b.h;
    return {x0, y0, x1 - x0, y1 - y0};
}

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int w = 0, h = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

enum class MouseButton { Left = 1, Right = 2, Middle = 4 };

// Bit mask of held buttons, as passed to mouse-move handlers (MouseButton values or'ed).
using ButtonMask = unsigned;
inline constexpr ButtonMask Mask(MouseButton b) {
    return static_cast<ButtonMask>(b);
}

// Key codes follow the classic virtual-key numbering: letters are their upper-case ASCII
// code, digits their ASCII code.
namespace keys {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Pause = 19;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;  // F2..F12 follow
}  // namespace keys

struct KeyEvent {
    int key = 0;  // a keys:: code, 'A'..'Z', '0'..'9', or 0 when the key has no code
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

}  // namespace platform
