// SPDX-License-Identifier: GPL-3.0-or-later
// A few disjoint rectangles that together cover every area added, for drawing again only what
// changed.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/Types.h"

namespace platform {

// Overlapping areas are joined into their enclosing rectangle, so no pixel lies in two of them
// (drawing each area once draws every pixel once). Beyond the limit the two areas whose
// enclosing rectangle adds the least are joined.
class AreaSet {
public:
    explicit AreaSet(std::size_t limit = 16) : limit_(limit < 1 ? 1 : limit) {}

    void Add(Rect area);
    void Clear() { areas_.clear(); }
    bool Empty() const { return areas_.empty(); }
    const std::vector<Rect>& Areas() const { return areas_; }
    // The rectangle holding them all; empty when there are none.
    Rect Bounds() const;
    // The pixels covered.
    long long Covered() const;

private:
    // Joins areas_[i] with every area it overlaps, again until none does.
    void JoinOverlapping(std::size_t i);

    std::size_t limit_;
    std::vector<Rect> areas_;
};

}  // namespace platform
