// SPDX-License-Identifier: GPL-3.0-or-later
// The information window in the running game follows its tile while it shows: the days left
// count down, completion brings the tax and payback lines, blasting and the explosion's end
// show the tile as it then is, and grass names the blasting price that blasting books.
#include "GameFixture.h"
#include "data/RoadObjects.h"
#include "world/Money.h"

namespace shell::testing {
namespace {

class InfoWindowLiveTest : public GameFixture {
protected:
    void SetUp() override {
        main_ = StartGame(0);
        ASSERT_NE(main_, nullptr);
        // Just past the start of a day, so that whole days later the day's steps have run.
        const world::Date start = main_->State().CurrentDate;
        while (main_->State().CurrentDate == start) {
            program_->Loop().AdvanceBy(1);
        }
        program_->Loop().AdvanceBy(100);
    }
    // The tool's click on the tile, as the map view gets it.
    void ClickTile(const char* tool, std::int32_t x, std::int32_t y) {
        main_->ButtonClicked(tool, 1);
        main_->State().ViewState.HoveredX = x;
        main_->State().ViewState.HoveredY = y;
        main_->Window().DispatchMouseDown(platform::MouseButton::Left, 300, 200);
        main_->Window().DispatchMouseUp(platform::MouseButton::Left, 300, 200);
        Settle();
    }
    void Days(int n) { program_->Loop().AdvanceBy(1000u * static_cast<unsigned>(n)); }
    const ui::TileInfoWindow& Info() const { return main_->Info(); }
    std::int32_t BlastPrice() const {
        return data::RoadObjects(game_.Path() / "data" / "objects.ini").BlastCost();
    }

    MainWindow* main_ = nullptr;
};

TEST_F(InfoWindowLiveTest, FollowsABuildingFromItsSiteToBareGrass) {
    ClickTile("CONSTRUCT", 128, 64);
    ASSERT_EQ(main_->State().Buildings.Count(), 1u);
    const auto house = main_->State().Buildings.begin()->Value;
    const int buildDays = house->PhaseDays * (house->MaxPhases - 1);
    ASSERT_GE(buildDays, 2);

    ClickTile("INFO", 128, 64);
    ASSERT_TRUE(Info().Visible());
    EXPECT_EQ(Info().ThirdText(), "Days Left: " + std::to_string(buildDays));
    // The window stays open under another tool and counts the days down as they pass.
    main_->ButtonClicked("INFO", 0);
    for (int left = buildDays - 1; left >= 1; --left) {
        Days(1);
        EXPECT_EQ(Info().ThirdText(), "Days Left: " + std::to_string(left));
        EXPECT_FALSE(Info().PaybackVisible());
    }
    Days(1);
    EXPECT_EQ(house->CurPhase, house->MaxPhases);
    EXPECT_EQ(Info().ThirdText(), "Monthly Tax Income: " + world::RupeeText(house->TaxPayment));
    ASSERT_TRUE(Info().PaybackVisible());
    const std::int64_t months = (house->Cost + house->TaxPayment - 1) / house->TaxPayment;
    EXPECT_EQ(Info().PaybackText(), "Pays Back In: " + std::to_string(months) + " Months");
    Days(30);  // the first tax
    EXPECT_EQ(Info().PaybackText(), "Pays Back In: " + std::to_string(months - 1) + " Months");

    ClickTile("BLAST", 128, 64);
    EXPECT_EQ(Info().NameText(), "Bare Land");
    EXPECT_EQ(Info().CostText(), "Cost To Clear: " + world::RupeeText(BlastPrice()));
    EXPECT_FALSE(Info().PaybackVisible());
    program_->Loop().AdvanceBy(9000);  // the explosion plays out
    EXPECT_EQ(main_->State().Tiles.Count(), 0u);
    EXPECT_EQ(Info().NameText(), "Grass");
    EXPECT_FALSE(Info().ThirdVisible());
}

TEST_F(InfoWindowLiveTest, GrassNamesThePriceBlastingItBooks) {
    ClickTile("INFO", 320, 160);
    const std::string shown = Info().CostText();
    const std::int32_t before = main_->State().Balance;
    ClickTile("BLAST", 320, 160);
    EXPECT_EQ(shown, "Cost To Clear: " + world::RupeeText(before - main_->State().Balance));
    EXPECT_NE(shown, "Cost To Clear: Rs. 0");
}

}  // namespace
}  // namespace shell::testing
