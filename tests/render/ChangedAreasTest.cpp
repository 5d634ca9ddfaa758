// SPDX-License-Identifier: GPL-3.0-or-later
// Frames that compose only what changed (labels rising, appearing and going, objects changing
// phase, new and blasted) equal frames composed whole, pixel for pixel; and money labels near
// an edge of the view are drawn whole inside it; a presenter that takes whole frames by
// exchanging the back buffer shows what one that copies them shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <utility>

#include "SceneFixture.h"
#include "world/Geometry.h"

namespace render {
namespace {

using testing::Noise;

constexpr int kViewW = 640;
constexpr int kViewH = 454;

class ChangedAreas : public ::testing::Test {
protected:
    ChangedAreas() {
        const std::pair<int, int> sizes[] = {{64, 31}, {64, 137}, {66, 87}, {64, 88}};
        for (std::size_t i = 0; i < std::size(sizes); ++i) {
            textures.Add("S" + std::to_string(i), Noise(rng, sizes[i].first, sizes[i].second));
        }
        // A round spot: its corners are the spot's transparent colour.
        platform::Surface spot = Noise(rng, 32, 32);
        for (const platform::Rect& corner :
             {platform::Rect{0, 0, 8, 8}, platform::Rect{24, 0, 8, 8}, platform::Rect{0, 24, 8, 8},
              platform::Rect{24, 24, 8, 8}}) {
            spot.Fill(corner, kSpotKey);
        }
        textures.Add("SPOT", std::move(spot));
        terrain = Noise(rng, 1280, 640);
        for (GrowingSurface* b : {&back, &wholeBack}) {
            b->SetHeight(kViewH);
            b->SetWidth(kViewW);
        }
    }

    std::string Sprite() { return "S" + std::to_string(rng() % 4); }

    void AddBuilding() {
        const int y = int(rng() % 30) * 16;
        const int x = int(rng() % 11) * 64 + ((y / 16) % 2 != 0 ? 32 : 0);
        if (state.Tiles.Item(world::CellKey(x, y)) != nullptr) {
            return;
        }
        // One draw a statement: the town must not depend on the order a compiler evaluates a
        // call's arguments in.
        const float phase = 1 + float(rng() % 3);
        std::vector<std::string> sprites;
        for (int i = 0; i < 3; ++i) {
            sprites.push_back(Sprite());
        }
        testing::Place(state, "b" + std::to_string(++keys), "House", sprites, float(x), float(y),
                       phase);
    }

    void AddLabel() {
        // Some near the view's edges, some over each other.
        const float x = float(int(rng() % 720) - 60);
        const float y = float(int(rng() % 500) - 20);
        testing::AddLabel(state, "t" + std::to_string(++keys),
                          "Rs." + std::to_string(rng() % 20000), world::kCostColor, x, y);
    }

    // One animation tick of a living town: labels rise and go after 20 ticks, now and then a
    // tax label appears or a building moves to its next phase.
    void Tick() {
        std::vector<std::string> gone;
        for (auto& [key, label] : state.Transactions) {
            label->Y -= 2;
            if (++ages[key] >= 20) {
                gone.push_back(key);
            }
        }
        for (const std::string& key : gone) {
            state.Transactions.Remove(key);
        }
        if (rng() % 3 == 0) {
            AddLabel();
        }
        if (rng() % 4 == 0 && state.Buildings.Count() > 0) {
            auto it = state.Buildings.begin();
            std::advance(it, rng() % state.Buildings.Count());
            it->Value->CurPhase = 1 + float(rng() % 3);
        }
        if (rng() % 10 == 0) {
            AddBuilding();
        }
    }

