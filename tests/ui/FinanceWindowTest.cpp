// SPDX-License-Identifier: GPL-3.0-or-later
// The finance window follows the world: drawn again for a day or a booking, not otherwise.
#include <gtest/gtest.h>

#include <memory>

#include "ui/FinanceWindow.h"
#include "ui/UiFixture.h"
#include "world/GameState.h"

namespace {

struct FinanceWindowTest : ui_test::UiFixture {
    world::GameState state;
    ui::FinanceWindow wnd{window.Root(), loop, state};

    void Open() {
        wnd.ShowWindow();
        loop.AdvanceBy(300);  // the show flash
    }
};

TEST_F(FinanceWindowTest, DrawsAgainOnlyWhenTheWorldChanged) {
    EXPECT_EQ(wnd.Caption(), "Finances");
    EXPECT_FALSE(wnd.Visible());
    state.Balance = 5000;
    state.Accounts.OpenMonth(state.CurrentDate, state.Balance);
    Open();
    const int shown = wnd.Paints();
    EXPECT_GE(shown, 1);

    wnd.Refresh();
    wnd.Refresh();
    EXPECT_EQ(wnd.Paints(), shown) << "nothing changed, nothing drawn";

    state.CurrentDate = state.CurrentDate.AddDays(1);  // a day passes
    wnd.Refresh();
    EXPECT_EQ(wnd.Paints(), shown + 1);

    state.Balance -= 250;  // a booking
    state.Accounts.Record(state.CurrentDate, world::LedgerKind::Roads, -250, state.Balance);
    wnd.Refresh();
    EXPECT_EQ(wnd.Paints(), shown + 2);
    wnd.Refresh();
    EXPECT_EQ(wnd.Paints(), shown + 2);

    // Hidden, the window waits; shown again it catches up once.
    wnd.Hide();
    state.CurrentDate = state.CurrentDate.AddDays(1);
    wnd.Refresh();
    EXPECT_EQ(wnd.Paints(), shown + 2);
    Open();
    EXPECT_EQ(wnd.Paints(), shown + 3);
}

// A town that went below zero and came back, losing money again with a house going up: the
// table's costs in red, the zero line across the graph, the forecast with its months left.
TEST_F(FinanceWindowTest, PictureOfATownLosingMoney) {
    state.CurrentDate = world::Date(2006, 3, 10);
    std::int64_t balance = 3000;
    for (int i = 0; i < 15; ++i) {
        const world::Date day(2005, 1 + i, 15);
        const bool recovering = i >= 10;
        balance += recovering ? 540 : -450;
        state.Accounts.Record(day, world::LedgerKind::Upkeep, -500, balance + 500);
        state.Accounts.Record(
            day, recovering ? world::LedgerKind::TaxHouses : world::LedgerKind::TaxParks,
            recovering ? 1040 : 50, balance);
        if (i == 12) {
            state.Accounts.Record(day, world::LedgerKind::Blasting, -180, balance -= 180);
        }
    }
    state.Balance = static_cast<std::int32_t>(balance);
    auto park = std::make_shared<world::Building>();
    park->Key = "b1";
    park->Name = "Playground";
    park->BuildingType = "Park";
    park->TaxPayment = -500;
    park->MaxPhases = 1;
    park->CurPhase = 1;
    park->LastTaxPaid = world::Date(2006, 3, 1);
    state.Buildings.Add(park->Key, park);
    auto house = std::make_shared<world::Building>();
    house->Key = "b2";
    house->Name = "Cottage";
    house->BuildingType = "House";
    house->TaxPayment = 300;
    house->MaxPhases = 3;
    house->CurPhase = 1;
    house->PhaseDays = 5;
    house->StartDate = world::Date(2006, 3, 8);
    state.Buildings.Add(house->Key, house);

    Open();
    ASSERT_TRUE(wnd.ShownForecast().MonthsLeft);
    EXPECT_EQ(*wnd.ShownForecast().MonthsLeft, balance / 500);
    ExpectGolden(Snapshot(wnd), "finance_window");
}

}  // namespace
