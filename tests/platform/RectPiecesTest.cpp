// SPDX-License-Identifier: GPL-3.0-or-later
// Holes cut out of rectangles leave disjoint pieces that cover exactly the rest.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/RectPieces.h"

using namespace platform;

namespace {

// How many of the pieces hold the pixel.
int Holding(const std::vector<Rect>& pieces, int x, int y) {
    int n = 0;
    for (const Rect& r : pieces)
        n += r.Contains(x, y) ? 1 : 0;
    return n;
}

// Every pixel of the field lies in one piece when it lies in an area and in no hole, else in
// none.
void ExpectExactCover(const std::vector<Rect>& pieces, const std::vector<Rect>& areas,
                      const std::vector<Rect>& holes) {
    for (int y = -2; y < 42; ++y) {
        for (int x = -2; x < 62; ++x) {
            bool inArea = false, inHole = false;
            for (const Rect& a : areas)
                inArea = inArea || a.Contains(x, y);
            for (const Rect& h : holes)
                inHole = inHole || h.Contains(x, y);
            ASSERT_EQ(Holding(pieces, x, y), inArea && !inHole ? 1 : 0) << x << "," << y;
        }
    }
    for (const Rect& r : pieces)
        EXPECT_FALSE(r.Empty());
}

}  // namespace

TEST(RectPieces, AHoleLeavesTheRestInAtMostFourPieces) {
    struct Case {
        const char* name;
        Rect hole;
        std::size_t pieces;
    };
    const Rect area{10, 10, 40, 20};
    const Case cases[] = {
        {"in the middle", {20, 15, 10, 5}, 4}, {"at the bottom edge", {0, 25, 60, 10}, 1},
        {"at a corner", {40, 0, 20, 15}, 2},   {"through the middle", {25, 0, 5, 40}, 2},
        {"over all of it", {0, 0, 60, 40}, 0}, {"beside it", {50, 10, 5, 5}, 1},
        {"empty", {20, 15, 0, 5}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Rect> pieces{area};
        CutOut(pieces, c.hole);
        EXPECT_EQ(pieces.size(), c.pieces);
        ExpectExactCover(pieces, {area}, {c.hole});
    }
}

TEST(RectPieces, ManyHolesInDisjointPieces) {
    std::mt19937 rng(77);
    auto random = [&] {
        return Rect{int(rng() % 60) - 5, int(rng() % 40) - 5, int(rng() % 30), int(rng() % 20)};
    };
    for (int round = 0; round < 50; ++round) {
        const std::vector<Rect> areas{{0, 0, 30, 40}, {30, 0, 30, 20}};
        std::vector<Rect> pieces = areas, holes;
        for (int i = 0; i < 6; ++i) {
            holes.push_back(random());
            CutOut(pieces, holes.back());
        }
        ExpectExactCover(pieces, areas, holes);
        if (HasFailure())
            return;
    }
}
