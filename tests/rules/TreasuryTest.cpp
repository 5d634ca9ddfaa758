// SPDX-License-Identifier: GPL-3.0-or-later
// The funds check and bookings with money labels.
#include <gtest/gtest.h>

#include "RulesFixture.h"

namespace rules_test {
namespace {

using Treasury = RulesFixture;

// The rule is amount <= balance, with equality allowed. A balance of -1 therefore can't afford
// even 0, while a balance of 0 covers 0 and -5.
TEST_F(Treasury, CanAffordComparesWithTheBalance) {
    struct Case {
        std::int32_t balance;
        std::int64_t amount;
        bool affordable;
    } cases[] = {
        {1500, 1500, true}, {1500, 1501, false}, {-1, 0, false}, {0, 0, true}, {0, -5, true}};
    for (const Case& c : cases) {
        state_.Balance = c.balance;
        EXPECT_EQ(rules_->CanAfford(c.amount), c.affordable) << c.balance << " " << c.amount;
    }
}

// Book() itself makes no funds check: 1000 - 1500 + 0 + 250 ends at -250. From a counter of 9 the
// labels take t10 to t12, in booking order. The sign picks the wording and colour, with 0 on the
// income side, and the text shows the amount without its sign.
TEST_F(Treasury, LabelsTakeKeysColoursAndTexts) {
    state_.PropCount.Value = 9;
    state_.Balance = 1000;
    rules_->Book({rules::BookingKind::TaxHouses, -1500, {64, 32}}, true);
    rules_->Book({rules::BookingKind::TaxHouses, 0, {128, 64}}, true);
    rules_->Book({rules::BookingKind::TaxHouses, 250, {0, 0}}, true);
    ExpectConsistent();
    EXPECT_EQ(state_.Balance, -250);
    EXPECT_TRUE(host_.animationTimer);
    struct Expected {
        const char* key;
        const char* amount;
        world::RgbColor color;
        float x, y;
    } expected[] = {{"t10", "Cost:Rs.1,500", world::kCostColor, 64, 32},
                    {"t11", "Income:Rs.0", world::kIncomeColor, 128, 64},
                    {"t12", "Income:Rs.250", world::kIncomeColor, 0, 0}};
    ASSERT_EQ(state_.Transactions.Count(), 3u);
    // Both collections keep the order of booking, so the two iterators move in step and each label
    // is compared with its own animation entry.
    auto it = state_.Transactions.begin();
    auto anim = state_.Animations.begin();
    for (const Expected& e : expected) {
        const world::MoneyLabel& t = *it->Value;
        EXPECT_EQ(t.Key, e.key);
        EXPECT_EQ(t.Amount, e.amount);
        EXPECT_EQ(t.Color, e.color);
        // A label starts at phase 0, unlike buildings and explosions, which start at 1.
        EXPECT_EQ(t.CurPhase, 0);
        EXPECT_EQ(t.X, e.x);
        EXPECT_EQ(t.Y, e.y);
        EXPECT_EQ(world::AnimationKey(anim->Value), e.key);
        ++it;
        ++anim;
    }
}

// Without a label the booking changes the balance alone. The key counter must stay at 57, or
// silent bookings would shift the keys of later objects.
TEST_F(Treasury, SilentBookingUsesNoKey) {
    state_.PropCount.Value = 57;
    rules_->Book({rules::BookingKind::TaxHouses, 750, {64, 32}}, false);
    EXPECT_EQ(state_.Balance, 200750);
    EXPECT_EQ(state_.PropCount.Value, 57);
    EXPECT_EQ(state_.Transactions.Count(), 0u);
    EXPECT_EQ(state_.Animations.Count(), 0u);
    EXPECT_FALSE(host_.animationTimer);
}

// The sums would be 2147484000 and -2147484000, just outside the 32-bit range, so each stops at
// the nearer limit.
TEST_F(Treasury, BalanceStopsAtTheLimitsInsteadOfWrapping) {
    state_.Balance = 2147483000;
    rules_->Book({rules::BookingKind::TaxHouses, 1000, {0, 0}}, false);
    EXPECT_EQ(state_.Balance, 2147483647);
    state_.Balance = -2147483000;
    rules_->Book({rules::BookingKind::TaxHouses, -1000, {0, 0}}, false);
    // The lowest value is written as a subtraction because 2147483648 does not fit an int, and the
    // minus sign is applied only after the literal is read.
    EXPECT_EQ(state_.Balance, -2147483647 - 1);
}

}  // namespace
}  // namespace rules_test
