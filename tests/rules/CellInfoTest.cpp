// SPDX-License-Identifier: GPL-3.0-or-later
// The information window's lines for grass, explosions, roads and buildings.
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "rules/CellInfo.h"

namespace rules_test {
namespace {

using Info = RulesFixture;

constexpr world::RgbColor kWhite{255, 255, 255};

rules::CellInfo Describe(const world::GameState& state, std::int32_t x, std::int32_t y,
                         world::Date today) {
    return rules::DescribeCell(state, x, y, today);
}

TEST_F(Info, InitialTexts) {
    const rules::CellInfo info = rules::InitialCellInfo();
    EXPECT_EQ(info.Name.Text, "Name");
    EXPECT_EQ(info.CostToClear.Text, "Cost To Clear");
    EXPECT_EQ(info.Days.Text, "Days Left: 0");
}

TEST_F(Info, GrassAndBareLand) {
    rules::CellInfo info = Describe(state_, 96, 48, state_.CurrentDate);
    EXPECT_EQ(info.Name.Text, "Grass");
    EXPECT_EQ(info.Name.Color, rules::kGrassColor);
    EXPECT_EQ(info.CostToClear.Text, "Cost To Clear: Rs. 100");
    EXPECT_EQ(info.CostToClear.Color, kWhite);
    EXPECT_FALSE(info.Days.Visible);

    Blast(96, 48);
    info = Describe(state_, 96, 48, state_.CurrentDate);
    EXPECT_EQ(info.Name.Text, "Bare Land");
    EXPECT_EQ(info.Name.Color, (world::RgbColor{248, 181, 41}));
    EXPECT_EQ(info.CostToClear.Text, "Cost To Clear: Rs. 0");
    EXPECT_FALSE(info.Days.Visible);
}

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
    EXPECT_EQ(info.Days.Text, "Days Left: 10");
    EXPECT_EQ(info.Days.Color, kWhite);
    for (int day = 0; day < 4; ++day) {
        NextDay();
    }
    EXPECT_EQ(Describe(state_, 64, 32, state_.CurrentDate).Days.Text, "Days Left: 6");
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
    std::int32_t x = 0;
    for (const Case& c : cases) {
        UseEntry(CatalogueEntry{.phases = 1}, c.group);
        Construct(x, 0);
        EXPECT_EQ(Describe(state_, x, 0, state_.CurrentDate).Name.Color, c.color) << c.group;
        x += 64;
    }
}

TEST_F(Info, ThirdLineReturnsAfterAnEmptyOne) {
    Road(64, 32);
    EXPECT_FALSE(Describe(state_, 0, 0, state_.CurrentDate).Days.Visible);
    EXPECT_TRUE(Describe(state_, 64, 32, state_.CurrentDate).Days.Visible);
}

}  // namespace
}  // namespace rules_test
