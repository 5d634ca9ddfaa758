// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own sprites, catalogues and cursors load and fit together.
#include <gtest/gtest.h>

#include "input/DragScroll.h"
#include "platform/Resources.h"
#include "render/Cursors.h"
#include "render/Terrain.h"
#include "render/Textures.h"

namespace render {
namespace {

// Runs against the real assets in the source tree, so a missing or resized picture fails here even
// when no code has changed. The sprites are loaded and their order and sizes checked, then terrain
// is built from those same sprites and sampled, and finally cursor names are resolved to resources
// and applied. Each test loads what it needs, so none depends on another having run.
const std::filesystem::path kGameDir = TOLVANE_SOURCE_DIR "/game";

TEST(GameAssets, EverySpriteTheCataloguesNameLoads) {
    Textures t;
    ASSERT_NO_THROW(LoadTextures(t, kGameDir));
    // Stops the test before At(0) to At(3) are read from a list too short to hold them.
    ASSERT_GT(t.Count(), 4u);
    EXPECT_EQ(t.At(0).Tag, "GRASS");
    EXPECT_EQ(t.At(1).Tag, "GRASS_MASK");
    EXPECT_EQ(t.At(2).Tag, "SPOT");
    EXPECT_EQ(t.At(3).Tag, "SELECT");
    const struct {
        const char* name;
        int w, h;
    } sizes[] = {{"GRASS", 64, 31},  {"GRASS_MASK", 64, 32}, {"SELECT", 64, 31}, {"SPOT", 32, 32},
                 {"BLD_6C", 66, 87}, {"BLD_8B", 64, 137},    {"ROAD_1", 64, 31}};
    for (const auto& s : sizes) {
        const Texture* tex = t.GetTexture(s.name);
        ASSERT_NE(tex, nullptr) << s.name;
        EXPECT_EQ(tex->Picture.Width(), s.w) << s.name;
        EXPECT_EQ(tex->Picture.Height(), s.h) << s.name;
    }
}

TEST(GameAssets, TerrainShowsGrassAtEveryTileCentre) {
    Textures t;
    LoadTextures(t, kGameDir);
    const platform::Surface terrain = BuildTerrain(t);
    ASSERT_EQ(terrain.Width(), 1280);
    ASSERT_EQ(terrain.Height(), 640);
    const platform::Rgb grass = t.GetTexture("GRASS")->Picture.GetPixel(32, 15).value();
    ASSERT_NE(grass, platform::kPureGreen);
    for (int y = 0; y < 640; y += 16) {
        // Rows 16 apart are staggered by half a tile: y = 0 starts at x = 0, y = 16 at x = 32. The
        // bound keeps the sampled x + 32 inside the map, and the last row samples y = 624 + 15 =
        // 639.
        for (int x = (y % 32 == 0) ? 0 : 32; x + 32 < 1280; x += 64) {
            EXPECT_EQ(terrain.GetPixel(x + 32, y + 15), grass) << x << "," << y;
        }
    }
}

TEST(GameAssets, EveryCursorNameHasItsResource) {
    CursorApplier cursors;
    std::vector<std::string> names = {"", "BUILD", "ROAD", "BLAST", "INFO"};
    // The pair (0, 0) is included, so the name for no movement needs a resource too.
    for (int dx : {-1, 0, 1}) {
        for (int dy : {-1, 0, 1}) {
            names.push_back(input::ScrollCursorName(dx, dy));
        }
    }
    for (const std::string& name : names) {
        const std::string resource = CursorResourceName(name);
        EXPECT_TRUE(platform::FindResource("cursors/" + resource + ".png")) << resource;
        cursors.ApplyCursor(name);
        EXPECT_EQ(cursors.Applied(), resource);
        EXPECT_NE(platform::ActiveCursor(), nullptr) << resource;
    }
}

}  // namespace
}  // namespace render
