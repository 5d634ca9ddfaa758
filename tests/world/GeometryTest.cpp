// SPDX-License-Identifier: GPL-3.0-or-later
// Cell keys, tile origins and the view clamp.
#include <gtest/gtest.h>

#include <limits>

#include "world/Geometry.h"
#include "world/ViewState.h"

namespace world {
namespace {

// The tests cover the text key of a cell, the conversion of float coordinates, the checks on tile
// origins, and the clamp that keeps the view on the map. The two tile checks answer different
// questions: 1216,608 lies on the grid but is outside the terrain, so one cannot replace the
// other.
TEST(CellKeyTest, PlainDecimalKeepsTheSign) {
    EXPECT_EQ(CellKey(96, 48), "96,48");
    EXPECT_EQ(CellKey(0, 0), "0,0");
    EXPECT_EQ(CellKey(32, -16), "32,-16");
    EXPECT_EQ(CellKey(-32, -16), "-32,-16");
    EXPECT_EQ(CellKey(128.0f, 64.0f), "128,64");
    EXPECT_EQ(CellKey(1216.0f, 592.0f), "1216,592");
}

TEST(CellKeyTest, FloatConversionIsSafe) {
    // Casting NaN or a float beyond the integer range is undefined in C++, so the conversion needs
    // fixed results: 0 for NaN and the nearest limit for the rest.
    EXPECT_EQ(ToTileCoord(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(ToTileCoord(1e30f), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ToTileCoord(-1e30f), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ToTileCoord(-16.0f), -16);
}

TEST(TileOriginTest, BothLatticesAndNothingElse) {
    struct Case {
        int x, y;
        bool valid;
    };
    // One lattice has x in steps of 64 and y in steps of 32; the other is shifted by 32,16. So
    // 96,48 is valid as 64 + 32 and 32 + 16, but 64,48 takes x from one lattice and y from the
    // other.
    const Case cases[] = {
        {0, 0, true},     {64, 32, true},    {96, 48, true},    {32, 16, true},
        {-32, -16, true}, {1216, 608, true}, {1248, 624, true}, {32, 0, false},
        {0, 16, false},   {16, 8, false},    {64, 48, false},   {-16, -16, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidTileOrigin(c.x, c.y), c.valid) << c.x << "," << c.y;
    }
}

TEST(TileOriginTest, InsideTerrainAllowsTheRightEdgeButNotTheBottom) {
    EXPECT_TRUE(TileInsideTerrain(1216, 0));
    EXPECT_TRUE(TileInsideTerrain(0, 592));
    // The bottom limit is stricter than the right one: the row at 592 is the last one allowed.
    EXPECT_FALSE(TileInsideTerrain(0, 608));
    EXPECT_FALSE(TileInsideTerrain(1248, 16));
    EXPECT_FALSE(TileInsideTerrain(-32, 16));
    EXPECT_FALSE(TileInsideTerrain(32, -16));
}

TEST(ValidateMovementTest, ClampsToTheTerrain) {
    struct Case {
        int OriginX, OriginY, viewW, viewH;
        int wantX, wantY;
    };
    // The largest origin is the map size less the view size: 1280 - 640 = 640 across and 640 - 454
    // = 186 down. The extreme integers must clamp to the same bounds.
    const Case cases[] = {
        {-5, 0, 640, 454, 0, 0},
        {0, -1, 640, 454, 0, 0},
        {700, 0, 640, 454, 640, 0},
        {640, 186, 640, 454, 640, 186},
        {0, 187, 640, 454, 0, 186},
        {0, 10000, 640, 454, 0, 186},
        {300, 100, 640, 454, 300, 100},
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 640, 454, 640, 0},
        // A view wider than the terrain ends with a negative origin (upper bound applied last).
        {10, 10, 1300, 454, -20, 10},
    };
    for (const auto& c : cases) {
        ViewStateRecord v;
        v.OriginX = c.OriginX;
        v.OriginY = c.OriginY;
        ValidateMovement(v, c.viewW, c.viewH, kMapWidth, kMapHeight);
        EXPECT_EQ(v.OriginX, c.wantX) << c.OriginX << "," << c.OriginY;
        EXPECT_EQ(v.OriginY, c.wantY) << c.OriginX << "," << c.OriginY;
    }
}

TEST(ValidateMovementTest, TouchesOnlyTheOrigin) {
    ViewStateRecord v;
    v.OriginX = -3;
    v.HoveredX = 96;
    v.ToolActive = true;
    v.Tool = kToolBlast;
    // The expected record is a copy with only the clamped origin changed, so comparing whole
    // records reveals a change to any field they compare.
    ViewStateRecord want = v;
    want.OriginX = 0;
    ValidateMovement(v, 640, 454, kMapWidth, kMapHeight);
    EXPECT_EQ(v, want);
}

TEST(ViewStateTest, StartsAtZero) {
    const ViewStateRecord v;
    EXPECT_EQ(v.OriginX, 0);
    EXPECT_EQ(v.HoveredX, 0);
    EXPECT_EQ(v.HoveredY, 0);
    EXPECT_FALSE(v.ToolActive);
    EXPECT_FALSE(v.SelectionDrawn);
    EXPECT_EQ(v.Tool, kToolNone);
}

}  // namespace
}  // namespace world
