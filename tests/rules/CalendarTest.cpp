// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar's clock in the world, and a month of the daily cycle played with no window.
#include <gtest/gtest.h>

#include "RulesFixture.h"

namespace rules_test {
namespace {

using world::Date;

struct Calendar : RulesFixture {
    void SetUp() override {
        RulesFixture::SetUp();
        state_.Clock.Running = true;
    }
    // ms of play in steps of step ms, as a timer would hand them over.
    void Play(std::uint32_t ms, std::uint32_t step = 1000) {
        for (std::uint32_t t = 0; t < ms; t += step) {
            rules_->AdvanceClock(step);
        }
    }
};

TEST_F(Calendar, OneDayPerSecondWithTheDayHandlerOnEach) {
    state_.CurrentDate = Date(2008, 2, 28);
    rules_->AdvanceClock(999);
    EXPECT_EQ(state_.CurrentDate, Date(2008, 2, 28));
    EXPECT_EQ(host_.daysPassed, 0);
    rules_->AdvanceClock(1);
    EXPECT_EQ(state_.CurrentDate, Date(2008, 2, 29));
    EXPECT_EQ(host_.daysPassed, 1);  // the day handler ran
    Play(2000, 250);
    EXPECT_EQ(state_.CurrentDate, Date(2008, 3, 2));
    EXPECT_EQ(host_.daysPassed, 3);
    EXPECT_EQ(state_.Clock.ElapsedMs, 0u);
}

// A later day could not be stored with the map: the calendar stands on the last storable one.
TEST_F(Calendar, StopsOnTheLastStorableDay) {
    state_.CurrentDate = Date(9999, 12, 30);
    Play(3000);
    EXPECT_EQ(state_.CurrentDate, Date::LastStorable());
    EXPECT_EQ(state_.CurrentDate.ToIso(), "9999-12-31");
    EXPECT_EQ(host_.daysPassed, 1);
}

TEST_F(Calendar, AStoppedClockPassesNoDays) {
    state_.Clock.Running = false;
    Play(5000);
    EXPECT_EQ(state_.CurrentDate, Date(2004, 12, 31));
    EXPECT_EQ(state_.Clock.ElapsedMs, 0u);
}

TEST_F(Calendar, ALateTickPassesOneDayAndTheNextStartsAfresh) {
    rules_->AdvanceClock(400);
    rules_->AdvanceClock(5000);
    EXPECT_EQ(state_.CurrentDate, Date(2005, 1, 1));
    EXPECT_EQ(state_.Clock.ElapsedMs, 0u);
    rules_->AdvanceClock(999);
    EXPECT_EQ(state_.CurrentDate, Date(2005, 1, 1));
}

TEST_F(Calendar, APauseHoldsTheDayAndKeepsItsProgress) {
    rules_->AdvanceClock(700);
    rules_->SetPaused(true);
    Play(40000);
    EXPECT_EQ(state_.CurrentDate, Date(2004, 12, 31));
    EXPECT_EQ(state_.Clock.ElapsedMs, 700u);
    rules_->SetPaused(false);
    rules_->AdvanceClock(299);
    EXPECT_EQ(state_.CurrentDate, Date(2004, 12, 31));
    rules_->AdvanceClock(1);
    EXPECT_EQ(state_.CurrentDate, Date(2005, 1, 1));
}

// The rules alone, driven as the main window's timers drive them: a day every 1000 ms and an
// animation tick every 50 ms while the rules want the animation timer. No window exists.
TEST_F(Calendar, AMonthOfTheDailyCyclePlaysWithoutAWindow) {
    UseEntry(CatalogueEntry{.cost = 1500, .tax = 750, .phaseDays = 5, .phases = 3});
    Construct(64, 32);
    const auto house = BuildingAt(64, 32);
    ASSERT_NE(house, nullptr);
    UseEntry(CatalogueEntry{.name = "Shed", .cost = 100, .tax = -40, .phases = 1});
    Construct(1216, 576);  // off the view: its tax is booked silently
    const auto shed = BuildingAt(1216, 576);
    ASSERT_NE(shed, nullptr);
    ASSERT_EQ(state_.Balance, 200000 - 1500 - 100);

    for (int ms = 0; ms < 41 * 1000; ms += 50) {
        rules_->AdvanceClock(50);
        if (host_.animationTimer) {
            rules_->AnimationTick();
        }
        ExpectConsistent();
        const int day = (ms + 50) / 1000;
        if (day == 9) {
            EXPECT_EQ(house->CurPhase, 2.0f);
        }
    }
    EXPECT_EQ(state_.CurrentDate, Date(2005, 2, 10));  // 41 days on
    // The house was complete on day 10 and paid on day 40; the shed paid on day 30.
    EXPECT_EQ(house->CurPhase, 3.0f);
    EXPECT_EQ(house->LastTaxPaid, Date(2005, 2, 9));
    EXPECT_EQ(shed->LastTaxPaid, Date(2005, 1, 30));
    EXPECT_EQ(state_.Balance, 200000 - 1500 - 100 + 750 - 40);
    EXPECT_FALSE(host_.animationTimer);  // the last label has risen and gone
    EXPECT_TRUE(state_.Transactions.Empty());
}

}  // namespace
}  // namespace rules_test
