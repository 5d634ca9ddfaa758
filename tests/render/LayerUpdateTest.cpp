// SPDX-License-Identifier: GPL-3.0-or-later
// The map-wide object layer updated area by area must equal the layer drawn afresh, pixel for
// pixel, over random sequences of placements, removals, phase changes and explosions.
#include <gtest/gtest.h>

#include <random>

#include "SceneFixture.h"
#include "world/Geometry.h"

namespace render {
namespace {

using testing::Noise;

class LayerUpdate : public ::testing::Test {
protected:
    LayerUpdate() {
        const std::pair<int, int> sizes[] = {{64, 31}, {64, 137}, {66, 87}, {64, 88},
                                             {64, 60}, {66, 120}, {64, 45}};
        for (std::size_t i = 0; i < std::size(sizes); ++i) {
            textures.Add("S" + std::to_string(i), Noise(rng, sizes[i].first, sizes[i].second));
        }
        terrain = Noise(rng, 1280, 640);
    }

    std::string Sprite() { return "S" + std::to_string(rng() % 7); }

    // A free tile of the map (sometimes its left or top edge, half outside).
    std::optional<std::pair<int, int>> FreeTile() {
        std::uniform_int_distribution<int> col(-1, 19), row(-1, 39);
        const int y = row(rng) * 16;
        const int x = col(rng) * 64 + ((y / 16) % 2 != 0 ? 32 : 0);
        if (state.Tiles.Item(world::CellKey(x, y)) != nullptr) {
            return std::nullopt;
        }
        return std::pair{x, y};
    }

    world::Building* Random() {
        if (state.Buildings.Count() == 0) {
            return nullptr;
        }
        auto it = state.Buildings.begin();
        std::advance(it, rng() % state.Buildings.Count());
        return it->Value.get();
    }

    void Add(int x, int y) {
        const std::string key = "b" + std::to_string(++keys);
        testing::Place(state, key, "House", {Sprite(), Sprite(), Sprite()}, float(x), float(y),
                       1 + float(rng() % 3));
    }

    void Remove(const world::Building& b) {
        const float x = b.X, y = b.Y;
        const std::string key = b.Key;
        state.Tiles.Remove(world::CellKey(x, y));
        world::RemoveFromCellList(state.CellList, x, y);
        state.Buildings.Remove(key);
    }

    void RandomChange() {
        switch (rng() % 6) {
            case 0:
                if (auto tile = FreeTile()) {
                    Add(tile->first, tile->second);
                }
                break;
            case 1:
                if (world::Building* b = Random()) {
                    Remove(*b);
                }
                break;
            case 2:  // a phase change, often to the same sprite or past the last one
                if (world::Building* b = Random()) {
                    b->CurPhase = 1 + float(rng() % 8) * 0.5f;
                }
                break;
            case 3:  // explosions start and play their frames
                if (auto tile = FreeTile(); tile && rng() % 2) {
                    testing::Place(state, "x" + std::to_string(++keys), world::kExplosionType,
                                   {"S0", "S4", "S6", "S2"}, float(tile->first),
                                   float(tile->second));
                }
                for (auto& [key, b] : state.Buildings) {
                    if (world::IsExplosion(*b)) {
                        b->CurPhase += 1;
                    }
                }
                break;
            case 4:  // replaced by another object on the same tile
                if (world::Building* b = Random()) {
                    const int x = int(b->X), y = int(b->Y);
                    Remove(*b);
                    Add(x, y);
                }
                break;
            case 5:  // a tile's object moves half a pixel (its rounding in the layer is fixed)
                if (world::Building* b = Random()) {
                    b->X += rng() % 2 ? 0.5f : -0.5f;
                }
                break;
        }
    }

    void UpdateOrRebuild(const MapView& view) {
        if (layer.Update(view, items, terrain)) {
            ++updates;
        } else {
            layer.Rebuild(state, textures, terrain);
            ++rebuilds;
        }
    }

    // Brings layer up to date for view the way frames do; true when it is usable there.
    bool Refresh(const MapView& view) {
        CollectSceneItems(state, textures, view, items);
        ObjectLayer::Fit fit = layer.Check(view, items);
        if (fit == ObjectLayer::Fit::Stale) {
            UpdateOrRebuild(view);
            fit = layer.Check(view, items);
        }
        EXPECT_NE(fit, ObjectLayer::Fit::Stale);
        return fit == ObjectLayer::Fit::Usable;
    }

