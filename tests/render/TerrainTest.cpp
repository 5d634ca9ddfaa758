// SPDX-License-Identifier: GPL-3.0-or-later
// The terrain picture: size, ground colour and grass on both lattices.
#include <gtest/gtest.h>

#include "TestSprites.h"
#include "render/Terrain.h"

namespace render {
namespace {

constexpr platform::Rgb kGrass{60, 160, 40};

TEST(BuildTerrain, GrassAtTheCentreOfEveryTile) {
    Textures t;
    t.Add("GRASS", testing::Diamond(kGrass));
    const platform::Surface terrain = BuildTerrain(t);
    ASSERT_EQ(terrain.Width(), 1280);
    ASSERT_EQ(terrain.Height(), 640);
    for (int y = 0; y < 640; y += 32) {
        for (int x = 0; x < 1280; x += 64) {
            EXPECT_EQ(terrain.GetPixel(x + 32, y + 15), kGrass) << x << "," << y;
            if (x + 64 < 1280) {
                EXPECT_EQ(terrain.GetPixel(x + 64, y + 31), kGrass) << x << "," << y;  // offset
            }
        }
    }
    // Cut tiles at the edges: the offset lattice's first row and column, the main lattice's
    // last ones.
    EXPECT_EQ(terrain.GetPixel(0, 0), kGrass);
    EXPECT_EQ(terrain.GetPixel(1279, 639), kGrass);
}

TEST(BuildTerrain, GapsShowTheGroundColour) {
    Textures t;
    platform::Surface small(64, 31);
    small.Clear(platform::kPureGreen);
    small.SetPixel(32, 15, kGrass);
    t.Add("GRASS", std::move(small));
    const platform::Surface terrain = BuildTerrain(t);
    EXPECT_EQ(terrain.GetPixel(96, 47), kGrass);
    EXPECT_EQ(terrain.GetPixel(96, 48), kTerrainGround);
    EXPECT_EQ(terrain.GetPixel(1, 1), kTerrainGround);
}

TEST(BuildTerrain, WithoutGrassOnlyTheGround) {
    const platform::Surface terrain = BuildTerrain(Textures{});
    EXPECT_EQ(terrain.Width(), 1280);
    EXPECT_EQ(terrain.GetPixel(640, 320), kTerrainGround);
}

}  // namespace
}  // namespace render
