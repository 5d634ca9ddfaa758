// SPDX-License-Identifier: GPL-3.0-or-later
// The information window's lines for grass, explosions, roads and buildings.
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "rules/CellInfo.h"
#include "world/Money.h"

namespace rules_test {
namespace {

using Info = RulesFixture;

constexpr world::RgbColor kWhite{255, 255, 255};

// The blasting price of the fixture's objects file.
constexpr std::int32_t kBlastPrice = 75;

// The blast price is an argument of DescribeCell and is not looked up in the state. A test that
// changes the blast price in the objects text would have to pass the new one itself, or the
// window's text and the booked price would part.
rules::CellInfo Describe(const world::GameState& state, std::int32_t x, std::int32_t y,
                         world::Date today) {
    return rules::DescribeCell(state, x, y, today, kBlastPrice);
}

TEST_F(Info, InitialTexts) {
    const rules::CellInfo info = rules::InitialCellInfo();
    EXPECT_EQ(info.Name.Text, "Name");
    EXPECT_EQ(info.CostToClear.Text, "Cost To Clear");
    EXPECT_EQ(info.Days.Text, "Days Left: 0");
}

// Blasting grass changes the name and its colour but not the price, so the same tile can be
// blasted again for 75. The name is already that of bare land while the explosion has had no tick
// yet.
TEST_F(Info, GrassAndBareLand) {
    rules::CellInfo info = Describe(state_, 96, 48, state_.CurrentDate);
    EXPECT_EQ(info.Name.Text, "Grass");
    EXPECT_EQ(info.Name.Color, rules::kGrassColor);
    EXPECT_EQ(info.CostToClear.Text, "Cost To Clear: Rs. 75");
    EXPECT_EQ(info.CostToClear.Color, kWhite);
    EXPECT_FALSE(info.Days.Visible);

    Blast(96, 48);
    info = Describe(state_, 96, 48, state_.CurrentDate);
    EXPECT_EQ(info.Name.Text, "Bare Land");
    EXPECT_EQ(info.Name.Color, (world::RgbColor{248, 181, 41}));
    EXPECT_EQ(info.CostToClear.Text, "Cost To Clear: Rs. 75");
    EXPECT_FALSE(info.Days.Visible);
}

// The window names the price that blasting the tile then books, whatever stands there.
TEST_F(Info, CostToClearIsWhatBlastingBooks) {
    UseEntry(CatalogueEntry{.clearCost = 0});
    Construct(128, 64);  // a building that clears for nothing: blasting it costs the blast price
    UseEntry(CatalogueEntry{.clearCost = 1250});
    Construct(192, 96);
    Road(256, 128);
    Blast(320, 160);  // a running explosion
    for (const world::Tile tile : {world::Tile{0, 0}, world::Tile{128, 64}, world::Tile{192, 96},
                                   world::Tile{256, 128}, world::Tile{320, 160}}) {
        SCOPED_TRACE(std::to_string(tile.X) + "," + std::to_string(tile.Y));
        // The text must be taken before the blast, because the blast replaces what stands on the
        // tile and with it the clearing price.
        const std::string shown =
            Describe(state_, tile.X, tile.Y, state_.CurrentDate).CostToClear.Text;
        const std::int32_t before = state_.Balance;
        Blast(tile.X, tile.Y);
        // The price is measured as the drop in the balance and not taken from the entry. For the
        // tile at 192,96 the balance falls by 1,250, while the free-clearing building at 128,64
        // must show and book 75.
        EXPECT_EQ(shown, "Cost To Clear: " + world::RupeeText(before - state_.Balance));
    }
}

// A complete building tells how many more monthly taxes repay its price.
TEST_F(Info, PaybackCountsDownWithTheTaxesBooked) {
    UseEntry(CatalogueEntry{.cost = 1500, .tax = 400, .phaseDays = 5, .phases = 3});
    Construct(64, 32);
    // The lambda describes the tile anew at each call, so it follows both the date and the taxes
    // booked so far.
    auto payback = [this] { return Describe(state_, 64, 32, state_.CurrentDate).Payback; };
    EXPECT_FALSE(payback().Visible);  // under construction
    // Three phases of five days need two changes, on days 5 and 10, so the building is complete
    // after ten days.
    for (int day = 0; day < 10; ++day) {
        NextDay();
    }
    EXPECT_TRUE(payback().Visible);
    // The number of months is rounded up: 1500 / 400 is 3.75, which gives 4. After one tax 1,100
    // is left, or 2.75 months, which gives 3. The fourth tax brings the sum to 1,600, past the
    // price, and the text then stays the same.
    EXPECT_EQ(payback().Text, "Pays Back In: 4 Months");
    EXPECT_EQ(payback().Color, kWhite);
    // Each number is a count of days since completion, and taxes fall due 30 days apart. The row
    // for 90 days also checks the singular word for one month.
    const std::pair<int, const char*> months[] = {{30, "Pays Back In: 3 Months"},
                                                  {60, "Pays Back In: 2 Months"},
                                                  {90, "Pays Back In: 1 Month"},
                                                  {120, "Price Paid Back"},
                                                  {150, "Price Paid Back"}};
    // The counter lives outside the loop over the rows, so each row plays only the 30 days since
    // the row before it.
    int day = 0;
    for (const auto& [after, text] : months) {
        for (; day < after; ++day) {
            NextDay();
        }
        EXPECT_EQ(payback().Text, text) << after << " days after completion";
    }
}

// A price of zero counts as repaid even when the tax is zero too, so that check must come before
// the one for a tax that never repays. A price of 1000 with a tax of 1000 divides evenly and must
// give 1 month, not 2. Single-phase buildings are complete when placed, so no days need to pass.
TEST_F(Info, PaybackOfBuildingsThatNeverRepayOrCostNothing) {
    struct Case {
        CatalogueEntry entry;
        const char* group;
        const char* text;
    } cases[] = {
        {{.cost = 2500, .tax = -50, .phases = 1}, "Park", "Never Pays Back"},
        {{.cost = 2500, .tax = 0, .phases = 1}, "Park", "Never Pays Back"},
        {{.cost = 0, .tax = 0, .phases = 1}, "Park", "Price Paid Back"},
        {{.cost = 1000, .tax = 1000, .phases = 1}, "Office", "Pays Back In: 1 Month"},
    };
    std::int32_t x = 0;
    for (const Case& c : cases) {
        UseEntry(c.entry, c.group);
        Construct(x, 0);
        const rules::CellInfo info = Describe(state_, x, 0, state_.CurrentDate);
        EXPECT_TRUE(info.Payback.Visible) << c.text;
        EXPECT_EQ(info.Payback.Text, c.text);
        x += 64;
    }
    Road(64, 32);
    EXPECT_FALSE(Describe(state_, 64, 32, state_.CurrentDate).Payback.Visible);
    EXPECT_FALSE(Describe(state_, 0, 320, state_.CurrentDate).Payback.Visible);  // grass
}

// A road has a clearing price of its own, which is shown instead of the blast price of 75. Its
// third line stays visible with a tax of zero, unlike that of grass, where the line is hidden.
TEST_F(Info, RoadShowsItsClearingCostAndNoTax) {
    UseObjects("[Road]\nTexCount=1\nTexture1=ROAD_1\nCost=10\nClearCost=1250\n");
    Road(64, 32);
    const rules::CellInfo info = Describe(state_, 64, 32, state_.CurrentDate);
    EXPECT_EQ(info.Name.Text, "Road");
    EXPECT_EQ(info.Name.Color, (world::RgbColor{192, 192, 192}));
    EXPECT_EQ(info.CostToClear.Text, "Cost To Clear: Rs. 1,250");
    EXPECT_EQ(info.Days.Text, "Monthly Tax Income: Rs. 0");
    EXPECT_TRUE(info.Days.Visible);
}

TEST_F(Info, DaysLeftCountDownThenTax) {
    UseEntry(CatalogueEntry{.tax = 1500});
    Construct(64, 32);
    const world::Date placed = state_.CurrentDate;
    rules::CellInfo info = Describe(state_, 64, 32, placed);
    EXPECT_EQ(info.Name.Text, "Cottage");
    EXPECT_EQ(info.Name.Color, rules::kHouseColor);
    EXPECT_EQ(info.CostToClear.Text, "Cost To Clear: Rs. 500");
    // The first phase already stands at placement, so only two of the three phases are waited for:
    // 2 x 5 = 10 days. After four days 6 are left, and after nine days 1.
    EXPECT_EQ(info.Days.Text, "Days Left: 10");
    EXPECT_EQ(info.Days.Color, kWhite);
    for (int day = 0; day < 4; ++day) {
        NextDay();
    }
    EXPECT_EQ(Describe(state_, 64, 32, state_.CurrentDate).Days.Text, "Days Left: 6");
    // The count goes on from the four days already played, so nine have passed when the loop ends.
    // The tenth completes the building and turns the line from days into tax.
    for (int day = 4; day < 9; ++day) {
        NextDay();
    }
    EXPECT_EQ(Describe(state_, 64, 32, state_.CurrentDate).Days.Text, "Days Left: 1");
    NextDay();
    info = Describe(state_, 64, 32, state_.CurrentDate);
    EXPECT_EQ(info.Days.Text, "Monthly Tax Income: Rs. 1,500");
    EXPECT_TRUE(info.Days.Visible);
}

TEST_F(Info, NameColourFollowsTheType) {
    struct Case {
        const char* group;
        world::RgbColor color;
    } cases[] = {{"House", rules::kHouseColor},
                 {"Office", rules::kOfficeColor},
                 {"Park", rules::kParkColor}};
    // The buildings stand one tile width of 64 apart, so none of them is refused as occupied.
    std::int32_t x = 0;
    for (const Case& c : cases) {
        UseEntry(CatalogueEntry{.phases = 1}, c.group);
        Construct(x, 0);
        EXPECT_EQ(Describe(state_, x, 0, state_.CurrentDate).Name.Color, c.color) << c.group;
        x += 64;
    }
}

// The order matters: the grass tile hides the third line first, and the road described next must
// not inherit that.
TEST_F(Info, ThirdLineReturnsAfterAnEmptyOne) {
    Road(64, 32);
    EXPECT_FALSE(Describe(state_, 0, 0, state_.CurrentDate).Days.Visible);
    EXPECT_TRUE(Describe(state_, 64, 32, state_.CurrentDate).Days.Visible);
}

}  // namespace
}  // namespace rules_test
