// SPDX-License-Identifier: GPL-3.0-or-later
// The drag-scroll step and the cursor that shows its pull.
#include "input/DragScroll.h"

#include <algorithm>

#include "world/Rounding.h"

namespace input {

int DragStep(int offset) {
    const long step = world::RoundHalfEven(static_cast<double>(offset) / kDragDivisor);
    return static_cast<int>(std::clamp<long>(step, -kDragMaxSpeed, kDragMaxSpeed));
}

int DragOffset(int pointer, int anchor) {
    // Beyond this the step is at its largest anyway.
    constexpr long long kLargest = 4LL * kDragDivisor * kDragMaxSpeed;
    const long long offset = static_cast<long long>(pointer) - anchor;
    return static_cast<int>(std::clamp(offset, -kLargest, kLargest));
}

int WheelPixels(int notches) {
    return std::clamp(notches, -kMaxWheelNotches, kMaxWheelNotches) * kArrowStep;
}

std::string ScrollCursorName(int dx, int dy) {
    if (dx == 0 && dy == 0) {
        return "SCROLL";
    }
    std::string name = "SCROLL_";
    if (dy < 0) {
        name += 'N';
    } else if (dy > 0) {
        name += 'S';
    }
    if (dx < 0) {
        name += 'W';
    } else if (dx > 0) {
        name += 'E';
    }
    return name;
}

}  // namespace input
