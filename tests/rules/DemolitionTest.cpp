// SPDX-License-Identifier: GPL-3.0-or-later
// Blasting tiles and the explosion's course.
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "rules/Explosion.h"

namespace rules_test {
namespace {

using Demolition = RulesFixture;

// An explosion starts at phase 1 and gains a quarter phase a tick, so 172 advances bring it to
// phase 44, where it is removed.
constexpr int kExplosionTicks = 172;  // (44 - 1) / 0.25

// The checks sit where the picture changes: indices 4 and 13 both hold BLAST_5 and index 14 moves
// on to BLAST_6. The size must agree with the MaxPhases of 44 that a blast gives its explosion.
TEST_F(Demolition, ExplosionHasItsFortyFourFrames) {
    const auto& frames = rules::ExplosionTextures();
    ASSERT_EQ(frames.size(), 44u);
    EXPECT_EQ(frames[0], "BLAST_1");
    EXPECT_EQ(frames[3], "BLAST_4");
    EXPECT_EQ(frames[4], "BLAST_5");
    EXPECT_EQ(frames[13], "BLAST_5");
    EXPECT_EQ(frames[14], "BLAST_6");
    EXPECT_EQ(frames[43], "BLAST_8");
}

TEST_F(Demolition, BlastingAHouseWithExactlyItsClearingCost) {
    UseEntry(CatalogueEntry{.cost = 0, .phases = 1});
    Construct(64, 32);
    // Without this wait the label of the purchase would still be the first entry in Transactions,
    // and the checks on t22 below would read the wrong one.
    Tick(20);  // the purchase label is gone
    state_.Balance = 500;
    host_.ClearRecords();
    // The counter is raised before use, so from 20 the explosion takes e21 and its label t22.
    state_.PropCount.Value = 20;
    Blast(64, 32);
    const auto e = BuildingAt(64, 32);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Key, "e21");
    EXPECT_EQ(e->BuildingType, "_explosion");
    EXPECT_EQ(e->MaxPhases, 44);
    EXPECT_EQ(e->CurPhase, 1.0f);
    EXPECT_EQ(e->Textures, rules::ExplosionTextures());
    EXPECT_EQ(state_.Transactions.begin()->Value->Key, "t22");
    EXPECT_EQ(state_.Transactions.begin()->Value->Amount, "Cost:Rs.500");
    EXPECT_EQ(state_.Balance, 0);
    EXPECT_EQ(host_.sounds, std::vector<std::string>{"BLAST"});
    // The explosion takes the house's place in both the collection and the cell list, so each
    // still counts one.
    EXPECT_EQ(state_.Buildings.Count(), 1u);
    EXPECT_EQ(CellListSize(), 1u);

