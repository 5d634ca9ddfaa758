// SPDX-License-Identifier: GPL-3.0-or-later
// The day handler (statistics, taxes) and the animation tick (phases, explosions, labels).
#include <gtest/gtest.h>

#include "RulesFixture.h"

namespace rules_test {
namespace {

using DailyCycle = RulesFixture;

// The date of the last tax is first set when the building is complete, on day 10. The 30 days are
// counted from there and not from placement, so the taxes come on days 40 and 70.
TEST_F(DailyCycle, ThreePhaseBuildingTimelineToItsSecondTax) {
    const world::Date placed = state_.CurrentDate;
    Construct(64, 32);
    // Twenty ticks let the label of the building's price rise and go before the days are counted.
    Tick(20);
    const auto b = BuildingAt(64, 32);
    ASSERT_NE(b, nullptr);
    std::int32_t balance = 200000 - 1500;
    EXPECT_EQ(state_.Balance, balance);

    for (int day = 1; day <= 70; ++day) {
        host_.ClearRecords();
        NextDay();
        SCOPED_TRACE(day);
        const float phase = day < 5 ? 1.0f : day < 10 ? 2.0f : 3.0f;
        EXPECT_EQ(b->CurPhase, phase);
        // The building leaves the animations on the day it reaches its last phase. From then on
        // only the day handler deals with it.
        EXPECT_EQ(state_.Animations.Contains(b->Key), day < 10);
        if (day >= 10) {
            EXPECT_EQ(b->LastTaxPaid, placed.AddDays(day < 40 ? 10 : day < 70 ? 40 : 70));
        }
        if (day == 40 || day == 70) {
            balance += 750;
            EXPECT_EQ(host_.sounds, std::vector<std::string>{"INCOME"});
            EXPECT_GE(host_.renders, 1);
        } else {
            EXPECT_TRUE(host_.sounds.empty());
        }
        EXPECT_EQ(state_.Balance, balance);
    }
}

TEST_F(DailyCycle, TaxLabelShowsOnTheDayItIsBooked) {
    UseEntry(CatalogueEntry{.phases = 1});
    Construct(64, 32);
    for (int day = 1; day < 30; ++day) {
        NextDay();
    }
    host_.ClearRecords();
    // The date is moved and the handler called by hand, with no animation tick in between, so the
    // label can be checked while it still stands at the tile's own position.
    state_.CurrentDate = state_.CurrentDate.AddDays(1);
    rules_->DateChanged(state_.CurrentDate);
    ASSERT_EQ(state_.Transactions.Count(), 1u);
    const world::MoneyLabel& t = *state_.Transactions.begin()->Value;
    EXPECT_EQ(t.Amount, "Income:Rs.750");
    EXPECT_EQ(t.Color, world::kIncomeColor);
    EXPECT_EQ(t.X, 64.0f);
    EXPECT_EQ(t.Y, 32.0f);
    EXPECT_TRUE(host_.animationTimer);
}

// A tile is visible when part of its 64 x 32 area lies inside the view of 640 x 480. With the view
// at x 60, a tile at 0 still shows 4 pixels, but at x 64 it ends where the view begins and is out.
// Likewise 576 is in and 640 is out. The tax is booked either way; only the label, its key and the
// sound depend on the view.
TEST_F(DailyCycle, TaxVisibilityDecidesLabelSoundAndKey) {
    struct Case {
        std::int32_t x, y, OriginX, OriginY;
        bool visible;
    } cases[] = {
        {0, 0, 0, 0, true},    {0, 0, 64, 0, false},   {0, 0, 60, 0, true},  {576, 0, 0, 0, true},
        {640, 0, 0, 0, false}, {1216, 0, 0, 0, false}, {0, 448, 0, 0, true}, {0, 480, 0, 0, false},
        {0, 0, 0, 32, false},  {32, 16, 0, 32, true},
    };
    UseEntry(CatalogueEntry{.phases = 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.x << "," << c.y << " view " << c.OriginX << "," << c.OriginY);
        FreshWorld(200000);
        Construct(c.x, c.y);
        Tick(20);
        state_.ViewState.OriginX = c.OriginX;
        state_.ViewState.OriginY = c.OriginY;
        // The counter is read after the building and the label of its price have taken their keys,
        // so the only key left to appear is that of the tax label.
        const std::int32_t keys = state_.PropCount.Value;
        host_.ClearRecords();
        for (int day = 0; day < 30; ++day) {
            NextDay();
        }
        EXPECT_EQ(state_.Balance, 200000 - 1500 + 750);
        EXPECT_EQ(state_.PropCount.Value, keys + (c.visible ? 1 : 0));
        EXPECT_EQ(host_.sounds,
                  c.visible ? std::vector<std::string>{"INCOME"} : std::vector<std::string>{});
    }
}

// The sign of the amount chooses the label: zero counts as income, and a negative tax is shown as
// a cost without its minus sign. The sound needs an amount above zero.
TEST_F(DailyCycle, ZeroAndNegativeTaxesPlayNoSound) {
    struct Case {
        std::int64_t tax;
        const char* label;
        world::RgbColor color;
    } cases[] = {{0, "Income:Rs.0", world::kIncomeColor},
                 {-40, "Cost:Rs.40", world::kCostColor},
                 {-1500, "Cost:Rs.1,500", world::kCostColor}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tax);
        UseEntry(CatalogueEntry{.cost = 0, .tax = c.tax, .phases = 1});
        FreshWorld(1000);
        Construct(64, 32);
        Tick(20);
        for (int day = 0; day < 29; ++day) {
            NextDay();
        }
        host_.ClearRecords();
        state_.CurrentDate = state_.CurrentDate.AddDays(1);
        rules_->DateChanged(state_.CurrentDate);
        EXPECT_TRUE(host_.sounds.empty());
        // Taxes are booked without a check for money. With 1000 in the bank, a tax of -1500 takes
        // the balance to -500.
        EXPECT_EQ(state_.Balance, 1000 + c.tax);
        ASSERT_EQ(state_.Transactions.Count(), 1u);
        EXPECT_EQ(state_.Transactions.begin()->Value->Amount, c.label);
        EXPECT_EQ(state_.Transactions.begin()->Value->Color, c.color);
    }
}

TEST_F(DailyCycle, RoadsAndExplosionsPayNoTax) {
    Road(64, 32);
    Blast(128, 64);
    Tick(200);
    // The prices of the road and the blast are booked by now. The 31 days that follow are longer
    // than one tax period, so a tax on either would change this balance.
    const std::int32_t balance = state_.Balance;
    for (int day = 0; day < 31; ++day) {
        NextDay();
    }
    EXPECT_EQ(state_.Balance, balance);
}

TEST_F(DailyCycle, EachDayTellsTheWindowForItsFrameStatistics) {
    // The host is told once for each call. The calls pass their dates in directly and leave
    // CurrentDate where it was.
    rules_->DateChanged(state_.CurrentDate.AddDays(1));
    rules_->DateChanged(state_.CurrentDate.AddDays(2));
    EXPECT_EQ(host_.daysPassed, 2);
}

// A label rises 2 pixels per tick. After 19 ticks it has gone from 200 to 200 - 38 = 162, and the
// twentieth removes it from both the transactions and the animations.
TEST_F(DailyCycle, LabelRisesTwentyTicksAndGoes) {
    rules_->Book({rules::BookingKind::TaxHouses, 5, {64, 200}}, true);
    const auto label = state_.Transactions.begin()->Value;
    Tick();
    EXPECT_EQ(label->Y, 198.0f);
    Tick();
    EXPECT_EQ(label->Y, 196.0f);
    Tick(17);
    EXPECT_EQ(label->Y, 162.0f);
    EXPECT_EQ(label->CurPhase, 19);
    Tick();
    EXPECT_TRUE(state_.Transactions.Empty());
    EXPECT_TRUE(state_.Animations.Empty());
}

// Removing a label makes the tick start over from the first one. With phases 19 and 5, the first
// goes before the second is reached, so the second is advanced once, to 6. With 5 and 19, the
// first has already moved to 6 when the second goes, and the new pass moves it again, to 7.
TEST_F(DailyCycle, RemovalRestartsThePass) {
    struct Case {
        std::int16_t a, b;    // phases before the tick
        std::int16_t aAfter;  // -1: removed
        std::int16_t bAfter;
    } cases[] = {{19, 5, -1, 6}, {5, 19, 7, -1}};
    for (const Case& c : cases) {
        // An empty state in each round ensures that the first two transactions are the two labels
        // booked here, in that order.
        state_ = world::GameState{};
        rules_->Book({rules::BookingKind::TaxHouses, 1, {0, 0}}, true);
        rules_->Book({rules::BookingKind::TaxHouses, 1, {64, 32}}, true);
        auto it = state_.Transactions.begin();
        const auto a = it->Value;
        const auto b = (++it)->Value;
        a->CurPhase = c.a;
        b->CurPhase = c.b;
        Tick();
        EXPECT_EQ(state_.Transactions.Contains(a->Key), c.aAfter >= 0);
        EXPECT_EQ(state_.Transactions.Contains(b->Key), c.bAfter >= 0);
        if (c.aAfter >= 0) {
            EXPECT_EQ(a->CurPhase, c.aAfter);
        }
        if (c.bAfter >= 0) {
            EXPECT_EQ(b->CurPhase, c.bAfter);
        }
    }
}

// A tick that finds nothing to animate turns the timer off and draws nothing. Whatever adds an
// animation later must ask for the timer again, as Construct does.
TEST_F(DailyCycle, TimerSwitchesItselfOffAndBackOn) {
    host_.animationTimer = true;
    Tick();
    EXPECT_FALSE(host_.animationTimer);
    EXPECT_EQ(host_.renders, 0);
    Construct(64, 32);
    EXPECT_TRUE(host_.animationTimer);
}

TEST_F(DailyCycle, AtMostOneRenderPerTickAndNoneWhileScrolling) {
    for (int i = 0; i < 3; ++i) {
        rules_->Book({rules::BookingKind::TaxHouses, 1, {64 * i, 32}}, true);
    }
    host_.ClearRecords();
    Tick();
    EXPECT_EQ(host_.renders, 1);
    // The labels keep rising while the map is scrolled, and only the drawing is left out. That
    // tick therefore counts towards their twenty.
    host_.scrolling = true;
    Tick();
    EXPECT_EQ(host_.renders, 1);
    host_.scrolling = false;
    Tick(18);  // the labels go on the last of these
    // One tick drew, one was skipped for scrolling, and these 18 each draw once, which makes 19.
    // The last of them removes the labels and must draw as well, or they would stay on the screen.
    EXPECT_EQ(host_.renders, 19);
    // A building waiting for its phase day moves nothing, so nothing is redrawn.
    UseEntry(CatalogueEntry{.cost = 0});
    Construct(64, 32);
    // The building's own label has to be gone first, because its movement would cause a redraw.
    Tick(20);
    host_.ClearRecords();
    Tick(5);
    EXPECT_EQ(host_.renders, 0);
}

TEST_F(DailyCycle, ZeroDayPhasesCompleteOnThePlacementDay) {
    UseEntry(CatalogueEntry{.phaseDays = 0, .phases = 4});
    Construct(64, 32);
    const auto b = BuildingAt(64, 32);
    // With phases of zero days every change is due on the day of placement. Going from phase 1 to
    // phase 4 takes three changes, and three ticks must be enough for them.
    Tick(3);
    EXPECT_EQ(b->CurPhase, 4.0f);
    EXPECT_FALSE(state_.Animations.Contains(b->Key));
    EXPECT_EQ(b->LastTaxPaid, state_.CurrentDate);
}

TEST_F(DailyCycle, MissedPhaseDayIsCaughtUp) {
    Construct(64, 32);
    const auto b = BuildingAt(64, 32);
    // Day 7 lies between the changes due on days 5 and 10. The tick must take a due day that has
    // passed as well as one that is today, but it must not go beyond phase 2.
    state_.CurrentDate = state_.CurrentDate.AddDays(7);  // the timer was stopped over day 5
    Tick();
    EXPECT_EQ(b->CurPhase, 2.0f);
    Tick();
    EXPECT_EQ(b->CurPhase, 2.0f);
    // This makes it day 10. The last change is due then because days are counted from the start
    // date; counting from the late change on day 7 would put it on day 12.
    state_.CurrentDate = state_.CurrentDate.AddDays(3);
    Tick();
    EXPECT_EQ(b->CurPhase, 3.0f);
    EXPECT_FALSE(state_.Animations.Contains(b->Key));
}

}  // namespace
}  // namespace rules_test
