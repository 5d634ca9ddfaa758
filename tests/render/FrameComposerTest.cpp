// SPDX-License-Identifier: GPL-3.0-or-later
// Frame composition on small synthetic scenes, checked pixel by pixel.
#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace render {
namespace {

using testing::Diamond;
using testing::Place;
using testing::Solid;

// Builds small scenes from flat-coloured sprites over terrain whose colours encode position,
// renders them and compares chosen pixels or whole frames with computed ones. The Compose fixture
// fills the textures and owns one composer and its back buffer; a test changes the world state,
// calls Render and reads the result through At. The composer lives through the whole test, so a
// test that renders several times also checks that nothing from an earlier frame leaks into a
// later one.
constexpr platform::Rgb kSelect{250, 250, 0};
constexpr platform::Rgb kBuilding{200, 40, 40};
constexpr platform::Rgb kRoad{90, 90, 90};
// Indexed from 0, while the sprites P1 to P3 and a building's CurPhase count from 1.
constexpr platform::Rgb kPhase[] = {{10, 10, 200}, {20, 120, 20}, {200, 10, 200}};
constexpr platform::Rgb kSpotMark{255, 255, 255};

// Terrain whose pixel (x, y) is (x mod 256, y mod 256, 7), so any offset shows.
platform::Surface NumberedTerrain() {
    // Larger than the 640 x 454 view, which leaves room to scroll. The colours repeat every 256
    // pixels, so a shift by exactly that much would not show.
    platform::Surface s(1280, 640);
    for (int y = 0; y < 640; ++y) {
        for (int x = 0; x < 1280; ++x) {
            s.SetPixel(x, y, platform::Rgb{std::uint8_t(x % 256), std::uint8_t(y % 256), 7});
        }
    }
    return s;
}

// Must use the same formula as NumberedTerrain. It takes map coordinates, so a test that scrolls
// adds the view origin to the position it reads with At.
platform::Rgb TerrainAt(int x, int y) {
    return platform::Rgb{std::uint8_t(x % 256), std::uint8_t(y % 256), 7};
}

class Compose : public ::testing::Test {
protected:
    Compose() {
        textures.Add("GRASS", Diamond({60, 160, 40}));
        textures.Add("SELECT", Diamond(kSelect));
        // All key colour but for two opposite corners, so the marks show both where the spot
        // starts and where it ends.
        platform::Surface spot = Solid(32, 32, kSpotKey);
        spot.SetPixel(0, 0, kSpotMark);
        spot.SetPixel(31, 31, kSpotMark);
        textures.Add("SPOT", std::move(spot));
        textures.Add("B88", Solid(64, 88, kBuilding));
        textures.Add("B66", Solid(66, 87, kBuilding));
        textures.Add("ROAD", Diamond(kRoad));
        textures.Add("P1", Solid(64, 31, kPhase[0]));
        textures.Add("P2", Solid(64, 31, kPhase[1]));
        textures.Add("P3", Solid(64, 31, kPhase[2]));
        back.SetHeight(kViewH);
        back.SetWidth(kViewW);
    }

    // Takes view coordinates, not map coordinates.
    platform::Rgb At(int x, int y) const { return back.Surface().GetPixel(x, y).value(); }
    void Render() { composer.Render(state, kViewW, kViewH); }

