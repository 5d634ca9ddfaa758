// SPDX-License-Identifier: GPL-3.0-or-later
// The speeds of scrolling the map: the arrow keys' step and the right-button drag's pull.
#pragma once

#include <string>

namespace input {

inline constexpr int kArrowStep = 10;     // pixels per arrow key press (and wheel notch)
inline constexpr int kDragDivisor = 20;   // pixels of pull per pixel of speed
inline constexpr int kDragMaxSpeed = 10;  // pixels per step, each axis
// Drag-scroll steps a second. The step sizes above were made for a timer that fires as fast as
// the system timer allows on the desktop they were tuned on: 64 times a second. A timer that
// really fires every millisecond would scroll some ten times too fast.
inline constexpr int kDragStepsPerSecond = 64;

// Pixels the view moves per drag-scroll step for a pointer offset from the anchor:
// offset / 20 rounded half to even, limited to -10..10.
int DragStep(int offset);

// The pointer's offset from the drag anchor, computed without overflow and limited to what
// still changes DragStep: pointer positions come from events and may hold any value.
int DragOffset(int pointer, int anchor);

// The most wheel notches one event may turn: far more than a hand can, few enough that the
// pixels they scroll always fit (a driver or a synthetic event may report any count).
inline constexpr int kMaxWheelNotches = 1000;

// Pixels the view scrolls for a wheel turn of `notches`: kArrowStep a notch, the notches first
// limited to +-kMaxWheelNotches so that the product cannot overflow.
int WheelPixels(int notches);

// "SCROLL" when the view is not pulled, else "SCROLL_" + the vertical letter (N/S), then the
// horizontal one (W/E), as in "SCROLL_NW".
std::string ScrollCursorName(int dx, int dy);

}  // namespace input