    // The label goes on tick 20; that removal restarts the pass, so the explosion ahead of it
    // advances twice in that tick and ends one tick early.
    Tick(kExplosionTicks - 2);
    ASSERT_NE(BuildingAt(64, 32), nullptr);
    // 170 ticks have made 171 advances: 1 + 171 * 0.25 = 43.75. One more reaches 44 and removes
    // the explosion.
    EXPECT_EQ(BuildingAt(64, 32)->CurPhase, 43.75f);
    Tick();
    EXPECT_EQ(BuildingAt(64, 32), nullptr);
    EXPECT_EQ(CellListSize(), 0u);
    // CellListSize() gives 0 for a list that is absent as well as for an empty one, so this line
    // tells the two apart.
    EXPECT_TRUE(state_.CellList.has_value());
    EXPECT_TRUE(state_.Buildings.Empty());
}

TEST_F(Demolition, BlastingGrassChargesTheBlastPrice) {
    Blast(96, 48);
    EXPECT_EQ(state_.Balance, 200000 - 75);
    EXPECT_EQ(CellListSize(), 1u);
    Tick(kExplosionTicks);
    EXPECT_EQ(BuildingAt(96, 48), nullptr);
    EXPECT_EQ(CellListSize(), 0u);
}

// The second blast is charged like the first, 75 each time, leaving 199,850. A new key and a phase
// back at 1 show that a new object replaced the old one, which must leave Buildings and
// Animations.
TEST_F(Demolition, BlastingAnExplosionRestartsIt) {
    Blast(96, 48);
    const std::string first = BuildingAt(96, 48)->Key;
    Tick(40);
    Blast(96, 48);
    const auto second = BuildingAt(96, 48);
    EXPECT_NE(second->Key, first);
    EXPECT_EQ(second->CurPhase, 1.0f);
    EXPECT_FALSE(state_.Buildings.Contains(first));
    EXPECT_FALSE(state_.Animations.Contains(first));
    EXPECT_EQ(state_.Balance, 200000 - 2 * 75);
    EXPECT_EQ(CellListSize(), 1u);
}

// A house with phases still to go already costs its own clearing price of 500, not the 75 for
// grass. The 60 days outlast its three phases of five days, so a leftover animation or tax payment
// would show up in the final checks.
TEST_F(Demolition, BuildingUnderConstructionNeverCompletes) {
    Construct(64, 32);
    const std::string key = BuildingAt(64, 32)->Key;
    NextDay();
    Blast(64, 32);
    EXPECT_FALSE(state_.Animations.Contains(key));
    EXPECT_FALSE(state_.Buildings.Contains(key));
    EXPECT_EQ(state_.Balance, 200000 - 1500 - 500);
    for (int day = 0; day < 60; ++day) {
        NextDay();
    }
    EXPECT_TRUE(state_.Buildings.Empty());
    EXPECT_EQ(state_.Balance, 200000 - 1500 - 500);
}

TEST_F(Demolition, ZeroClearingCostFallsBackToTheBlastPrice) {
    UseEntry(CatalogueEntry{.cost = 0, .phases = 1, .clearCost = 0});
    Construct(64, 32);
    // One rupee short of the 75 that applies when the stored clearing cost is 0; the retry with
    // exactly 75 passes and leaves 0.
    state_.Balance = 74;
    host_.ClearRecords();
    Blast(64, 32);
    EXPECT_EQ(host_.messages, std::vector<std::string>{
                                  "There is not enough money in the\r\nbank to clear this area."});
    // A refusal for lack of money shows its message without the ERROR sound.
    EXPECT_TRUE(host_.sounds.empty());
    EXPECT_EQ(BuildingAt(64, 32)->Name, "Cottage");
    state_.Balance = 75;
    Blast(64, 32);
    EXPECT_EQ(BuildingAt(64, 32)->BuildingType, "_explosion");
    EXPECT_EQ(state_.Balance, 0);
}

TEST_F(Demolition, OutsideTheTerrainOnlyErrors) {
    Blast(0, 608);
    EXPECT_EQ(host_.sounds, std::vector<std::string>{"ERROR"});
    EXPECT_TRUE(state_.Buildings.Empty());
    EXPECT_EQ(state_.Balance, 200000);
}

// A negative price would pay the player for blasting: it is refused with a reason, and so is
// an object whose stored clearing price is negative.
TEST_F(Demolition, NegativePricesAreRefused) {
    UseObjects("[Blast]\nCost=-75\n");
    state_.Balance = 50;
    Blast(64, 32);
    EXPECT_EQ(BuildingAt(64, 32), nullptr);
    EXPECT_EQ(host_.messages,
              std::vector<std::string>{
                  "This area can't be cleared:\r\nthe blasting price is not valid."});
    EXPECT_EQ(host_.sounds, std::vector<std::string>{"ERROR"});
    // Booking the price of -75 would have raised the balance to 125.
    EXPECT_EQ(state_.Balance, 50);

    UseObjects("[Blast]\nCost=75\n");
    UseEntry(CatalogueEntry{.phases = 1});
    // The 50 left from the first half would not pay for the cottage at 1,500.
    state_.Balance = 200000;
    Construct(64, 32);
    (*state_.Buildings.Find(BuildingAt(64, 32)->Key))->CostToClear = -500;
    state_.Balance = 1000;
    // Drops the message and sound of the first refusal, so that the check below sees only the
    // second.
    host_.ClearRecords();
    Blast(64, 32);
    EXPECT_EQ(BuildingAt(64, 32)->Name, "Cottage");
    EXPECT_EQ(host_.messages,
              std::vector<std::string>{
                  "This area can't be cleared:\r\nits clearing price is not valid."});
    EXPECT_EQ(state_.Balance, 1000);
}

}  // namespace
}  // namespace rules_test
