// SPDX-License-Identifier: GPL-3.0-or-later
// Placing catalogue buildings: tile bounds, money, occupancy, replacing explosions, keys.
#include <gtest/gtest.h>

#include "RulesFixture.h"

namespace rules_test {
namespace {

using Construction = RulesFixture;

// A tile is 64 wide and 32 high. On the right, 1216 + 64 = 1280 is accepted, so the edge itself is
// allowed. At the bottom, 608 + 32 = 640 is refused, and 592 + 32 = 624 is the lowest row taken.
// Negative positions are refused on either axis.
TEST_F(Construction, TileMustLieInsideTheTerrain) {
    struct Case {
        std::int32_t x, y;
        bool placed;
    } cases[] = {
        {1216, 0, true},    // ends exactly at the right edge
        {0, 608, false},    // ends exactly at the bottom edge
        {32, 592, true},    // lowest row that fits
        {1248, 16, false},  // crosses the right edge
        {-32, -16, false},  // cut tile at the top-left
        {32, -16, false},   // cut tile in the top row
        {-32, 16, false},   // cut tile in the left column
    };
    for (const Case& c : cases) {
        host_.ClearRecords();
        // The balance is read again for each case, because the placements that succeed keep
        // drawing on the same account.
        const std::int32_t before = state_.Balance;
        Construct(c.x, c.y);
        const bool placed = BuildingAt(c.x, c.y) != nullptr;
        EXPECT_EQ(placed, c.placed) << c.x << "," << c.y;
        if (c.placed) {
            EXPECT_EQ(host_.sounds, std::vector<std::string>{"BUILD"});
            EXPECT_EQ(state_.Balance, before - 1500);
        } else {
            EXPECT_EQ(host_.sounds, std::vector<std::string>{"ERROR"});
            // A tile outside the terrain is answered with the error sound alone, while an occupied
            // tile also gives a message.
            EXPECT_TRUE(host_.messages.empty());
            EXPECT_EQ(state_.Balance, before);
        }
    }
}

// The check for money lets an equal balance through, so 1500 buys a building of 1500 and leaves 0.
// The whole action draws the map once.
TEST_F(Construction, ExactBalanceBuysTheBuilding) {
    state_.Balance = 1500;
    Construct(64, 32);
    ASSERT_NE(BuildingAt(64, 32), nullptr);
    EXPECT_EQ(state_.Balance, 0);
    EXPECT_EQ(host_.renders, 1);
    EXPECT_EQ(state_.Transactions.begin()->Value->Amount, "Cost:Rs.1,500");
}

TEST_F(Construction, ShortOfMoneyShowsOnlyTheMoneyMessage) {
    Construct(64, 32);
    state_.Balance = 1499;
    host_.ClearRecords();
    // The counter is saved to show that a refusal uses up no key.
    const auto keys = state_.PropCount.Value;
    Construct(64, 32);  // occupied as well, but money is checked first
    EXPECT_EQ(host_.messages,
              std::vector<std::string>{
                  "There is not enough money in the\r\nbank to construct this building."});
    // A lack of money is reported by message only. An error sound here would mean that the check
    // for an occupied tile had run as well.
    EXPECT_TRUE(host_.sounds.empty());
    EXPECT_EQ(state_.Balance, 1499);
    EXPECT_EQ(state_.PropCount.Value, keys);
}

TEST_F(Construction, OccupiedTileIsRefused) {
    Construct(64, 32);
    host_.ClearRecords();
    const std::int32_t before = state_.Balance;
    Construct(64, 32);
    EXPECT_EQ(host_.messages, std::vector<std::string>{
                                  "Can't construct here... this place\r\nis already occupied"});
    EXPECT_EQ(host_.sounds, std::vector<std::string>{"ERROR"});
    EXPECT_EQ(state_.Balance, before);
    // The count shows that the refused attempt has not added a second building under another key
    // for the same tile.
    EXPECT_EQ(state_.Buildings.Count(), 1u);
    // A road piece occupies its tile just the same.
    Road(128, 64);
    host_.ClearRecords();
    Construct(128, 64);
    EXPECT_EQ(host_.sounds, std::vector<std::string>{"ERROR"});
    EXPECT_EQ(BuildingAt(128, 64)->Name, "Road");
}

// Buildings and money labels draw from one counter, which holds the last number given out.
// Starting at 9, the building takes 10 and the label for its price takes 11, and the letter in
// front tells the two kinds apart.
TEST_F(Construction, KeysFollowEachOther) {
    state_.PropCount.Value = 9;
    Construct(64, 32);
    const auto building = BuildingAt(64, 32);
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->Key, "b10");
    EXPECT_EQ(state_.Transactions.begin()->Value->Key, "t11");
    EXPECT_EQ(state_.PropCount.Value, 11);
}

TEST_F(Construction, BuildingTakesTheCatalogueValues) {
    Construct(96, 48);
    const auto b = BuildingAt(96, 48);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Name, "Cottage");
    EXPECT_EQ(b->BuildingType, "House");
    EXPECT_EQ(b->Cost, 1500);
    EXPECT_EQ(b->CostToClear, 500);
    EXPECT_EQ(b->TaxPayment, 750);
    EXPECT_EQ(b->Textures, (std::vector<std::string>{"BLD_1A", "BLD_2A", "BLD_3A"}));
    EXPECT_EQ(b->PhaseDays, 5);
    EXPECT_EQ(b->MaxPhases, 3);
    // Phases are counted from 1, so the building shows its first picture at once and is complete
    // when CurPhase reaches MaxPhases.
    EXPECT_EQ(b->CurPhase, 1.0f);
    EXPECT_EQ(b->AllowSelection, "Yes");
    EXPECT_EQ(b->StartDate, state_.CurrentDate);
    EXPECT_TRUE(state_.Animations.Contains(b->Key));
    EXPECT_TRUE(host_.animationTimer);
    // The cell list puts y before x and pads both to four digits, so the order of the texts is the
    // order of the rows from top to bottom. The keys in Tiles are written the other way round and
    // without padding, as in "64,32".
    EXPECT_EQ(state_.CellList, (world::CellListType{{"0048,0096"}}));
}