    // The layer equals one drawn afresh inside area.
    void ExpectSameAsFresh(const platform::Rect& area, const std::string& what) {
        ObjectLayer fresh;
        fresh.Rebuild(state, textures, terrain);
        for (int y = area.y; y < area.y + area.h; ++y) {
            for (int x = area.x; x < area.x + area.w; ++x) {
                if (layer.Picture().GetPixel(x, y) != fresh.Picture().GetPixel(x, y)) {
                    FAIL() << what << ": first difference at " << x << "," << y;
                }
            }
        }
    }

    std::mt19937 rng{777};
    Textures textures;
    platform::Surface terrain;
    world::GameState state;
    ObjectLayer layer;
    std::vector<SceneItem> items;
    int keys = 0, updates = 0, rebuilds = 0;
};

TEST_F(LayerUpdate, WholeMapAfterRandomChanges) {
    for (int i = 0; i < 400; ++i) {
        if (auto tile = FreeTile()) {
            Add(tile->first, tile->second);
        }
    }
    const MapView whole{0, 0, 1280, 640};
    for (int step = 0; step < 90; ++step) {
        const int changes = step % 30 == 29 ? 150 : 1 + int(rng() % 4);  // now and then many
        for (int c = 0; c < changes; ++c) {
            RandomChange();
        }
        // Updated even where a frame would not copy from it (half-pixel positions).
        CollectSceneItems(state, textures, whole, items);
        UpdateOrRebuild(whole);
        if (step % 3 != 0) {
            continue;  // a wrong pixel stays wrong until its area is drawn again
        }
        ExpectSameAsFresh(platform::Rect{0, 0, 1280, 640}, "step " + std::to_string(step));
        if (HasFailure()) {
            return;
        }
    }
    EXPECT_GT(updates, 70);  // few changes: only their areas were drawn
    EXPECT_GE(rebuilds, 3);  // the first picture and the bursts of many changes
}

TEST_F(LayerUpdate, ViewsOfAMapChangingOutsideThemToo) {
    for (int i = 0; i < 400; ++i) {
        if (auto tile = FreeTile()) {
            Add(tile->first, tile->second);
        }
    }
    std::uniform_int_distribution<int> originX(0, 1280 - 300), originY(0, 640 - 200);
    MapView view{0, 0, 300, 200};
    for (int step = 0; step < 200; ++step) {
        for (int c = 1 + int(rng() % 3); c > 0; --c) {
            RandomChange();
        }
        if (rng() % 3 == 0) {
            view.OriginX = originX(rng);
            view.OriginY = originY(rng);
        }
        // The layer may lag outside the views seen so far, never inside the one shown.
        if (Refresh(view)) {
            ExpectSameAsFresh(platform::Rect{view.OriginX, view.OriginY, view.width, view.height},
                              "step " + std::to_string(step));
        }
        if (HasFailure()) {
            return;
        }
    }
    // Looking at the whole map at last brings every part of the layer up to date.
    const MapView whole{0, 0, 1280, 640};
    CollectSceneItems(state, textures, whole, items);
    UpdateOrRebuild(whole);
    ExpectSameAsFresh(platform::Rect{0, 0, 1280, 640}, "whole map");
    EXPECT_GT(updates, 30);
}

TEST_F(LayerUpdate, OrderTheMergeCannotFollowFallsBackToAWholeRedraw) {
    testing::Place(state, "a", "House", {"S1"}, 128, 64);
    Refresh(MapView{0, 0, 1280, 640});
    // The same tile twice in the drawing order (both entries draw it).
    world::AddToCellList(state.CellList, 128, 64);
    testing::Place(state, "b", "House", {"S2"}, 192, 64);
    EXPECT_TRUE(Refresh(MapView{0, 0, 1280, 640}));
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(rebuilds, 2);
    ExpectSameAsFresh(platform::Rect{0, 0, 1280, 640}, "duplicate entry");
}

}  // namespace
}  // namespace render
