// SPDX-License-Identifier: GPL-3.0-or-later
// Whole frames of small scenes drawn with the game's sprites, compared with committed pictures.
// Run with TOLVANE_UPDATE_GOLDEN=1 to write the pictures again after a deliberate change.
#include <gtest/gtest.h>

#include <filesystem>

#include "SceneFixture.h"
#include "render/Terrain.h"
#include "support/GoldenImage.h"

namespace render {
namespace {

const std::filesystem::path kGolden = TOLVANE_SOURCE_DIR "/tests/render/golden";

class Golden : public ::testing::Test {
protected:
    Golden() {
        LoadTextures(textures, TOLVANE_SOURCE_DIR "/game");
        terrain = BuildTerrain(textures);
        back.SetHeight(kViewH);
        back.SetWidth(kViewW);
        // Grass, a tall building, a finished one, a road with a bend, a money label.
        testing::Place(state, "b1", "Office", {"BLD_8A", "BLD_8B"}, 128, 64, 2);
        testing::Place(state, "b2", "House", {"BLD_6C"}, 192, 96);
        testing::Place(state, "r3", "_Road", {"ROAD_1"}, 96, 112);
        testing::Place(state, "r4", "_Road", {"ROAD_HOOK_NE"}, 128, 128);
        testing::AddLabel(state, "t5", "Rs.-12,500", world::kCostColor, 192, 80);
        state.ViewState.OriginX = 64;
        state.ViewState.OriginY = 16;
        state.ViewState.ToolActive = true;
        state.ViewState.Tool = world::kToolInfo;
    }

    void Compare(const std::string& name) {
        composer.Render(state, kViewW, kViewH);
        test_support::ExpectGolden(back.Surface(), kGolden / (name + ".png"));
    }

    static constexpr int kViewW = 256;
    static constexpr int kViewH = 192;
    Textures textures;
    platform::Surface terrain;
    GrowingSurface back;
    testing::Fonts fonts;
    FrameComposer composer{textures, terrain, back, fonts.label, fonts.measure};
    world::GameState state;
};

TEST_F(Golden, HighlightOverARoad) {
    state.ViewState.HoveredX = 128;
    state.ViewState.HoveredY = 128;
    Compare("road_highlight");
}

TEST_F(Golden, HighlightedBuilding) {
    state.ViewState.HoveredX = 192;
    state.ViewState.HoveredY = 96;
    Compare("building_highlight");
}

}  // namespace
}  // namespace render
