// SPDX-License-Identifier: GPL-3.0-or-later
// The finance window on F2 and on the balance, and the town's warnings in the status bar and
// the message window, in the real main window.
#include "GameFixture.h"
#include "platform/Window.h"
#include "store/StoreTestSupport.h"
#include "world/Money.h"

namespace shell::testing {
namespace {

class FinancesShellTest : public GameFixture {
protected:
    void SetUp() override {
        main_ = StartGame(0);
        ASSERT_NE(main_, nullptr);
    }
    const platform::Panel& Finances() const {
        return *main_->FloatingWindows().Find("WndFinances");
    }
    void Click(int x, int y) {
        main_->Window().DispatchMouseDown(platform::MouseButton::Left, x, y);
        main_->Window().DispatchMouseUp(platform::MouseButton::Left, x, y);
    }
    // A complete park with upkeep on the tile, its upkeep due in 30 days.
    void PlaceUpkeepPark(float x, float y, std::int32_t upkeep) {
        world::GameState& s = main_->State();
        auto park = storetest::PlaceBuilding(s, x, y, 1, 1, s.CurrentDate);
        park->Name = "Playground";
        park->BuildingType = "Park";
        park->Textures = {"BLD_20A"};
        park->TaxPayment = -upkeep;
        park->LastTaxPaid = s.CurrentDate;
    }
    void NextDay() { program_->Loop().AdvanceBy(1000); }

    MainWindow* main_ = nullptr;
};

TEST_F(FinancesShellTest, F2AndTheBalanceOpenTheWindowAndEscClosesIt) {
    EXPECT_FALSE(Finances().Visible());
    main_->Window().DispatchKeyDown({platform::keys::F1 + 1});
    Settle();
    EXPECT_TRUE(Finances().Visible());
    main_->Window().DispatchKeyPress(27);
    EXPECT_FALSE(Finances().Visible());
    Click(100, 471);  // the date: nothing
    EXPECT_FALSE(Finances().Visible());
    Click(600, 471);  // the balance
    Settle();
    EXPECT_TRUE(Finances().Visible());
}

TEST_F(FinancesShellTest, ALossScrollsInTheStatusBarAndALowBalanceIsToldOnce) {
    EXPECT_FALSE(main_->TownNews().Visible());
    PlaceUpkeepPark(64, 32, 400);
    main_->State().Balance = 100000;
    NextDay();
    EXPECT_TRUE(main_->TownNews().Visible());
    EXPECT_EQ(main_->TownNews().Caption(), "Your town loses " + world::RupeeText(400) + " a month");
    EXPECT_EQ(main_->MessageText().find("below zero"), std::string::npos);

    // Paused, the status bar says "Paused" instead.
    main_->SetPaused(true);
    EXPECT_FALSE(main_->TownNews().Visible());
    main_->SetPaused(false);
    EXPECT_TRUE(main_->TownNews().Visible());

    main_->State().Balance = 1000;
    NextDay();
    Settle();
    EXPECT_NE(main_->MessageText().find("below zero"), std::string::npos);
    EXPECT_TRUE(main_->FloatingWindows().Find("WndMsgBox")->Visible());
}

}  // namespace
}  // namespace shell::testing
