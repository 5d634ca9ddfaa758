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

}  // namespace