    // The first difference between the two back buffers, or empty.
    std::string Difference() const {
        for (int y = 0; y < kViewH; ++y) {
            for (int x = 0; x < kViewW; ++x) {
                if (back.Surface().GetPixel(x, y) != wholeBack.Surface().GetPixel(x, y)) {
                    return std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
        return {};
    }

    std::mt19937 rng{2612};
    Textures textures;
    platform::Surface terrain;
    world::GameState state;
    GrowingSurface back, wholeBack;
    testing::Fonts fonts;
    std::map<std::string, int> ages;
    int keys = 0;
};

TEST_F(ChangedAreas, ALivingTownComposedInPartsEqualsWholeFrames) {
    for (int i = 0; i < 60; ++i) {
        AddBuilding();
    }
    for (int i = 0; i < 8; ++i) {
        AddLabel();
    }
    FrameComposer composer(textures, terrain, back, fonts.label, fonts.measure);
    // Composed whole every time: without the layer there is nothing to compose in parts from.
    FrameComposer whole(textures, terrain, wholeBack, fonts.label, fonts.measure, SteadySeconds(),
                        false);
    for (int step = 0; step < 120; ++step) {
        if (step == 60) {
            state.ViewState.OriginY = 32;  // a scroll composes the next frame whole
        }
        if (step == 90) {
            composer.DrawSpot(100, 100);  // a spot left over the frame is composed over again
        }
        composer.Render(state, kViewW, kViewH);
        whole.Render(state, kViewW, kViewH);
        const std::string at = Difference();
        ASSERT_EQ(at, "") << "step " << step << ": first difference at " << at;
        const auto areas = composer.TakeChangedAreas();
        long long pixels = 0;
        for (const platform::Rect& r : areas) {
            pixels += static_cast<long long>(r.w) * r.h;
        }
        EXPECT_LE(pixels, kViewW * kViewH) << step;
        Tick();
    }
    EXPECT_EQ(composer.PartialFrames(), 118u);  // all but the first and the scroll
}

TEST_F(ChangedAreas, AQuietFrameChangesNothing) {
    for (int i = 0; i < 20; ++i) {
        AddBuilding();
    }
    FrameComposer composer(textures, terrain, back, fonts.label, fonts.measure);
    composer.Render(state, kViewW, kViewH);
    EXPECT_EQ(composer.TakeChangedAreas(),
              (std::vector<platform::Rect>{platform::Rect{0, 0, kViewW, kViewH}}));
    composer.Render(state, kViewW, kViewH);
    EXPECT_TRUE(composer.TakeChangedAreas().empty());
    EXPECT_EQ(composer.LastFramePixels(), 0);
    // A rising label changes only its old and new place.
    testing::AddLabel(state, "t1", "Rs.5,000", world::kIncomeColor, 300, 200);
    composer.Render(state, kViewW, kViewH);
    state.Transactions.Item("t1")->Y -= 2;
    composer.Render(state, kViewW, kViewH);
    const auto areas = composer.TakeChangedAreas();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_LT(areas[0].w * areas[0].h, 2000);
    EXPECT_GE(areas[0].x, 300);
    EXPECT_GE(areas[0].y, 198);  // from the new top to the old bottom: two pixels taller
    EXPECT_LE(areas[0].y + areas[0].h, 200 + 20);
}

// Where the label's pixels lie in the back buffer: its colour or its black shadow.
platform::Rect LabelInk(const platform::Surface& s, const platform::Surface& plain) {
    platform::Rect box;
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            if (s.GetPixel(x, y) != plain.GetPixel(x, y)) {
                box = platform::Enclosing(box, platform::Rect{x, y, 1, 1});
            }
        }
    }
    return box;
}

TEST_F(ChangedAreas, ALabelNearAnEdgeIsDrawnWholeInsideTheView) {
    // Terrain of one colour, so every pixel the label changes shows.
    terrain = platform::Surface(1280, 640);
    terrain.Clear(platform::Rgb{20, 90, 30});
    FrameComposer composer(textures, terrain, back, fonts.label, fonts.measure);
    composer.Render(state, kViewW, kViewH);
    const platform::Surface plain = back.Surface().Clone();
    const std::string amount = "Cost:Rs.5,000";
    // Where the label lies when nothing cuts it: its size.
    testing::AddLabel(state, "t", amount, world::kCostColor, 300, 200);
    composer.Render(state, kViewW, kViewH);
    const platform::Rect free = LabelInk(back.Surface(), plain);
    ASSERT_GT(free.w, 40);
    struct Case {
        const char* edge;
        float x, y;        // the label's map position, the view at the map's corner
        int wantX, wantY;  // where its pixels must start: -1 where it stays where it is
    } cases[] = {
        {"left", -60, 200, 0, -1}, {"right", 620, 200, kViewW - free.w, -1},
        {"top", 300, -8, -1, 0},   {"bottom", 300, 450, -1, kViewH - free.h},
        {"corner", -60, -8, 0, 0},
    };
    for (const Case& c : cases) {
        world::MoneyLabel& label = *state.Transactions.Item("t");
        label.X = c.x;
        label.Y = c.y;
        composer.Render(state, kViewW, kViewH);
        const platform::Rect ink = LabelInk(back.Surface(), plain);
        EXPECT_EQ(ink.w, free.w) << c.edge;  // nothing cut
        EXPECT_EQ(ink.h, free.h) << c.edge;
        if (c.wantX >= 0) {
            EXPECT_EQ(ink.x, c.wantX) << c.edge;
        }
        if (c.wantY >= 0) {
            EXPECT_EQ(ink.y, c.wantY) << c.edge;
        }
    }
    // A label wholly outside the view (its tile scrolled away) is not pulled into it.
    for (const auto& [x, y] : {std::pair{-400.0f, 200.0f}, {300.0f, 900.0f}}) {
        world::MoneyLabel& label = *state.Transactions.Item("t");
        label.X = x;
        label.Y = y;
        composer.Render(state, kViewW, kViewH);
        EXPECT_TRUE(LabelInk(back.Surface(), plain).Empty()) << x << ", " << y;
    }
}

// The view's picture, kept up to date from a composer's changed areas: by copying them, or, for
// a whole frame, by exchanging the picture with the back buffer as the main window does.
struct Presenter {
    bool exchanges;
    GrowingSurface& back;
    FrameComposer& composer;
    platform::Surface shown{kViewW, kViewH};
    int exchanged = 0;

