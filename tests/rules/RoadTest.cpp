// SPDX-License-Identifier: GPL-3.0-or-later
// Laying road pieces.
#include <gtest/gtest.h>

#include "RulesFixture.h"

namespace rules_test {
namespace {

using Roads = RulesFixture;

// With the counter at 41 the piece takes r42 and its label t43. A road is complete when laid, at
// phase 1 of 1, so it gets no entry in Animations, and the prices of 250 and 50 come from the
// [Road] section of the fixture's objects file.
TEST_F(Roads, PieceTakesThePaletteShapeAndPrices) {
    state_.SelectedRoad = "ROAD_2";
    state_.PropCount.Value = 41;
    Road(128, 64);
    const auto r = BuildingAt(128, 64);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Key, "r42");
    EXPECT_EQ(r->Name, "Road");
    EXPECT_EQ(r->BuildingType, "_Road");
    EXPECT_EQ(r->Textures, std::vector<std::string>{"ROAD_2"});
    EXPECT_EQ(r->Cost, 250);
    EXPECT_EQ(r->CostToClear, 50);
    EXPECT_EQ(r->TaxPayment, 0);
    EXPECT_EQ(r->CurPhase, 1.0f);
    EXPECT_EQ(r->MaxPhases, 1);
    EXPECT_EQ(r->PhaseDays, 1);
    EXPECT_EQ(r->LastTaxPaid, world::Date());
    EXPECT_FALSE(state_.Animations.Contains(r->Key));
    EXPECT_EQ(state_.Balance, 200000 - 250);
    EXPECT_EQ(host_.sounds, std::vector<std::string>{"BUILD"});
    EXPECT_EQ(state_.Transactions.begin()->Value->Key, "t43");
}

TEST_F(Roads, RefusalsInTheirOrder) {
    // Occupies the tile that the second and third cases click again.
    Road(64, 32);
    struct Case {
        const char* what;
        std::int32_t x, y;
        std::int32_t balance;
        std::vector<std::string> messages;
        std::vector<std::string> sounds;
    } cases[] = {
        {"outside", 0, 608, 200000, {}, {"ERROR"}},
        {"poor and occupied",
         64,
         32,
         249,
         {"There is not enough money in the\r\nbank to build road."},
         {}},
        {"occupied",
         64,
         32,
         200000,
         {"Can't construct here... this place\r\nis already occupied"},
         {"ERROR"}},
    };
    // The case with 249 breaks two rules at once, being one rupee short of 250 on an occupied
    // tile. Only the money message appears, which proves that funds are checked before occupancy.
    // Balance and object count must come out of each refusal unchanged.
    for (const Case& c : cases) {
        host_.ClearRecords();
        state_.Balance = c.balance;
        const std::size_t objects = state_.Buildings.Count();
        Road(c.x, c.y);
        EXPECT_EQ(host_.messages, c.messages) << c.what;
        EXPECT_EQ(host_.sounds, c.sounds) << c.what;
        EXPECT_EQ(state_.Balance, c.balance) << c.what;
        EXPECT_EQ(state_.Buildings.Count(), objects) << c.what;
    }
}

// This section has no Cost key, so the price is read as 0 and an empty treasury can pay it. A
// booking of 0 counts as income, in both the label's text and its colour.
TEST_F(Roads, MissingCostMakesPiecesFree) {
    UseObjects("[Road]\nTexCount=1\nTexture1=ROAD_1\n");
    state_.Balance = 0;
    Road(64, 32);
    ASSERT_NE(BuildingAt(64, 32), nullptr);
    EXPECT_EQ(state_.Balance, 0);
    EXPECT_EQ(state_.Transactions.begin()->Value->Amount, "Income:Rs.0");
    EXPECT_EQ(state_.Transactions.begin()->Value->Color, world::kIncomeColor);
}

TEST_F(Roads, ReplacesARunningExplosion) {
    Blast(64, 32);
    // A tile's Data holds the key of the object standing on it. It is copied here because the tile
    // refers to the road after the next action.
    const std::string explosion = state_.Tiles.Item("64,32")->Data;
    host_.ClearRecords();
    Road(64, 32);
    EXPECT_TRUE(host_.messages.empty());
    EXPECT_FALSE(state_.Buildings.Contains(explosion));
    EXPECT_FALSE(state_.Animations.Contains(explosion));
    EXPECT_EQ(BuildingAt(64, 32)->Name, "Road");
    // The road takes over the explosion's cell entry; a second one for the same tile would make
    // this 2.
    EXPECT_EQ(CellListSize(), 1u);
    // The road stays when the explosion's time would have run out.
    Tick(200);
    // 200 ticks are more than the 172 an explosion can last, so an animation left behind would
    // have ended by now and could have taken the road's tile with it.
    EXPECT_EQ(BuildingAt(64, 32)->Name, "Road");
}

// With no shape picked nothing is built or charged, although the tile is free and the money is
// there. The test fixes the number of messages but not their wording.
TEST_F(Roads, EmptyPaletteRefusesTheClick) {
    state_.SelectedRoad.clear();
    Road(64, 32);
    EXPECT_EQ(BuildingAt(64, 32), nullptr);
    EXPECT_EQ(host_.sounds, std::vector<std::string>{"ERROR"});
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(state_.Balance, 200000);
}

}  // namespace
}  // namespace rules_test
