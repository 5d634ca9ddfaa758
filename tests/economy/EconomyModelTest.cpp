// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue model: its tax bookings against the game's own daily cycle, the money at a
// horizon, the payback and the best pick's rules.
#include <gtest/gtest.h>

#include "EconomyModel.h"
#include "rules/RulesFixture.h"

namespace {

using economy::Entry;

Entry Make(std::int64_t price, std::int64_t tax, std::int64_t buildDays) {
    Entry e;
    e.Name = "Test";
    e.Group = "House";
    e.Price = price;
    e.Tax = tax;
    e.BuildDays = buildDays;
    return e;
}

// The model counts the taxes the real daily cycle books: a building placed on day 0, months of
// 30 days, through completion and many tax days.
class ModelAgainstTheGame : public rules_test::RulesFixture,
                            public ::testing::WithParamInterface<rules_test::CatalogueEntry> {};

TEST_P(ModelAgainstTheGame, TaxBookingsMatchTheDailyCycle) {
    const rules_test::CatalogueEntry& e = GetParam();
    UseEntry(e);
    const Entry model = economy::FromCatalogue(*state_.PickedBuilding);
    ASSERT_EQ(model.BuildDays, e.phases < 2 ? 0 : e.phaseDays * (e.phases - 1));
    Construct(64, 32);
    const std::int64_t afterPurchase = state_.Balance;
    for (int month = 1; month <= 8; ++month) {
        for (int day = 0; day < 30; ++day) {
            NextDay();
        }
        EXPECT_EQ(state_.Balance - afterPurchase, e.tax * economy::TaxBookings(model, month))
            << "month " << month;
    }
}

INSTANTIATE_TEST_SUITE_P(
    BuildTimes, ModelAgainstTheGame,
    ::testing::Values(rules_test::CatalogueEntry{.tax = 300, .phaseDays = 1, .phases = 1},
                      rules_test::CatalogueEntry{.tax = 500, .phaseDays = 3, .phases = 3},
                      rules_test::CatalogueEntry{.tax = 700, .phaseDays = 15, .phases = 3},
                      rules_test::CatalogueEntry{.tax = 900, .phaseDays = 35, .phases = 3},
                      rules_test::CatalogueEntry{.tax = 1100, .phaseDays = 20, .phases = 5}));

TEST(EconomyModel, MoneyAtTheHorizonKeepsWhatTheBudgetDoesNotBuy) {
    const Entry cottage = Make(5000, 500, 6);
    EXPECT_EQ(economy::MoneyAtHorizon(cottage, 12000, 1), 2000);  // not complete a month yet
    EXPECT_EQ(economy::MoneyAtHorizon(cottage, 12000, 12), 2000 + 2 * 500 * 11);
    EXPECT_EQ(economy::MoneyAtHorizon(cottage, 4999, 60), 4999);          // buys nothing
    EXPECT_EQ(economy::MoneyAtHorizon(Make(0, 100, 0), 5000, 60), 5000);  // never bought
}

TEST(EconomyModel, PaybackIsTheMonthWhoseEndHasRepaidThePrice) {
    struct Case {
        Entry entry;
        std::optional<int> months;
    } cases[] = {
        {Make(5000, 500, 6), 11},   // ten taxes, the first on day 36
        {Make(5000, 500, 0), 10},   // complete at once: the tenth tax on day 300
        {Make(5000, 500, 30), 11},  // the tenth tax on day 330
        {Make(5000, 499, 6), 12},   // eleven taxes
        {Make(1000, 1000, 70), 4},  // the one tax on day 100
        {Make(2500, -50, 0), std::nullopt}, {Make(2500, 0, 0), std::nullopt}, {Make(0, 0, 0), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(economy::PaybackMonths(c.entry), c.months)
            << c.entry.Price << " / " << c.entry.Tax << " / " << c.entry.BuildDays;
        if (c.months && *c.months > 0) {
            // By that month's end the taxes have repaid the price, a month earlier not yet.
            EXPECT_GE(c.entry.Tax * economy::TaxBookings(c.entry, *c.months), c.entry.Price);
            EXPECT_LT(c.entry.Tax * economy::TaxBookings(c.entry, *c.months - 1), c.entry.Price);
        }
    }
}

TEST(EconomyModel, TheBestPickLeavesTheMostAndMoreThanTheBudget) {
    const Entry quick = Make(5000, 500, 6);
    const Entry slow = Make(10000, 1300, 70);
    const std::vector<Entry> both{quick, slow};
    // Before anything has paid back, keeping the money is best: no pick.
    EXPECT_EQ(economy::BestPick(both, 10000, 5), std::nullopt);
    // At 11 months two quick ones have just repaid the budget (10 taxes each: no gain), while
    // the slow one's 8 taxes bring Rs. 10,400.
    EXPECT_EQ(economy::BestPick(both, 10000, 11), std::optional<std::size_t>{1});
    EXPECT_EQ(economy::BestPick(both, 5000, 60),
              std::optional<std::size_t>{0});  // slow unaffordable
    // Two entries leaving the same most: neither is the best pick.
    EXPECT_EQ(economy::BestPick({quick, quick}, 5000, 60), std::nullopt);
    // An upkeep never beats keeping the money.
    EXPECT_EQ(economy::BestPick({Make(2500, -50, 0)}, 5000, 60), std::nullopt);
}

TEST(EconomyModel, AnalysisCoversTheGridAndRecordsEachEntrysCells) {
    const economy::Analysis a = economy::Analyse({Make(5000, 500, 6), Make(10000, 1300, 70)});
    ASSERT_EQ(a.Best.size(), 100u);
    ASSERT_EQ(a.Best.front().size(), 60u);
    EXPECT_EQ(a.Grid.Budget(0), 5000);
    EXPECT_EQ(a.Grid.Budget(99), 500000);
    std::size_t counted = 0;
    for (std::size_t b = 0; b < a.Best.size(); ++b) {
        for (std::size_t m = 0; m < a.Best[b].size(); ++m) {
            const int pick = a.Best[b][m];
            const auto best = economy::BestPick(a.Entries, a.Grid.Budget(static_cast<int>(b)),
                                                a.Grid.FirstMonth + static_cast<int>(m));
            if (pick >= 0) {
                EXPECT_EQ(best, std::optional<std::size_t>(static_cast<std::size_t>(pick)));
            } else {
                EXPECT_EQ(best, std::nullopt);
            }
            counted += pick >= 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(a.Wins[0].size() + a.Wins[1].size(), counted);
    EXPECT_FALSE(a.Wins[0].empty());
    EXPECT_FALSE(a.Wins[1].empty());
}

}  // namespace
