// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding to the nearest whole number with halves going to the even neighbour.
#pragma once

#include <cmath>

namespace world {

// 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0, -1.5 -> -2.
inline long RoundHalfEven(double v) {
    double r = std::round(v);  // halves away from zero
    if (std::fabs(v - std::trunc(v)) == 0.5) {
        r = 2.0 * std::round(v / 2.0);
    }
    return static_cast<long>(r);
}

}  // namespace world
