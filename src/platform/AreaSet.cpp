// SPDX-License-Identifier: GPL-3.0-or-later
// Disjoint changed areas.
#include "platform/AreaSet.h"

#include <limits>

namespace platform {

namespace {

// Keeps a short list of rectangles that cover the areas added without overlapping. Add appends the
// new one, joins it with those it touches, and while the list is over the limit merges the
// cheapest pair. Each merge may create new overlaps, so JoinOverlapping runs again after it.
long long AreaOf(const Rect& r) {
    return r.Empty() ? 0 : static_cast<long long>(r.w) * r.h;
}

}  // namespace

void AreaSet::Add(Rect area) {
    if (area.Empty()) {
        return;
    }
    areas_.push_back(area);
    JoinOverlapping(areas_.size() - 1);
    while (areas_.size() > limit_) {
        // The pair whose join covers the fewest pixels beyond their own.
        std::size_t bestA = 0, bestB = 1;
        long long bestWaste = std::numeric_limits<long long>::max();
        for (std::size_t a = 0; a < areas_.size(); ++a) {
            for (std::size_t b = a + 1; b < areas_.size(); ++b) {
                // Two 10 by 10 squares in a row with a gap of 5 between them are enclosed by 25 by
                // 10, so the waste is 250 - 200 = 50.
                const long long waste =
                    AreaOf(Enclosing(areas_[a], areas_[b])) - AreaOf(areas_[a]) - AreaOf(areas_[b]);
                if (waste < bestWaste) {
                    bestWaste = waste;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        areas_[bestA] = Enclosing(areas_[bestA], areas_[bestB]);
        // bestB is always above bestA, so the erase does not shift bestA.
        areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(bestB));
        JoinOverlapping(bestA);
    }
}

void AreaSet::JoinOverlapping(std::size_t i) {
    bool joined = true;
    while (joined) {
        joined = false;
        for (std::size_t j = 0; j < areas_.size(); ++j) {
            if (j != i && !Intersect(areas_[i], areas_[j]).Empty()) {
                areas_[i] = Enclosing(areas_[i], areas_[j]);
                areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(j));
                // Erasing an earlier entry moves the grown area down one place.
                if (j < i) {
                    --i;
                }
                joined = true;
                // The scan starts over, because the grown rectangle may now overlap areas already
                // passed.
                break;
            }
        }
    }
}

Rect AreaSet::Bounds() const {
    Rect all;
    for (const Rect& r : areas_) {
        all = Enclosing(all, r);
    }
    return all;
}

long long AreaSet::Covered() const {
    long long n = 0;
    for (const Rect& r : areas_) {
        n += AreaOf(r);
    }
    return n;
}

}  // namespace platform