    void Present() {
        const std::vector<platform::Rect> areas = composer.TakeChangedAreas();
        const platform::Rect whole{0, 0, kViewW, kViewH};
        const bool wholeFrame = std::any_of(areas.begin(), areas.end(),
                                            [&](auto& a) { return Intersect(a, whole) == whole; });
        if (exchanges && wholeFrame) {
            std::swap(shown, back.Surface());
            composer.BackBufferExchanged(shown);
            ++exchanged;
            return;
        }
        for (const platform::Rect& r : areas) {
            back.Draw(shown, r.x, r.y, r.w, r.h, r.x, r.y);
        }
    }
};

TEST_F(ChangedAreas, ExchangingWholeFramesShowsWhatCopyingShows) {
    for (int i = 0; i < 60; ++i) {
        AddBuilding();
    }
    for (int i = 0; i < 8; ++i) {
        AddLabel();
    }
    FrameComposer exchanging(textures, terrain, back, fonts.label, fonts.measure);
    FrameComposer copying(textures, terrain, wholeBack, fonts.label, fonts.measure);
    Presenter a{true, back, exchanging};
    Presenter b{false, wholeBack, copying};
    // Scrolls (whole frames), spots alone and with frames, a living town's partial frames, and
    // now and then two frames before one presentation.
    for (int step = 0; step < 160; ++step) {
        const unsigned what = rng() % 8;
        if (what < 3) {
            state.ViewState.OriginX = int(rng() % 64);
            state.ViewState.OriginY = int(rng() % 32);
        }
        for (FrameComposer* c : {&exchanging, &copying}) {
            if (what == 3) {
                c->DrawSpot(200 + step, 150);  // a spot alone, over the last frame
                continue;
            }
            c->Render(state, kViewW, kViewH);
            if (what == 4) {
                c->DrawSpot(320, 227);  // a drag step's spot
            }
            if (what == 5) {
                c->Render(state, kViewW, kViewH);
            }
        }
        a.Present();
        b.Present();
        for (int y = 0; y < kViewH; ++y) {
            for (int x = 0; x < kViewW; ++x) {
                ASSERT_EQ(a.shown.GetPixel(x, y), b.shown.GetPixel(x, y))
                    << "step " << step << " at " << x << "," << y;
            }
        }
        Tick();
    }
    EXPECT_GT(a.exchanged, 30);
    EXPECT_GT(exchanging.PartialFrames(), 20u);
}

}  // namespace
}  // namespace render
