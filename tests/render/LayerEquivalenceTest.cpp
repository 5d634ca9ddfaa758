// SPDX-License-Identifier: GPL-3.0-or-later
// Frames copied from the map-wide object layer must equal frames composed from scratch, over
// random maps, views, hovered tiles and changes between frames.
#include <gtest/gtest.h>

#include <random>

#include "SceneFixture.h"
#include "world/Geometry.h"

namespace render {
namespace {

using testing::Noise;

class LayerEquivalence : public ::testing::Test {
protected:
    LayerEquivalence() {
        textures.Add("SELECT", testing::Diamond({250, 250, 0}));
        const std::pair<int, int> sizes[] = {{64, 31}, {64, 137}, {66, 87}, {64, 88}, {65, 40}};
        for (std::size_t i = 0; i < std::size(sizes); ++i) {
            textures.Add("S" + std::to_string(i), Noise(rng, sizes[i].first, sizes[i].second));
        }
        terrain = Noise(rng, 1280, 640);
        for (GrowingSurface* dc : {&layered, &direct}) {
            dc->SetHeight(kViewH);
            dc->SetWidth(kViewW);
        }
    }

    std::string RandomSprite() {
        // S4, 65 wide, stands at a half-pixel position; frames showing it are composed afresh.
        return "S" + std::to_string(rng() % 50 == 0 ? 4 : rng() % 4);
    }

    void PlaceRandom(int count) {
        std::uniform_int_distribution<int> col(-1, 19), row(-1, 39);
        for (int i = 0; i < count; ++i) {
            const int y = row(rng) * 16;
            const int x = col(rng) * 64 + ((y / 16) % 2 != 0 ? 32 : 0);
            if (state.Tiles.Item(world::CellKey(x, y)) != nullptr) {
                continue;
            }
            const std::string key = "b" + std::to_string(++keys);
            const bool road = rng() % 4 == 0;
            testing::Place(state, key, road ? "_Road" : "House",
                           {RandomSprite(), RandomSprite(), RandomSprite()}, float(x), float(y),
                           1 + float(rng() % 9) * 0.25f);
        }
    }

    void ExpectSameFrame(const std::string& what) {
        world::ViewStateRecord before = state.ViewState;
        composerLayered.Render(state, kViewW, kViewH);
        const world::ViewStateRecord afterLayered = state.ViewState;
        state.ViewState = before;
        composerDirect.Render(state, kViewW, kViewH);
        ASSERT_EQ(afterLayered, state.ViewState) << what;
        for (int y = 0; y < kViewH; ++y) {
            for (int x = 0; x < kViewW; ++x) {
                if (layered.Surface().GetPixel(x, y) != direct.Surface().GetPixel(x, y)) {
                    FAIL() << what << ": first difference at " << x << "," << y;
                }
            }
        }
    }

