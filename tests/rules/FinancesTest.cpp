// SPDX-License-Identifier: GPL-3.0-or-later
// The town's accounts against the bookings of a played year, the forecast against what the next
// 30 days book, the warnings' rhythm, and blasting a building with upkeep out of a debt.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "RulesFixture.h"
#include "rules/Forecast.h"
#include "world/Ledger.h"
#include "world/Money.h"

namespace rules_test {
namespace {

using rules::BookingKind;
using world::LedgerKind;

using Finances = RulesFixture;

struct Seen {
    world::Date day;
    rules::Booking booking;
};

// A house, an office, a park that earns and a park that costs upkeep, each complete at once or
// going up in phases.
const CatalogueEntry kHouse{
    .name = "Cottage", .cost = 1500, .tax = 750, .phaseDays = 2, .phases = 3, .clearCost = 500};
const CatalogueEntry kOffice{
    .name = "Office", .cost = 4000, .tax = 1300, .phaseDays = 3, .phases = 2, .clearCost = 700};
const CatalogueEntry kPond{.name = "Pond", .cost = 800, .tax = 60, .phases = 1, .clearCost = 80};
const CatalogueEntry kPlayground{
    .name = "Playground", .cost = 500, .tax = -50, .phases = 1, .clearCost = 50};

TEST(LedgerMonths, OpeningKeepsOneEntryPerMonthAndOnlyTheLastOnes) {
    world::Ledger ledger;
    ledger.OpenMonth(world::Date(2005, 1, 1), 100);
    ledger.OpenMonth(world::Date(2005, 1, 31), 200);  // the same month: nothing new
    ledger.Record(world::Date(2005, 4, 2), LedgerKind::Roads, -250, 50);
    ASSERT_EQ(ledger.Months.size(), 4u);
    EXPECT_EQ(ledger.Months[0].Text(), "2005-01");
    EXPECT_EQ(ledger.Months[0].BalanceEnd, 100);
    // The months without bookings in between carry the balance the booking found.
    EXPECT_EQ(ledger.Months[2].Text(), "2005-03");
    EXPECT_EQ(ledger.Months[2].BalanceEnd, 50);
    EXPECT_EQ(ledger.Months[3].Sum(LedgerKind::Roads), -250);
    EXPECT_EQ(ledger.Months[3].Net(), -250);

    ledger.OpenMonth(world::Date(2012, 12, 1), 7);  // years on: only the kept months remain
    ASSERT_EQ(ledger.Months.size(), world::Ledger::kMonthsKept);
    EXPECT_EQ(ledger.Months.front().Text(), "2011-01");
    EXPECT_EQ(ledger.Months.back().Text(), "2012-12");
    for (const world::LedgerMonth& m : ledger.Months) {
        EXPECT_EQ(m.Net(), 0);
        EXPECT_EQ(m.BalanceEnd, 7);
    }
}

TEST_F(Finances, APlayedYearIsAccountedMonthByMonthAsItWasBooked) {
    std::vector<Seen> seen;
    rules_->onBooking = [&](const rules::Booking& b) { seen.push_back({state_.CurrentDate, b}); };
    std::map<int, std::int64_t> monthEnd;  // the balance after the month's last day
    // What each tile's tax must be booked as.
    std::map<std::pair<int, int>, BookingKind> taxKind;
    const auto build = [&](const CatalogueEntry& e, const char* group, int x, int y,
                           BookingKind kind) {
        UseEntry(e, group);
        Construct(x, y);
        ASSERT_TRUE(last_.Accepted);
        taxKind[{x, y}] = kind;
    };
    for (int day = 1; day <= 365; ++day) {
        NextDay();
        switch (day) {
            case 3:
                build(kHouse, "House", 64, 32, BookingKind::TaxHouses);
                build(kHouse, "House", 192, 32, BookingKind::TaxHouses);
                Road(128, 64);
                Road(160, 80);
                break;
            case 40:
                build(kOffice, "Office", 256, 128, BookingKind::TaxOffices);
                build(kPond, "Park", 320, 160, BookingKind::TaxParks);
                break;
            case 75:
                build(kPlayground, "Park", 384, 64, BookingKind::Upkeep);
                break;
            case 130:
                Blast(160, 80);  // a road
                Blast(192, 32);  // a house
                break;
            case 200:
                Blast(448, 160);  // grass
                build(kHouse, "House", 448, 224, BookingKind::TaxHouses);
                break;
            default:
                break;
        }
        monthEnd[world::MonthIndex(state_.CurrentDate)] = state_.Balance;
    }

    // The kinds the year booked, each tax by the group of the building that paid it.
    std::map<int, world::LedgerMonth> expected;
    std::set<BookingKind> kinds;
    for (const Seen& s : seen) {
        world::LedgerMonth& m = expected[world::MonthIndex(s.day)];
        m.Sum(rules::LedgerKindOf(s.booking.Kind)) += s.booking.Amount;
        kinds.insert(s.booking.Kind);
        const bool tax = s.booking.Kind != BookingKind::Construction &&
                         s.booking.Kind != BookingKind::Road &&
                         s.booking.Kind != BookingKind::Blasting;
        if (tax) {
            const auto it = taxKind.find({s.booking.At.X, s.booking.At.Y});
            ASSERT_NE(it, taxKind.end());
            EXPECT_EQ(s.booking.Kind, it->second);
        }
    }
    EXPECT_EQ(kinds.size(), world::kLedgerKindCount) << "the year books every kind";

    const std::vector<world::LedgerMonth>& months = state_.Accounts.Months;
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months.front().Text(), "2005-01");
    EXPECT_EQ(months.back().Text(), "2005-12");
    for (const world::LedgerMonth& m : months) {
        SCOPED_TRACE(m.Text());
        EXPECT_EQ(m.Sums, expected[m.Index()].Sums);
        EXPECT_EQ(m.BalanceEnd, monthEnd[m.Index()]);
    }
    // Every month follows from the one before it.
    for (std::size_t i = 1; i < months.size(); ++i) {
        EXPECT_EQ(months[i - 1].BalanceEnd + months[i].Net(), months[i].BalanceEnd);
    }
}

TEST_F(Finances, TheForecastIsWhatTheNext30DaysBook) {
    UseEntry(kHouse, "House");
    Construct(64, 32);
    for (int day = 0; day < 8; ++day) {
        NextDay();
    }
    UseEntry(kPlayground, "Park");
    Construct(128, 64);
    for (int day = 0; day < 13; ++day) {
        NextDay();
    }
    UseEntry(kPond, "Park");
    Construct(192, 32);
    UseEntry(kOffice, "Office");
    Construct(256, 128);
    NextDay();

    const rules::Forecast forecast = rules::ForecastFinances(state_);
    const auto office = BuildingAt(256, 128);
    ASSERT_NE(office, nullptr);
    ASSERT_LT(office->CurPhase, office->MaxPhases);
    EXPECT_EQ(forecast.TaxWhenComplete, kOffice.tax);
    ASSERT_EQ(forecast.Completions.size(), 1u);
    EXPECT_EQ(forecast.Completions[0].Name, kOffice.name);
    EXPECT_EQ(forecast.Completions[0].Tax, kOffice.tax);
    EXPECT_FALSE(forecast.MonthsLeft);

    std::int64_t tax = 0, upkeep = 0;
    std::optional<world::Date> officeComplete;
    rules_->onBooking = [&](const rules::Booking& b) {
        (b.Kind == BookingKind::Upkeep ? upkeep : tax) += b.Amount;
    };
    for (int day = 0; day < 30; ++day) {
        NextDay();
        if (!officeComplete && office->CurPhase == office->MaxPhases) {
            officeComplete = state_.CurrentDate;
        }
    }
    EXPECT_NE(forecast.Tax30Days, 0);
    EXPECT_NE(forecast.Upkeep30Days, 0);
    EXPECT_EQ(tax, forecast.Tax30Days);
    EXPECT_EQ(upkeep, forecast.Upkeep30Days);
    EXPECT_EQ(officeComplete, forecast.Completions[0].Day);
}

TEST_F(Finances, MonthsLeftAreTheWholeMonthsTheBalanceCoversAtALoss) {
    UseEntry(kPlayground, "Park");
    Construct(64, 32);
    const std::int64_t loss = -kPlayground.tax;
    struct Case {
        std::int32_t balance;
        std::optional<std::int64_t> monthsLeft;
    } cases[] = {
        {static_cast<std::int32_t>(3 * loss), 3},
        {static_cast<std::int32_t>(3 * loss - 1), 2},
        {0, 0},
        {-1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        state_.Balance = c.balance;
        const rules::Forecast f = rules::ForecastFinances(state_);
        EXPECT_EQ(f.Net(), -loss);
        EXPECT_EQ(f.MonthsLeft, c.monthsLeft);
    }
    state_.Balance = 200000;
    UseEntry(kPond, "Park");
    Construct(128, 64);  // its tax outweighs the upkeep: no loss
    ASSERT_TRUE(last_.Accepted);
    EXPECT_FALSE(rules::ForecastFinances(state_).MonthsLeft);
}

TEST_F(Finances, WarningsComeOncePerMonthAndOnceUntilTheForecastRecovers) {
    UseEntry(kPlayground, "Park");
    Construct(64, 32);
    const std::int64_t loss = -kPlayground.tax;
    const std::string lossNews = "Your town loses " + world::RupeeText(loss) + " a month";
    // Enough for more than three months at that rate: only the ticker speaks.
    state_.Balance = static_cast<std::int32_t>(10 * loss);
    host_.ClearRecords();
    host_.news.clear();
    for (int day = 0; day < 59; ++day) {  // January 1 to February 28
        NextDay();
    }
    EXPECT_EQ(host_.news, (std::vector<std::string>{lossNews, lossNews}));
    EXPECT_TRUE(host_.messages.empty());

    // Short of three months' loss: the message window speaks once.
    state_.Balance = static_cast<std::int32_t>(2 * loss);
    for (int day = 0; day < 40; ++day) {
        NextDay();
    }
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_NE(host_.messages[0].find("below zero"), std::string::npos);
    EXPECT_EQ(host_.news.size(), 4u);  // March and April

    // A complete house turns the forecast: the ticker is cleared and nothing more is said.
    state_.Balance = 100000;
    UseEntry(CatalogueEntry{.name = "Villa", .cost = 1000, .tax = 5 * loss, .phases = 1});
    Construct(128, 64);
    NextDay();
    EXPECT_EQ(host_.news.back(), "");
    EXPECT_EQ(host_.messages.size(), 1u);

    // Blasted, the loss and the low balance return: both are told again, once.
    Blast(128, 64);
    state_.Balance = static_cast<std::int32_t>(loss);
    host_.messages.clear();
    host_.news.clear();
    for (int day = 0; day < 10; ++day) {
        NextDay();
    }
    EXPECT_EQ(host_.news, std::vector<std::string>{lossNews});
    EXPECT_EQ(host_.messages.size(), 1u);
}

// A town whose upkeep has taken the balance below zero can always blast the building with the
// upkeep; every other blast still needs the money.
TEST_F(Finances, OnlyABuildingWithUpkeepIsBlastedWithoutTheMoney) {
    struct Case {
        const char* label;
        CatalogueEntry entry;
        const char* group;
        std::int32_t balance;
        bool accepted;
    } cases[] = {
        {"upkeep park, balance below zero", kPlayground, "Park", -900, true},
        {"upkeep park, balance short of the price", kPlayground, "Park",
         static_cast<std::int32_t>(kPlayground.clearCost - 1), true},
        {"earning park, balance below zero", kPond, "Park", -900, false},
        {"house, balance below zero", kHouse, "House", -900, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FreshWorld(200000);
        UseEntry(c.entry, c.group);
        Construct(64, 32);
        state_.Balance = c.balance;
        host_.ClearRecords();
        Blast(64, 32);
        EXPECT_EQ(last_.Accepted, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(state_.Balance, c.balance - c.entry.clearCost);
            EXPECT_EQ(last_.Bookings, (std::vector<rules::Booking>{
                                          {BookingKind::Blasting, -c.entry.clearCost, {64, 32}}}));
            EXPECT_EQ(host_.sounds, std::vector<std::string>{"BLAST"});
            bool labelled = false;
            for (const auto& label : state_.Transactions) {
                labelled |= label.Value->Amount == world::LabelText(-c.entry.clearCost);
            }
            EXPECT_TRUE(labelled) << "the label shows the cost as usual";
            EXPECT_EQ(state_.Accounts.Months.back().Sum(LedgerKind::Blasting), -c.entry.clearCost);
        } else {
            EXPECT_EQ(host_.messages,
                      std::vector<std::string>{rules::NotEnoughMoneyMessage("clear this area")});
            EXPECT_EQ(state_.Balance, c.balance);
            EXPECT_EQ(BuildingAt(64, 32)->Name, c.entry.name);
        }
    }
}

}  // namespace
}  // namespace rules_test
