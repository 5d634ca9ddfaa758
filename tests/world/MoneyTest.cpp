// SPDX-License-Identifier: GPL-3.0-or-later
// Money texts and the saturating balance arithmetic.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "world/Money.h"

namespace {

using world::GroupThousands;
using world::LabelText;
using world::RupeeText;
using world::SaturatingAdd;

// Checks how money amounts become text and how a balance sum stops at the ends of the 32-bit
// range. The limits below serve both as inputs and as the clamped results.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(Money, GroupsThousands) {
    struct Case {
        // 64 bits wide so the table can also hold amounts beyond the 32-bit range.
        std::int64_t amount;
        const char* text;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1,000"},
                 {-1500, "-1,500"},
                 {200000, "200,000"},
                 {1234567, "1,234,567"},
                 {kMin, "-2,147,483,648"},
                 {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}};
    for (const Case& c : cases) {
        EXPECT_EQ(GroupThousands(c.amount), c.text) << c.amount;
    }
}

TEST(Money, RupeeAndLabelTexts) {
    EXPECT_EQ(RupeeText(1500), "Rs. 1,500");
    EXPECT_EQ(RupeeText(-1500), "Rs. -1,500");
    EXPECT_EQ(LabelText(-1500), "Cost:Rs.1,500");
    EXPECT_EQ(LabelText(250), "Income:Rs.250");
    // Zero counts as income; a cost shows its amount without the minus sign.
    EXPECT_EQ(LabelText(0), "Income:Rs.0");
    EXPECT_EQ(LabelText(std::int64_t{kMin}), "Cost:Rs.2,147,483,648");
    // Widening before negating matters: 2,147,483,648 is one more than a 32-bit integer can hold.
    EXPECT_EQ(LabelText(-std::int64_t{kMin}), "Income:Rs.2,147,483,648");
}

TEST(Money, BalanceSaturatesInsteadOfWrapping) {
    EXPECT_EQ(SaturatingAdd(1500, -1500), 0);
    EXPECT_EQ(SaturatingAdd(kMax, 1), kMax);
    EXPECT_EQ(SaturatingAdd(kMin, -1), kMin);
    EXPECT_EQ(SaturatingAdd(0, -std::int64_t{kMin}), kMax);
    // The balance and the amount have opposite signs, so the exact sum still fits in 64 bits, yet
    // it lies far outside 32 bits and must clamp.
    EXPECT_EQ(SaturatingAdd(5, std::numeric_limits<std::int64_t>::min()), kMin);
    EXPECT_EQ(SaturatingAdd(-5, std::numeric_limits<std::int64_t>::max()), kMax);
}

}  // namespace