    static constexpr int kViewW = 200;
    static constexpr int kViewH = 150;
    std::mt19937 rng{20240611};
    Textures textures;
    platform::Surface terrain;
    GrowingSurface layered, direct;
    testing::Fonts fonts;
    FrameComposer composerLayered{
        textures, terrain, layered, fonts.label, fonts.measure, testing::SteppingClock(0), true};
    FrameComposer composerDirect{
        textures, terrain, direct, fonts.label, fonts.measure, testing::SteppingClock(0), false};
    world::GameState state;
    int keys = 0;
};

TEST_F(LayerEquivalence, RandomScenesViewsAndChanges) {
    PlaceRandom(500);
    std::uniform_int_distribution<int> originX(-40, 1280 - kViewW + 40);
    std::uniform_int_distribution<int> originY(-40, 640 - kViewH + 40);
    for (int frame = 0; frame < 150; ++frame) {
        auto& v = state.ViewState;
        switch (rng() % 5 + (rng() % 20 == 0)) {
            case 0:  // jump anywhere, sometimes beyond the map
                v.OriginX = originX(rng);
                v.OriginY = originY(rng);
                break;
            case 1:  // scroll a little
                v.OriginX += int(rng() % 21) - 10;
                v.OriginY += int(rng() % 21) - 10;
                break;
            case 2: {  // hover a tile in view, often an occupied one
                v.ToolActive = rng() % 4 ? true : false;
                auto it = state.Buildings.begin();
                std::advance(it, rng() % state.Buildings.Count());
                v.HoveredX = int(it->Value->X);
                v.HoveredY = int(it->Value->Y);
                break;
            }
            case 3: {  // an object changes its phase
                auto it = state.Buildings.begin();
                std::advance(it, rng() % state.Buildings.Count());
                it->Value->CurPhase = 1 + float(rng() % 9) * 0.25f;
                break;
            }
            case 4:
                PlaceRandom(3);
                break;
            case 5: {  // a half-pixel position: some sprites' rounding follows the origin
                auto it = state.Buildings.begin();
                std::advance(it, rng() % state.Buildings.Count());
                it->Value->X += 0.5f;
                break;
            }
        }
        ExpectSameFrame("frame " + std::to_string(frame));
        if (HasFatalFailure() || HasFailure()) {
            return;
        }
    }
    // Most frames came from the layer, which was redrawn only for changes in view.
    EXPECT_GT(composerLayered.FramesFromLayer(), 60u);
    EXPECT_LT(composerLayered.LayerRebuilds(), 60u) << composerLayered.LayerRebuilds();
    EXPECT_EQ(composerDirect.FramesFromLayer(), 0u);
}

TEST_F(LayerEquivalence, WideSpriteBesideTheView) {
    // The 66-wide sprite's tile is just outside the view: the frame leaves it out although one
    // pixel column of it would reach in; the layer has it drawn.
    testing::Place(state, "b1", "House", {"S2"}, 64, 64);
    testing::Place(state, "b2", "House", {"S2"}, 320, 64);
    state.ViewState.OriginX = 128;
    ExpectSameFrame("left");
    state.ViewState.OriginX = 120;
    ExpectSameFrame("right");
    EXPECT_EQ(composerLayered.FramesFromLayer(), 0u);
    EXPECT_EQ(composerLayered.LayerRebuilds(), 1u);  // no redraw can help such a view
    state.ViewState.OriginX = 140;
    ExpectSameFrame("clear of both");
    EXPECT_EQ(composerLayered.FramesFromLayer(), 1u);
}

TEST_F(LayerEquivalence, HighlightOfAWideSpriteOverItsNeighbours) {
    for (int x = 64; x <= 256; x += 64) {
        testing::Place(state, "b" + std::to_string(x), "House", {"S2"}, float(x), 64);
        testing::Place(state, "c" + std::to_string(x), "House", {"S1"}, float(x + 32), 80);
    }
    state.ViewState.OriginX = 64;
    state.ViewState.ToolActive = true;
    for (int cx : {128, 192}) {
        state.ViewState.HoveredX = cx;
        state.ViewState.HoveredY = 64;
        ExpectSameFrame("hover " + std::to_string(cx));
    }
    state.ViewState.HoveredX = 160;  // a tall building in front
    state.ViewState.HoveredY = 80;
    ExpectSameFrame("hover front");
    EXPECT_EQ(composerLayered.FramesFromLayer(), 3u);
}

TEST_F(LayerEquivalence, ObjectsMovedOrAddedAfterTheLayerWasDrawn) {
    world::Building& moved = testing::Place(state, "b1", "House", {"S0"}, 128, 64);
    state.ViewState.OriginX = 65;  // odd: half pixels round away from the layer's position
    ExpectSameFrame("first");
    moved.X += 0.5f;
    ExpectSameFrame("half a pixel right");
    const auto rebuilds = composerLayered.LayerRebuilds();
    ExpectSameFrame("half a pixel right again");
    EXPECT_EQ(composerLayered.LayerRebuilds(), rebuilds);  // composed afresh, no useless redraw
    moved.X -= 0.5f;
    ExpectSameFrame("back");
    testing::Place(state, "b2", "House", {"S1"}, 160, 112);  // after every other in order
    ExpectSameFrame("added last");
    testing::Place(state, "b3", "House", {"S3"}, 64, 32);  // before every other
    ExpectSameFrame("added first");
}

}  // namespace
}  // namespace render
