// SPDX-License-Identifier: GPL-3.0-or-later
// The kept map objects must be the ones a walk of CellList finds, after any change of the map,
// and CellList is walked again only when its containers changed.
#include <gtest/gtest.h>

#include <algorithm>

#include "SceneFixture.h"
#include "render/SceneCache.h"
#include "world/Geometry.h"

namespace render {
namespace {

class SceneCacheTest : public ::testing::Test {
protected:
    SceneCacheTest() {
        textures.Add("LOW", testing::Solid(64, 31, {200, 0, 0}));
        textures.Add("TALL", testing::Solid(64, 137, {0, 0, 200}));
        testing::Place(state, "b1", "House", {"LOW", "TALL"}, 128, 64);
        testing::Place(state, "b2", "_Road", {"LOW"}, 160, 80);
        testing::Place(state, "b3", "House", {"TALL"}, 640, 320);
    }

    static bool SameItem(const SceneItem& a, const SceneItem& b) {
        return a.building == b.building && a.sprite == b.sprite && a.tileX == b.tileX &&
               a.tileY == b.tileY && a.mapX == b.mapX && a.mapY == b.mapY;
    }

    // Collects through the cache and expects what a fresh walk gives. Returns whether the cache
    // called the items the same as the call before's, which it may only when they are.
    bool ExpectFreshItems(const MapView& view, const std::string& what) {
        std::vector<SceneItem> kept, fresh;
        const bool same = cache.Collect(state, textures, view, kept);
        CollectSceneItems(state, textures, view, fresh);
        EXPECT_EQ(kept.size(), fresh.size()) << what;
        for (std::size_t i = 0; i < std::min(kept.size(), fresh.size()); ++i) {
            EXPECT_TRUE(SameItem(kept[i], fresh[i])) << what << ", item " << i;
        }
        if (same) {
            EXPECT_TRUE(
                std::equal(kept.begin(), kept.end(), previous.begin(), previous.end(), SameItem))
                << what << ": called the same as before, and they are not";
        }
        previous = kept;
        return same;
    }

    world::Building& Building(const std::string& key) { return **state.Buildings.Find(key); }

    Textures textures;
    world::GameState state;
    SceneCache cache;
    std::vector<SceneItem> previous;
    const MapView wide{0, 0, 1280, 640};
};

// A frame that finds its items unchanged skips comparing them with the map-wide picture: the
// cache says so after nothing changed, and never after a change of view or object.
TEST_F(SceneCacheTest, SaysWhenTheItemsAreTheSameAsBefore) {
    world::Building& b1 = Building("b1");
    EXPECT_FALSE(ExpectFreshItems(wide, "first"));
    EXPECT_TRUE(ExpectFreshItems(wide, "again"));
    EXPECT_FALSE(ExpectFreshItems(MapView{100, 40, 200, 150}, "another view"));
    EXPECT_TRUE(ExpectFreshItems(MapView{100, 40, 200, 150}, "that view again"));
    b1.CurPhase = 2;
    EXPECT_FALSE(ExpectFreshItems(MapView{100, 40, 200, 150}, "next phase"));
    EXPECT_TRUE(ExpectFreshItems(MapView{100, 40, 200, 150}, "unchanged after it"));
    testing::Place(state, "b4", "House", {"TALL"}, 192, 64);
    EXPECT_FALSE(ExpectFreshItems(MapView{100, 40, 200, 150}, "placed"));
}

TEST_F(SceneCacheTest, WalksOnlyWhenTheContainersChange) {
    world::Building& b1 = Building("b1");  // before the first walk: Find may write
    ExpectFreshItems(wide, "first");
    ExpectFreshItems(MapView{100, 40, 200, 150}, "another view");
    EXPECT_EQ(cache.Walks(), 1u);

    // Changes of an object itself are followed without a walk.
    b1.CurPhase = 2;
    ExpectFreshItems(wide, "next phase");
    b1.X += 0.5f;
    ExpectFreshItems(wide, "half a pixel right");
    b1.Textures[1] = "LOW";
    ExpectFreshItems(wide, "another sprite for the phase");
    b1.CurPhase = 3;
    ExpectFreshItems(wide, "past the last phase");
    b1.CurPhase = 2;
    ExpectFreshItems(wide, "back");
    EXPECT_EQ(cache.Walks(), 1u);

    // Buildings, TileIndex and CellList changes are each noticed.
    const std::uint64_t walks = cache.Walks();
    testing::Place(state, "b4", "House", {"TALL"}, 192, 64);
    ExpectFreshItems(wide, "placed");
    state.Tiles.Item(world::CellKey(640, 320))->Data = "b2";
    ExpectFreshItems(wide, "cell pointing elsewhere");
    world::RemoveFromCellList(state.CellList, 192, 64);
    ExpectFreshItems(wide, "tile left out of CellList");
    state.Buildings.Remove("b2");
    ExpectFreshItems(wide, "object removed");
    EXPECT_GE(cache.Walks(), walks + 4);
}

TEST_F(SceneCacheTest, ASpriteAddedLaterIsFound) {
    testing::Place(state, "b9", "House", {"LATE"}, 256, 128);
    ExpectFreshItems(wide, "sprite missing");
    textures.Add("LATE", testing::Solid(64, 40, {0, 200, 0}));
    ExpectFreshItems(wide, "sprite added");
}

TEST_F(SceneCacheTest, AnotherStateIsWalked) {
    ExpectFreshItems(wide, "first");
    world::GameState other;
    testing::Place(other, "b1", "House", {"LOW"}, 128, 64);
    std::swap(state, other);
    ExpectFreshItems(wide, "swapped");
    state = world::GameState{};
    ExpectFreshItems(wide, "emptied");
}

}  // namespace
}  // namespace render
