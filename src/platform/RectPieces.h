// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of rectangles that other rectangles leave uncovered.
#pragma once

#include <vector>

#include "platform/Types.h"

namespace platform {

// Takes hole out of pieces: a piece it overlaps is replaced by what is left of it, at most four
// rectangles (the bands above and below the hole, the parts left and right of it). Pieces that
// were disjoint stay disjoint and cover the same pixels but the hole's.
void CutOut(std::vector<Rect>& pieces, Rect hole);

}  // namespace platform
