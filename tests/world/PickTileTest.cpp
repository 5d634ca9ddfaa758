// SPDX-License-Identifier: GPL-3.0-or-later
// Picking the tile under a map pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "world/Geometry.h"
#include "world/PickTile.h"
#include "world/TileMask.h"

namespace world {
namespace {

const TileMask& Mask() {
    static const TileMask mask = TileMask::Diamond();
    return mask;
}

TEST(TileMaskTest, DiamondHasWhiteCornersAndASolidMiddle) {
    const TileMask& m = Mask();
    EXPECT_TRUE(m.IsWhite(0, 0));
    EXPECT_TRUE(m.IsWhite(63, 0));
    EXPECT_TRUE(m.IsWhite(0, 31));
    EXPECT_TRUE(m.IsWhite(63, 31));
    EXPECT_FALSE(m.IsWhite(32, 16));
    // The diamond's tips touch the mid-points of the cell's sides.
    EXPECT_FALSE(m.IsWhite(31, 0));
    EXPECT_FALSE(m.IsWhite(32, 31));
    EXPECT_FALSE(m.IsWhite(1, 15));
    EXPECT_FALSE(m.IsWhite(62, 16));
    // Pixel centres in the outermost columns lie just outside the tips.
    EXPECT_TRUE(m.IsWhite(0, 15));
    EXPECT_TRUE(m.IsWhite(63, 16));
    // Reads outside the cell are never white.
    EXPECT_FALSE(m.IsWhite(-1, 0));
    EXPECT_FALSE(m.IsWhite(64, 0));
    EXPECT_FALSE(m.IsWhite(0, 32));
}

TEST(TileMaskTest, HalfOfTheCellIsDiamond) {
    int white = 0;
    for (int y = 0; y < TileMask::kHeight; ++y) {
        for (int x = 0; x < TileMask::kWidth; ++x) {
            white += Mask().IsWhite(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(white, 64 * 32 / 2);
}

TEST(TileMaskTest, FromPixelsTakesOnlyPureWhite) {
    std::vector<std::uint32_t> px(64 * 32, 0x000000);
    px[0] = 0xFFFFFF;
    px[1] = 0xFEFFFF;
    px[2] = 0xFFFFFFFF;  // alpha bits are ignored
    const TileMask m = TileMask::FromPixels(64, 32, px);
    EXPECT_TRUE(m.IsWhite(0, 0));
    EXPECT_FALSE(m.IsWhite(1, 0));
    EXPECT_TRUE(m.IsWhite(2, 0));
}

TEST(TileMaskTest, PixelsThePictureDoesNotCoverCountAsInside) {
    const TileMask m =
        TileMask::FromReader(10, 5, [](int, int) -> std::uint32_t { return 0xFFFFFF; });
    EXPECT_TRUE(m.IsWhite(9, 4));
    EXPECT_FALSE(m.IsWhite(10, 4));
    EXPECT_FALSE(m.IsWhite(9, 5));
    // The first row of a too-short vector is read, the rest counts as inside.
    const TileMask v = TileMask::FromPixels(64, 32, std::vector<std::uint32_t>(64, 0xFFFFFF));
    EXPECT_TRUE(v.IsWhite(63, 0));
    EXPECT_FALSE(v.IsWhite(0, 1));
}

TEST(PickTileTest, SpecificPixels) {
    struct Case {
        int x, y;
        int wantX, wantY;
        const char* what;
    };
    const Case cases[] = {
        {32, 16, 0, 0, "middle of the first cell"},
        {96, 48, 64, 32, "middle of cell 64,32"},
        {2, 2, -32, -16, "top-left corner of the first cell: cut tile"},
        {61, 2, 32, -16, "top-right corner of the first cell: cut tile"},
        {2, 29, -32, 16, "bottom-left corner of the first cell"},
        {61, 29, 32, 16, "bottom-right corner of the first cell"},
        {64 + 61, 32 + 29, 96, 48, "bottom-right corner of cell 64,32"},
        {64 + 2, 32 + 2, 32, 16, "top-left corner of cell 64,32"},
        {64 + 61, 32 + 2, 96, 16, "top-right corner of cell 64,32"},
        {64 + 2, 32 + 29, 32, 48, "bottom-left corner of cell 64,32"},
        {1279, 639, 1248, 624, "last pixel of the map"},
        {1279, 0, 1248, -16, "top-right pixel of the map"},
        {0, 639, -32, 624, "bottom-left pixel of the map"},
        {31, 0, 0, 0, "top tip of the diamond"},
        {1, 16, 0, 0, "left tip of the diamond"},
        {0, 16, -32, 16, "first column: just outside the left tip"},
        // Negative inputs: the position in the cell is negative, the read falls outside the
        // mask and the cell's own tile is taken, whatever corner the point is in.
        {-10, 5, 0, 0, "left of the map: remainder keeps the sign"},
        {5, -10, 0, 0, "above the map"},
        {-10, -10, 0, 0, "above and left"},
        {-70, -40, -64, -32, "further out"},
        {-64, 2, -96, -16, "exact multiple: the mask is read again"},
        {-1, 639, 0, 608, "one pixel left of the bottom row"},
    };
    for (const auto& c : cases) {
        const TileOrigin16 t = PickTile(c.x, c.y, Mask());
        EXPECT_EQ(t, (TileOrigin16{static_cast<std::int16_t>(c.wantX),
                                   static_cast<std::int16_t>(c.wantY)}))
            << c.what << ": got " << t.X << "," << t.Y;
    }
    EXPECT_EQ(CellKey(PickTile(125, 61, Mask()).X, PickTile(125, 61, Mask()).Y), "96,48");
}

TEST(PickTileTest, EveryMapPixelLiesInTheDiamondOfItsTile) {
    for (int y = 0; y < kMapHeight; ++y) {
        for (int x = 0; x < kMapWidth; ++x) {
            const TileOrigin16 t = PickTile(x, y, Mask());
            ASSERT_TRUE(IsValidTileOrigin(t.X, t.Y)) << x << "," << y;
            // Doubled distance of the pixel centre from the tile's centre, as in the diamond
            // rule: |dx| / 32 + |dy| / 16 < 1.
            const int dx = std::abs(2 * x + 1 - 2 * (t.X + 32));
            const int dy = std::abs(2 * y + 1 - 2 * (t.Y + 16));
            ASSERT_LT(dx + 2 * dy, 64) << x << "," << y << " picked " << t.X << "," << t.Y;
        }
    }
}

TEST(PickTileTest, AnAllInsideMaskPicksTheCellOrigin) {
    const TileMask none;
    EXPECT_EQ(PickTile(2, 2, none), (TileOrigin16{0, 0}));
    EXPECT_EQ(PickTile(1279, 639, none), (TileOrigin16{1216, 608}));
}

TEST(PickTileTest, ExtremeInputsWrapLikeTheSamePointInSixteenBits) {
    // Cells are 64 x 32 and results are 16-bit, so a point picks as the point 2^16 pixels away
    // does: the extremes pick what (0, 0) and (65535, 65535) pick, with nothing undefined on the
    // way (the sanitizer build checks that).
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(PickTile(kMin, kMin, Mask()), PickTile(0, 0, Mask()));
    EXPECT_EQ(PickTile(kMax, kMax, Mask()), PickTile(65535, 65535, Mask()));
    EXPECT_EQ(PickTile(kMin, kMax, Mask()), PickTile(0, 65535, Mask()));
    // (0, 0) lies in its cell's top-left white corner and (65535, 65535) in the bottom-right one
    // of the last cell: both pick the neighbour across the corner, which wraps to the cut tile.
    EXPECT_EQ(PickTile(kMin, kMin, Mask()), (TileOrigin16{-32, -16}));
    EXPECT_EQ(PickTile(kMax, kMax, Mask()), (TileOrigin16{-32, -16}));
}

}  // namespace
}  // namespace world
