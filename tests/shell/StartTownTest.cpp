// SPDX-License-Identifier: GPL-3.0-or-later
// The town at the start (the store's saved world), SAVE over a store another program changed,
// and the answer Enter gives to each question.
#include <filesystem>
#include <fstream>

#include "PlayerFixture.h"
#include "store/MapStore.h"
#include "store/MapTexts.h"

namespace shell::testing {
namespace {

namespace fs = std::filesystem;

class StartTownTest : public PlayerFixture {
protected:
    void Press(int index) {
        const ui::LineButton& b = main_->Question().Button(index);
        const platform::Point at = b.WindowPosition();
        Click(at.x + b.Width() / 2, at.y + b.Height() / 2);
    }
    bool Asking() const { return main_->Question().Open(); }
    fs::path Store() const { return game_.Path() / "map.mdb"; }
    // Another program stores a town of its own (no buildings, this balance) in the store.
    void AnotherProgramSaves(std::int32_t balance) {
        world::GameState other;
        other.Balance = balance;
        ASSERT_TRUE(store::StoreMap(Store(), other).Ok());
    }
    std::int32_t StoredBalance() const {
        const store::LoadResult loaded = store::LoadMap(Store());
        return loaded.Map ? loaded.Map->Balance : -1;
    }
};

TEST_F(StartTownTest, APlayerWhoNeverSavedStartsANewTown) {
    Start();
    EXPECT_EQ(main_->State().Balance, 200000);
    EXPECT_EQ(main_->State().Buildings.Count(), 0u);
    EXPECT_FALSE(main_->FloatingWindows().Find("WndMsgBox")->Visible());  // nothing to say
    EXPECT_FALSE(main_->MapChanged());
}

TEST_F(StartTownTest, TheStartShowsTheTownLastSaved) {
    Start();
    Build(128, 64);
    Build(256, 128);
    main_->KeyDown(platform::keys::Right);  // the view moves
    main_->KeyDown(platform::keys::Down);
    Click(59, 13);  // SAVE
    ASSERT_EQ(main_->MessageText(), store::kMapSavedText);
    const world::GameState& before = main_->State();
    const struct {
        std::size_t buildings;
        std::int32_t propCount, balance, originX, originY;
        world::Date date;
    } saved{before.Buildings.Count(), before.PropCount.Value,   before.Balance,
            before.ViewState.OriginX, before.ViewState.OriginY, before.CurrentDate};
    ASSERT_EQ(saved.buildings, 2u);
    ASSERT_NE(saved.originX, 0);

    Restart();
    const world::GameState& town = main_->State();
    EXPECT_EQ(town.Buildings.Count(), saved.buildings);
    EXPECT_EQ(town.PropCount.Value, saved.propCount);
    EXPECT_EQ(town.Balance, saved.balance);
    // The start-up's own pauses let the first day of the session pass.
    EXPECT_EQ(town.CurrentDate, saved.date.AddDays(1));
    EXPECT_EQ(town.ViewState.OriginX, saved.originX);
    EXPECT_EQ(town.ViewState.OriginY, saved.originY);
    EXPECT_EQ(town.ViewState.Tool, world::kToolNone);
    EXPECT_FALSE(main_->MapChanged());
    Click(11, 13);  // nothing to lose: EXIT asks nothing
    EXPECT_FALSE(Asking());
    EXPECT_TRUE(program_->Ended());
}

TEST_F(StartTownTest, AStoreThatCannotBeReadStartsANewTownAndSaysWhy) {
    test_support::WriteFile(Store(), std::string(4096, 'x'));
    Start();
    EXPECT_EQ(main_->State().Balance, 200000);
    EXPECT_EQ(main_->State().Buildings.Count(), 0u);
    EXPECT_EQ(main_->MessageText(), store::kMapDamagedText);
}

TEST_F(StartTownTest, SaveOverAStoreAnotherProgramChangedAsksFirst) {
    Start();
    Build(128, 64);
    AnotherProgramSaves(1234);

    Click(59, 13);  // SAVE
    ASSERT_TRUE(Asking());
    ASSERT_EQ(main_->Question().ButtonCount(), 2);
    EXPECT_EQ(main_->Question().Button(0).Caption(), "Save Anyway");
    EXPECT_EQ(main_->Question().Button(1).Caption(), "Cancel");
    for (int i = 0; i < 2; ++i) {  // each caption fits inside its button's frame
        const ui::LineButton& b = main_->Question().Button(i);
        EXPECT_LE(b.Font().TextWidth(b.Caption()) + 4, b.Width()) << b.Caption();
    }
    Key(platform::keys::Return);  // Cancel: the other program's town stays
    EXPECT_FALSE(Asking());
    EXPECT_EQ(StoredBalance(), 1234);
    EXPECT_TRUE(main_->MapChanged());

    Click(59, 13);
    ASSERT_TRUE(Asking());  // asked again: the store still is not what this game saw
    Press(0);               // Save Anyway
    EXPECT_EQ(main_->MessageText(), store::kMapSavedText);
    EXPECT_EQ(StoredBalance(), main_->State().Balance);
    EXPECT_FALSE(main_->MapChanged());

    Build(256, 128);
    Click(59, 13);  // the store is the one this game saved: no question
    EXPECT_FALSE(Asking());
    EXPECT_EQ(main_->MessageText(), store::kMapSavedText);
}

TEST_F(StartTownTest, TheSameBytesWrittenAgainAreNoChange) {
    Start();
    Build(128, 64);
    const std::string bytes = test_support::ReadFile(Store()).value();
    fs::remove(Store());
    test_support::WriteFile(Store(), bytes);  // a new file, a new time, the same town
    Click(59, 13);
    EXPECT_FALSE(Asking());
    EXPECT_EQ(main_->MessageText(), store::kMapSavedText);
}

TEST_F(StartTownTest, ALoadTakesTheStoreAsItIsNow) {
    Start();
    AnotherProgramSaves(4321);
    Click(35, 13);  // LOAD, nothing to lose
    ASSERT_EQ(main_->State().Balance, 4321);
    Build(128, 64);
    Click(59, 13);  // the store is the one loaded: no question
    EXPECT_FALSE(Asking());
    EXPECT_EQ(StoredBalance(), main_->State().Balance);
}

TEST_F(StartTownTest, ExitsSaveOverAChangedStoreAsksAndCancelKeepsTheGame) {
    Start();
    Build(128, 64);
    AnotherProgramSaves(1234);
    Click(11, 13);  // EXIT
    ASSERT_TRUE(Asking());
    Key(platform::keys::Return);  // Save, the answer that loses nothing here
    ASSERT_TRUE(Asking());
    EXPECT_EQ(main_->Question().Button(0).Caption(), "Save Anyway");
    Key(platform::keys::Return);  // Cancel
    EXPECT_FALSE(program_->Ended());
    EXPECT_EQ(StoredBalance(), 1234);

    Click(11, 13);
    Press(0);  // Save
    Press(0);  // Save Anyway: saved, then the game ends
    EXPECT_TRUE(program_->Ended());
    EXPECT_EQ(StoredBalance(), main_->State().Balance);
}

TEST_F(StartTownTest, EnterBeforeALoadThatLosesChangesCancels) {
    Start();
    Build(128, 64);
    Click(59, 13);
    Build(256, 128);
    Click(35, 13);  // LOAD
    ASSERT_TRUE(Asking());
    EXPECT_EQ(main_->Question().DefaultIndex(), 1);
    Key(platform::keys::Return);
    EXPECT_FALSE(Asking());
    EXPECT_EQ(main_->State().Buildings.Count(), 2u);  // the changes stay
    EXPECT_TRUE(main_->MapChanged());
}

}  // namespace
}  // namespace shell::testing
