// SPDX-License-Identifier: GPL-3.0-or-later
// The three actions on the town called with explicit tiles, without any window: what each
// result says, and that a refused action leaves the world as it was.
#include <gtest/gtest.h>

#include <functional>

#include "RulesFixture.h"

namespace rules_test {
namespace {

using rules::ActionResult;
using rules::BookingKind;

// Runs the town's actions on the fixture's world and compares results, bookings and balance with
// fixed expectations. The first test calls the rules directly, and its rows share one world, so
// each starts from the balance and tiles the row before it left. The second goes through the
// fixture's helpers and collects what reaches onBooking, including the monthly bookings that
// follow as days pass.
class Actions : public RulesFixture {
protected:
    // Points into the state and is read only when a row's lambda runs; a building must be picked
    // by then.
    const world::CatalogueEntry* Picked() const { return &*state_.PickedBuilding; }
};

// One action after another on a fresh world with Rs. 2,000: each row's result in full.
TEST_F(Actions, EachResultSaysWhatHappened) {
    // The sum carries the accepted rows exactly: 2000 - 1500 = 500, - 250 = 250, - 50 = 200.
    FreshWorld(2000);
    struct Row {
        const char* what;
        std::function<ActionResult(rules::Rules&)> act;
        bool accepted;
        std::string refusal;
        std::string sound;
        std::vector<rules::Booking> bookings;
        std::int32_t balanceAfter;
    };
    const world::Tile home{64, 32}, street{128, 64}, outside{1248, 16};
    const std::string occupied = rules::kOccupiedMessage;
    // The order of the rows decides which refusal shows. The second construction has 500 for a
    // price of 1500 on a taken tile and expects the money message, so money comes before the tile.
    // The road on the house can be paid with the 250 left, so there the tile is the reason.
    // Without a shape, that same tile gives the shape message instead.
    const Row rows[] = {
        {"construct on grass",
         [&](rules::Rules& r) { return r.Construct(home, Picked()); },
         true,
         "",
         "BUILD",
         {{BookingKind::Construction, -1500, home}},
         500},
        {"construct on the same tile",
         [&](rules::Rules& r) { return r.Construct(home, Picked()); },
         false,
         rules::NotEnoughMoneyMessage("construct this building"),
         "",
         {},
         500},
        {"road next to it",
         [&](rules::Rules& r) { return r.LayRoad(street, "ROAD_1"); },
         true,
         "",
         "BUILD",
         {{BookingKind::Road, -250, street}},
         250},
        {"road on the house",
         [&](rules::Rules& r) { return r.LayRoad(home, "ROAD_1"); },
         false,
         occupied,
         "ERROR",
         {},
         250},
        {"road without a shape",
         [&](rules::Rules& r) { return r.LayRoad(home, ""); },
         false,
         "There is no road to build:\r\nno road shape is chosen.",
         "ERROR",
         {},
         250},
        {"blast the road",
         [&](rules::Rules& r) { return r.Blast(street); },
         true,
         "",
         "BLAST",
         {{BookingKind::Blasting, -50, street}},
         200},
        {"blast the house, short of money",
         [&](rules::Rules& r) { return r.Blast(home); },
         false,
         rules::NotEnoughMoneyMessage("clear this area"),
         "",
         {},
         200},
        {"blast outside the map",
         [&](rules::Rules& r) { return r.Blast(outside); },
         false,
         "",
         "ERROR",
         {},
         200},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Taken before the action, so that a refused one can be shown to have used up no key.
        const std::int32_t keys = state_.PropCount.Value;
        const std::size_t objects = state_.Buildings.Count();
        const ActionResult result = row.act(*rules_);
        ExpectConsistent();
        EXPECT_EQ(result.Accepted, row.accepted);
        EXPECT_EQ(result.Refusal, row.refusal);
        EXPECT_EQ(result.Sound, row.sound);
        EXPECT_EQ(result.Bookings, row.bookings);
        EXPECT_EQ(state_.Balance, row.balanceAfter);
        if (row.accepted) {
            // Stops the test here on a wrong count, since the next line reads the first element.
            ASSERT_EQ(result.ChangedTiles.size(), 1u);
            EXPECT_EQ(result.ChangedTiles[0], result.Bookings[0].At);
        } else {
            EXPECT_TRUE(result.ChangedTiles.empty());
            EXPECT_EQ(state_.PropCount.Value, keys);  // no key, no label, nothing placed
            EXPECT_EQ(state_.Buildings.Count(), objects);
        }
    }
    // The rules showed nothing themselves.
    EXPECT_TRUE(host_.messages.empty());
    EXPECT_TRUE(host_.sounds.empty());
    EXPECT_EQ(host_.renders, 0);
}

// Every booking passes one place with its kind: the actions' costs, and each month's tax and
// upkeep of complete buildings.
TEST_F(Actions, EveryBookingReachesTheObserverWithItsKind) {
    std::vector<rules::Booking> seen;
    // Set before the first construction so that none is missed. It writes to a local vector, so no
    // booking may follow once the test body has ended.
    rules_->onBooking = [&](const rules::Booking& b) { seen.push_back(b); };
    CatalogueEntry park;
    park.name = "Pond";
    // A negative tax is booked as upkeep, so the pond appears below with -20 under
    // BookingKind::Upkeep.
    park.tax = -20;
    park.phases = 1;
    UseEntry(park, "Park");
    Construct(64, 32);
    CatalogueEntry house;
    house.phases = 1;
    UseEntry(house);
    Construct(192, 32);
    Road(128, 64);
    Blast(128, 64);
    for (int day = 0; day < 30; ++day) {
        NextDay();
    }
    // The comparison includes the order. The 30 days bring one monthly booking for each building,
    // pond before house, and none for the road, which was blasted before.
    const std::vector<rules::Booking> expected = {
        {BookingKind::Construction, -1500, {64, 32}}, {BookingKind::Construction, -1500, {192, 32}},
        {BookingKind::Road, -250, {128, 64}},         {BookingKind::Blasting, -50, {128, 64}},
        {BookingKind::Upkeep, -20, {64, 32}},         {BookingKind::TaxHouses, 750, {192, 32}},
    };
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace rules_test
