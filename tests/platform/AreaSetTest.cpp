// SPDX-License-Identifier: GPL-3.0-or-later
// Changed areas kept as a few disjoint rectangles covering everything added.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/AreaSet.h"

namespace platform {
namespace {

TEST(AreaSet, OverlappingAreasJoinAndFarOnesStayApart) {
    AreaSet set;
    set.Add({10, 10, 20, 10});
    set.Add({300, 200, 30, 12});
    set.Add({25, 15, 20, 10});  // overlaps the first
    set.Add({0, 0, 0, 5});      // empty: nothing
    std::vector<Rect> areas = set.Areas();
    std::sort(areas.begin(), areas.end(), [](const Rect& a, const Rect& b) { return a.x < b.x; });
    EXPECT_EQ(areas, (std::vector<Rect>{{10, 10, 35, 15}, {300, 200, 30, 12}}));
    EXPECT_EQ(set.Bounds(), (Rect{10, 10, 320, 202}));
    EXPECT_EQ(set.Covered(), 35 * 15 + 30 * 12);
}

// Random areas: the set stays within its limit, its areas never overlap (each pixel is drawn
// once), and every area added lies inside one of them.
TEST(AreaSet, StaysDisjointWithinItsLimitAndCoversEverything) {
    std::mt19937 rng(26);
    for (int round = 0; round < 50; ++round) {
        AreaSet set(6);
        std::vector<Rect> added;
        for (int i = 0; i < 30; ++i) {
            const Rect r{int(rng() % 600), int(rng() % 400), 1 + int(rng() % 60),
                         1 + int(rng() % 30)};
            added.push_back(r);
            set.Add(r);
        }
        ASSERT_LE(set.Areas().size(), 6u);
        const auto& areas = set.Areas();
        for (std::size_t a = 0; a < areas.size(); ++a) {
            for (std::size_t b = a + 1; b < areas.size(); ++b) {
                ASSERT_TRUE(Intersect(areas[a], areas[b]).Empty()) << round;
            }
        }
        for (const Rect& r : added) {
            bool inside = false;  // joins only grow areas, so each lies whole in one of them
            for (const Rect& area : areas) {
                inside = inside || Intersect(area, r) == r;
            }
            ASSERT_TRUE(inside) << round;
        }
    }
}

}  // namespace
}  // namespace platform