    static constexpr int kViewW = 640;
    static constexpr int kViewH = 454;
    Textures textures;
    platform::Surface terrain = NumberedTerrain();
    GrowingSurface back;
    testing::Fonts fonts;
    // Declared after the textures, terrain, buffer and fonts it is built from, because members are
    // initialised in the order of declaration. The clock is artificial, so measured times are
    // exact.
    FrameComposer composer{textures,    terrain,       back,
                           fonts.label, fonts.measure, testing::SteppingClock(0.01)};
    world::GameState state;
};

TEST_F(Compose, EmptyMapIsTheTerrainAtTheViewOrigin) {
    state.ViewState.OriginX = 37;
    state.ViewState.OriginY = 100;
    Render();
    // Two opposite corners and a point between. The last corner shows map pixel (676, 553), whose
    // colour is (164, 41, 7).
    for (auto [x, y] : {std::pair{0, 0}, {639, 453}, {320, 17}}) {
        EXPECT_EQ(At(x, y), TerrainAt(37 + x, 100 + y));
    }
    EXPECT_EQ(state.ViewState.SelectionDrawn, false);
}

TEST_F(Compose, TallBuildingStandsOnItsTileBaseLine) {
    // The tile is 31 high, so an 88-high sprite starts 57 above it: 64 - 57 = 7, and its last row
    // is 94, the same as the tile's.
    Place(state, "b1", "House", {"B88"}, 128, 64);
    state.ViewState.OriginX = 100;
    Render();
    // Top-left corner at view (28, 7); 64 x 88.
    EXPECT_EQ(At(28, 7), kBuilding);
    EXPECT_EQ(At(91, 94), kBuilding);
    // One pixel beyond each of the four edges, where the terrain must be untouched.
    EXPECT_EQ(At(27, 7), TerrainAt(127, 7));
    EXPECT_EQ(At(28, 6), TerrainAt(128, 6));
    EXPECT_EQ(At(92, 7), TerrainAt(192, 7));
    EXPECT_EQ(At(28, 95), TerrainAt(128, 95));
}

TEST_F(Compose, WideSpriteIsCentredOnTheTile) {
    Place(state, "b1", "House", {"B66"}, 128, 64);
    Render();
    EXPECT_EQ(At(127, 8), kBuilding);  // one pixel left of the tile; 64 - (87 - 31) = 8
    EXPECT_EQ(At(192, 94), kBuilding);
    EXPECT_EQ(At(126, 8), TerrainAt(126, 8));
    EXPECT_EQ(At(193, 8), TerrainAt(193, 8));
}

TEST_F(Compose, HorizontalVisibilityIsJudgedOnTheTileNotTheSprite) {
    state.ViewState.OriginX = 320;
    // Its view columns run from -60 to 3, hence the checks at 3 and 4 below.
    Place(state, "b1", "House", {"P1"}, 260, 64);    // 60 left of the view: still drawn
    Place(state, "b2", "House", {"B66"}, 256, 128);  // 64 left: skipped, though 66 wide
    Place(state, "b3", "House", {"B66"}, 960, 192);  // at the right edge: skipped
    Render();
    EXPECT_EQ(At(0, 64), kPhase[0]);
    EXPECT_EQ(At(3, 64), kPhase[0]);
    EXPECT_EQ(At(4, 64), TerrainAt(324, 64));
    // Centred on its tile, the 66-wide sprite would reach one pixel into the view here at column
    // 0, and b3 likewise at column 639. Judging by the sprite's width would draw both.
    EXPECT_EQ(At(0, 128), TerrainAt(320, 128));
    EXPECT_EQ(At(639, 192), TerrainAt(959, 192));
}

TEST_F(Compose, TallBuildingBelowTheViewStillReachesIntoIt) {
    Place(state, "b1", "House", {"B88"}, 96, 464);  // tile below the 454-high view
    Render();
    EXPECT_EQ(At(96, 407), kBuilding);  // 464 - 57
    EXPECT_EQ(At(96, 453), kBuilding);
    EXPECT_EQ(At(96, 406), TerrainAt(96, 406));
}

TEST_F(Compose, PhaseRoundsHalvesToEven) {
    // Pairs of phase and kPhase index. The phase is rounded first and then lowered by one: 1.5 and
    // 2.5 both round to 2 and give index 1. Lowering first would turn 1.5 into 0.5, which rounds
    // to 0 and picks the wrong sprite.
    const std::pair<float, int> cases[] = {{1, 0},    {1.25f, 0}, {1.5f, 1}, {2, 1},
                                           {2.5f, 1}, {2.75f, 2}, {3, 2}};
    world::Building& b = Place(state, "e1", "_explosion", {"P1", "P2", "P3"}, 64, 64);
    for (auto [phase, sprite] : cases) {
        b.CurPhase = phase;
        Render();
        EXPECT_EQ(At(96, 70), kPhase[sprite]) << phase;
    }
}

TEST_F(Compose, PhaseWithoutSpriteDrawsNothing) {
    world::Building& b = Place(state, "b1", "House", {"P1", "NO_SUCH_SPRITE"}, 64, 64);
    // Below the first phase, a phase whose sprite has no texture, and one past the end of the
    // list.
    for (float phase : {0.0f, 2.0f, 3.0f}) {
        b.CurPhase = phase;
        Render();
        EXPECT_EQ(At(96, 70), TerrainAt(96, 70)) << phase;
    }
}

TEST_F(Compose, BackToFrontByRowThenColumn) {
    // The front building is added first, so drawing in order of insertion would leave it
    // underneath.
    Place(state, "b2", "House", {"P2"}, 96, 80);  // lower row: drawn last, on top
    Place(state, "b1", "House", {"B88"}, 64, 64);
    Render();
    EXPECT_EQ(At(100, 85), kPhase[1]);  // where both overlap
    EXPECT_EQ(At(70, 85), kBuilding);
}

TEST_F(Compose, SelectOnAnEmptyHoveredTile) {
    auto& v = state.ViewState;
    v.ToolActive = true;
    // The hovered tile is in map coordinates: with the origin at 64 it appears at view x 96.
    v.HoveredX = 160;
    v.HoveredY = 48;
    v.OriginX = 64;
    Render();
    EXPECT_EQ(At(96 + 32, 48 + 15), kSelect);
    EXPECT_EQ(At(96, 48), TerrainAt(160, 48));  // corner: transparent
    EXPECT_FALSE(v.SelectionDrawn);             // the composer leaves the world as it is
}

TEST_F(Compose, SelectShowsOverARoad) {
    Place(state, "r1", "_Road", {"ROAD"}, 128, 64);
    state.ViewState.ToolActive = true;
    state.ViewState.HoveredX = 128;
    state.ViewState.HoveredY = 64;
    Render();
    EXPECT_EQ(At(160, 64 + 15), kSelect);

    // The hovered position stays set; the inactive tool alone must keep SELECT away.
    state.ViewState.ToolActive = false;
    Render();
    EXPECT_EQ(At(160, 64 + 15), kRoad);
}

TEST_F(Compose, HoveredBuildingIsHighlightedWithTheFrontHalfOfSelect) {
    Place(state, "b1", "House", {"B88"}, 128, 64);
    state.ViewState.ToolActive = true;
    state.ViewState.HoveredX = 128;
    state.ViewState.HoveredY = 64;
    Render();
    const platform::Rgb lit = platform::AdjustColor(kBuilding, kHighlightAdjustment);
    // If the adjustment left this colour as it is, the checks below could not tell a highlighted
    // sprite from a plain one.
    ASSERT_NE(lit, kBuilding);
    EXPECT_EQ(At(128, 7), lit);        // the sprite's top
    EXPECT_EQ(At(160, 64 + 14), lit);  // SELECT's back half stays covered
    // SELECT's rows 0 to 14 are hidden by the building and rows 15 to 30 lie over it, so the
    // marker seems to run around its foot.
    EXPECT_EQ(At(160, 64 + 15), kSelect);
    EXPECT_EQ(At(160, 64 + 30), kSelect);
    EXPECT_EQ(At(130, 64 + 20), lit);  // outside SELECT's diamond
}

TEST_F(Compose, HighlightBufferCopiesOnlyTheSpriteSize) {
    // A taller sprite highlighted first leaves its copy in the (grow-only) buffer; a smaller
    // one later must not bring the rest of it along.
    Place(state, "b1", "House", {"B88"}, 128, 64);
    Place(state, "b2", "House", {"P1"}, 256, 128);
    state.ViewState.ToolActive = true;
    state.ViewState.HoveredX = 128;
    state.ViewState.HoveredY = 64;
    Render();
    state.ViewState.HoveredX = 256;
    state.ViewState.HoveredY = 128;
    Render();
    EXPECT_EQ(At(260, 128 + 5), platform::AdjustColor(kPhase[0], kHighlightAdjustment));
    // Row 40 is below the 31-high sprite but within the 88 rows copied for b1, so leftovers in the
    // buffer would show here.
    EXPECT_EQ(At(260, 128 + 40), TerrainAt(260, 168));
}

TEST_F(Compose, HighlightSpriteConvertsOnlyWhenTheTagChanges) {
    // Red and blue share a tag but differ in size and colour, which reveals whether the second was
    // converted.
    const Texture red{"SAME", Solid(64, 40, kBuilding)};
    const Texture blue{"SAME", Solid(66, 90, kPhase[0])};
    const Texture other{"OTHER", Solid(10, 10, kPhase[0])};
    const platform::Rgb litRed = platform::AdjustColor(kBuilding, kHighlightAdjustment);
    EXPECT_EQ(composer.HighlightSprite(red).GetPixel(5, 5), litRed);
    // Same tag: the remembered copy is returned unchanged.
    EXPECT_EQ(composer.HighlightSprite(blue).GetPixel(5, 5), litRed);
    // One buffer serves all calls, so an earlier result is overwritten once another tag is asked
    // for. Its size also proves that blue was never converted, as that would have grown it to 66 x
    // 90.
    const platform::Surface& buf = composer.HighlightSprite(other);
    EXPECT_EQ(buf.GetPixel(5, 5), platform::AdjustColor(kPhase[0], kHighlightAdjustment));
    EXPECT_EQ(buf.Width(), 64);  // grown to the largest sprite, never shrunk
    EXPECT_EQ(buf.Height(), 40);
}

TEST_F(Compose, DrawSpotCentresSpotWithItsOwnKeyColour) {
    Render();
    const auto before = composer.Changes();
    // Half of the 32-pixel spot lies before the centre: it covers 84 to 115 across and 44 to 75
    // down.
    composer.DrawSpot(100, 60);
    EXPECT_EQ(At(84, 44), kSpotMark);
    EXPECT_EQ(At(115, 75), kSpotMark);
    EXPECT_EQ(At(85, 44), TerrainAt(85, 44));
    EXPECT_GT(composer.Changes(), before);
}

TEST_F(Compose, MoneyLabelIsCentredWithAShadowOneLower) {
    testing::AddLabel(state, "t1", "Rs.1,500", world::kCostColor, 64, 100);
    state.ViewState.OriginX = 10;
    state.ViewState.OriginY = 20;
    Render();

    const int w = fonts.measure.TextWidth("Rs.1,500");
    // The tile's centre is 64 + 32 = 96 on the map; half the text width and the view origin come
    // off that. Down, 100 - 20 gives 80 for the text and 81 for its shadow.
    const int x = 96 - w / 2 - 10;
    platform::Surface expected(kViewW, kViewH);
    expected.Copy(terrain, platform::Rect{10, 20, kViewW, kViewH}, 0, 0);
    // The shadow goes first so that the coloured text covers it where they overlap.
    expected.DrawText(fonts.label, x, 81, "Rs.1,500", platform::Rgb{0, 0, 0});
    expected.DrawText(fonts.label, x, 80, "Rs.1,500", platform::Rgb{255, 0, 0});
    int differing = 0, red = 0;
    for (int y = 0; y < kViewH; ++y) {
        for (int px = 0; px < kViewW; ++px) {
            differing += At(px, y) != expected.GetPixel(px, y).value();
            red += At(px, y) == platform::Rgb{255, 0, 0};
        }
    }
    EXPECT_EQ(differing, 0);
    // Guards against an empty match in which neither picture has any text. The terrain cannot add
    // to the count, as its blue is 7 everywhere.
    EXPECT_GT(red, 10);
}

// Labels of one text share its pictures only in one colour, and a text shown again after its
// label went is drawn as before.
TEST_F(Compose, LabelsOfOneTextKeepTheirOwnColours) {
    struct Shown {
        const char* key;
        world::RgbColor color;
        float x, y;
    };
    // Renders a frame and compares it whole with one built from terrain and directly drawn text,
    // so a label left behind shows as well as a wrong one. It assumes an unscrolled view.
    auto expectLabels = [&](std::initializer_list<Shown> labels, const char* what) {
        Render();
        platform::Surface expected(kViewW, kViewH);
        expected.Copy(terrain, platform::Rect{0, 0, kViewW, kViewH}, 0, 0);
        const int w = fonts.measure.TextWidth("Rs.0");
        for (const Shown& l : labels) {
            const int x = static_cast<int>(l.x) + 32 - w / 2;
            const int y = static_cast<int>(l.y);
            expected.DrawText(fonts.label, x, y + 1, "Rs.0", platform::Rgb{0, 0, 0});
            expected.DrawText(fonts.label, x, y, "Rs.0",
                              platform::Rgb{l.color.R, l.color.G, l.color.B});
        }
        int differing = 0;
        for (int y = 0; y < kViewH; ++y) {
            for (int x = 0; x < kViewW; ++x) {
                differing += At(x, y) != expected.GetPixel(x, y).value();
            }
        }
        EXPECT_EQ(differing, 0) << what;
    };
    testing::AddLabel(state, "t1", "Rs.0", world::kCostColor, 64, 100);
    testing::AddLabel(state, "t2", "Rs.0", world::kIncomeColor, 256, 200);
    expectLabels({{"t1", world::kCostColor, 64, 100}, {"t2", world::kIncomeColor, 256, 200}},
                 "one text in two colours");
    state.Transactions.Remove("t1");
    state.Transactions.Remove("t2");
    // The frame rendered here has no labels at all, so the composer sees the text go before t3
    // brings it back.
    expectLabels({}, "both gone");
    testing::AddLabel(state, "t3", "Rs.0", world::kCostColor, 128, 300);
    expectLabels({{"t3", world::kCostColor, 128, 300}}, "the text again after its labels went");
}

TEST_F(Compose, FrameStatisticsCountFramesAndTime) {
    Render();
    Render();
    EXPECT_EQ(composer.Stats().FrameCount, 2);
    // Each frame measures one clock step of 0.01, so two give 0.02.
    EXPECT_NEAR(composer.Stats().RenderSeconds, 0.02, 1e-6);
    EXPECT_NEAR(AverageRenderSeconds(composer.Stats()), 0.01, 1e-6);
    composer.Stats() = FrameStats{};
    // With no frames counted the average is 0, not the result of dividing by zero.
    EXPECT_EQ(AverageRenderSeconds(composer.Stats()), 0.0f);
}

TEST(FrameStatistics, DailyReportText) {
    // The FPS line prints the frame count as it is, without dividing by time; the average is 0.02
    // / 2, with six decimals.
    struct Case {
        FrameStats stats;
        const char* text;
    } cases[] = {
        {{.FrameCount = 2, .RenderSeconds = 0.02f},
         "FPS: 2\r\nAverage rendering time: \r\n0.010000 seconds"},
        {{}, "FPS: 0\r\nAverage rendering time: \r\n0.000000 seconds"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrameStatisticsText(c.stats), c.text);
    }
}

TEST_F(Compose, CellListEntriesWithoutObjectsAreSkipped) {
    world::AddToCellList(state.CellList, 64, 64);  // no cell registered
    state.Tiles.Add(128, 64, "b404");              // cell naming a missing object
    world::AddToCellList(state.CellList, 128, 64);
    // Both entries must be passed over without following the missing cell or object.
    Render();
    EXPECT_EQ(At(96, 70), TerrainAt(96, 70));
}

}  // namespace
}  // namespace render