// A building never mixes two versions of the catalogue file: the prices and the pictures are
// those of the one read made when the entry was picked, whatever the file says later.
TEST_F(Construction, AllValuesComeFromTheReadAtThePick) {
    // The file is rewritten after the fixture has made its pick, and no new pick follows. A second
    // read during construction would show up as the name Manor, two phases and a price of 9000.
    WriteFile(dir_ / "buildings.ini",
              CatalogueText(CatalogueEntry{.name = "Manor", .cost = 9000, .phases = 2}));
    Construct(96, 48);
    const auto b = BuildingAt(96, 48);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Name, "Cottage");
    EXPECT_EQ(b->Cost, 1500);
    EXPECT_EQ(b->MaxPhases, 3);
    EXPECT_EQ(b->Textures, (std::vector<std::string>{"BLD_1A", "BLD_2A", "BLD_3A"}));
    EXPECT_EQ(state_.Balance, 200000 - 1500);
}

// With no later phase to wait for, the building never enters the animations. The day of placement
// takes the role of the last tax day, so the first tax falls due 30 days later.
TEST_F(Construction, OnePhaseBuildingIsCompleteAtOnce) {
    UseEntry(CatalogueEntry{.phases = 1});
    Construct(64, 32);
    const auto b = BuildingAt(64, 32);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(state_.Animations.Contains(b->Key));
    EXPECT_EQ(b->LastTaxPaid, state_.CurrentDate);
}

// A balance of zero still covers a price of zero. The label is made even though no money moves,
// and zero falls on the income side of the sign test, which gives the green colour.
TEST_F(Construction, FreeBuildingShowsGreenZeroLabel) {
    UseEntry(CatalogueEntry{.cost = 0});
    state_.Balance = 0;
    Construct(64, 32);
    ASSERT_NE(BuildingAt(64, 32), nullptr);
    EXPECT_EQ(state_.Transactions.begin()->Value->Amount, "Income:Rs.0");
    EXPECT_EQ(state_.Transactions.begin()->Value->Color, world::kIncomeColor);
}

TEST_F(Construction, ReplacesARunningExplosion) {
    Blast(64, 32);
    // The key is copied before the building goes up, because the tile's Data then names the new
    // building. The letter e marks the key of an explosion.
    const std::string explosion = state_.Tiles.Item("64,32")->Data;
    ASSERT_EQ(explosion[0], 'e');
    Tick(3);
    host_.ClearRecords();
    // The blast has been paid by now, so the difference measured below is the price of the
    // building alone.
    const std::int32_t before = state_.Balance;
    Construct(64, 32);
    EXPECT_TRUE(host_.messages.empty());
    EXPECT_EQ(host_.sounds, std::vector<std::string>{"BUILD"});
    EXPECT_FALSE(state_.Buildings.Contains(explosion));
    EXPECT_FALSE(state_.Animations.Contains(explosion));
    // The tile must appear once in the list. If the explosion's cell were left behind, the same
    // place would be listed for two objects.
    EXPECT_EQ(state_.CellList, (world::CellListType{{"0032,0064"}}));
    EXPECT_EQ(BuildingAt(64, 32)->Name, "Cottage");
    EXPECT_EQ(state_.Balance, before - 1500);
}

}  // namespace
}  // namespace rules_test
