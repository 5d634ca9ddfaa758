// SPDX-License-Identifier: GPL-3.0-or-later
// The towns window with a player's input (Save As, Open, Rename, Delete, New Town, refused
// names), the title, the town remembered for the next start, and the right click and Ctrl+O
// that open the window.
#include <filesystem>

#include "PlayerFixture.h"
#include "store/MapStore.h"
#include "store/StoreContent.h"

namespace shell::testing {
namespace {

namespace fs = std::filesystem;

class TownsShellTest : public PlayerFixture {};

TEST_F(TownsShellTest, CtrlOAndARightClickOnLoadOrSaveOpenTheWindow) {
    Start();
    EXPECT_FALSE(Towns().Visible());
    Key('O', true);
    EXPECT_TRUE(Towns().Visible());
    EXPECT_EQ(RowNames(), std::vector<std::string>{"First Town"});
    EXPECT_TRUE(Towns().List().Rows()[0].current);
    Key(platform::keys::Escape);
    EXPECT_FALSE(Towns().Visible());
    for (const int x : {35, 59}) {  // LOAD, SAVE
        RightClick(x, 13);
        EXPECT_TRUE(Towns().Visible()) << x;
        EXPECT_EQ(main_->LoadsDone() + main_->SavesDone(), 0) << "the right click ran nothing";
        main_->EscapeKey();
    }
}

TEST_F(TownsShellTest, SaveAsMakesANewCurrentTownAndLeavesTheFirstOneAlone) {
    Start();
    Build(128, 64);
    const auto firstBefore = store::ReadStoreContent(FirstStore());
    Key('O', true);
    NameWith("Save As…", "Åby Strand");
    EXPECT_FALSE(Towns().AskingName());
    EXPECT_EQ(Towns().Notice(), "");
    EXPECT_EQ(program_->CurrentTownName(), "Åby Strand");
    EXPECT_EQ(main_->TitleText(), "Tolvane - Åby Strand");
    EXPECT_FALSE(main_->MapChanged());
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"First Town", "Åby Strand"}));
    EXPECT_EQ(store::ReadStoreContent(FirstStore()), firstBefore);
    const store::LoadResult saved = store::LoadMap(program_->MapStore());
    ASSERT_TRUE(saved.Map);
    EXPECT_EQ(saved.Map->Buildings.Count(), 1u);
    EXPECT_EQ(program_->MapStore().parent_path(), TownsFolder());

    // The next start opens the town played last.
    Restart();
    EXPECT_EQ(program_->CurrentTownName(), "Åby Strand");
    EXPECT_EQ(main_->State().Buildings.Count(), 1u);
}

TEST_F(TownsShellTest, RefusedNamesSayWhyAndKeepTheNameBoxOpen) {
    Start();
    Key('O', true);
    NameWith("Save As…", "Östby");
    ASSERT_EQ(program_->CurrentTownName(), "Östby");
    const struct {
        std::string name;
        std::string why;
    } refused[] = {
        {"östby", "there is a town of that name"},  // differs only in letter case
        {"a/b", "/"},
        {".hidden", "."},
        {"", "name"},
    };
    for (const auto& c : refused) {
        NameWith("Save As…", c.name);
        EXPECT_TRUE(Towns().AskingName()) << c.name;
        EXPECT_NE(Towns().Notice(), "") << c.name;
        EXPECT_EQ(program_->CurrentTownName(), "Östby") << c.name;
        Key(platform::keys::Escape);  // closes the name box, not the window
        EXPECT_FALSE(Towns().AskingName());
        EXPECT_TRUE(Towns().Visible());
    }
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"First Town", "Östby"}));
}

TEST_F(TownsShellTest, OpenRenameAndDeleteWorkOnTheSelectedTown) {
    Start();
    Build(128, 64);
    Key('O', true);
    NameWith("Save As…", "Norra");
    Build(256, 128);
    NameWith("Save As…", "Södra");  // two buildings
    ASSERT_EQ(program_->CurrentTownName(), "Södra");

    // Open asks first when the town has changes, and Cancel keeps them.
    Build(384, 192);
    ASSERT_TRUE(SelectRow("Norra"));
    PressTownsButton("Open");
    ASSERT_TRUE(main_->Question().Open());
    Answer("Cancel");
    EXPECT_EQ(main_->State().Buildings.Count(), 3u);
    PressTownsButton("Open");
    Answer("Open");
    EXPECT_EQ(program_->CurrentTownName(), "Norra");
    EXPECT_EQ(main_->State().Buildings.Count(), 1u);
    EXPECT_FALSE(main_->MapChanged());

    // The current town cannot be deleted; another can, after the question.
    ASSERT_TRUE(SelectRow("Norra"));
    EXPECT_FALSE(TownsButtonEnabled("Delete"));
    ASSERT_TRUE(SelectRow("Södra"));
    NameWith("Rename", "Västra");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"First Town", "Norra", "Västra"}));
    EXPECT_FALSE(fs::exists(TownsFolder() / "Södra.mdb"));
    ASSERT_TRUE(SelectRow("Västra"));
    PressTownsButton("Delete");
    ASSERT_TRUE(main_->Question().Open());
    Key(platform::keys::Return);  // Enter is Cancel: nothing is lost
    EXPECT_EQ(RowNames().size(), 3u);
    PressTownsButton("Delete");
    Answer("Delete");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"First Town", "Norra"}));

    // Renaming the current town renames what SAVE writes, and the title.
    ASSERT_TRUE(SelectRow("Norra"));
    NameWith("Rename", "NORRA by");
    EXPECT_EQ(program_->CurrentTownName(), "NORRA by");
    EXPECT_EQ(main_->TitleText(), "Tolvane - NORRA by");
    Click(59, 13);  // SAVE
    EXPECT_TRUE(store::LoadMap(program_->MapStore()).Map.has_value());
}

TEST_F(TownsShellTest, NewTownStartsAnEmptyMapWithTheStartingMoney) {
    Start();
    Build(128, 64);
    Key('O', true);
    NameWith("New Town", "Ny by");
    ASSERT_TRUE(main_->Question().Open());  // the cottage is not saved
    Answer("Open");
    EXPECT_EQ(program_->CurrentTownName(), "Ny by");
    EXPECT_EQ(main_->State().Buildings.Count(), 0u);
    EXPECT_EQ(main_->State().Balance, 200000);
    EXPECT_LE(main_->State().CurrentDate, (world::Date{2005, 1, 1}));  // LOAD's pause
    EXPECT_FALSE(main_->MapChanged());

    // The first town, never saved into, opens as the new town it began as.
    Build(128, 64);
    Click(59, 13);  // SAVE
    ASSERT_TRUE(SelectRow("First Town"));
    PressTownsButton("Open");
    EXPECT_EQ(program_->CurrentTownName(), "First Town");
    EXPECT_EQ(main_->State().Buildings.Count(), 0u);
    EXPECT_EQ(main_->State().Balance, 200000);
}

TEST_F(TownsShellTest, TheLauncherNamesTheTownAndItsListChoosesAnother) {
    Start();
    Key('O', true);
    NameWith("Save As…", "Norra");
    NameWith("Save As…", "Södra");
    Restart();  // Södra, played last
    Window().DispatchCloseRequest();
    Settle();
    ASSERT_TRUE(program_->Ended());
    program_->DestroyRetired();
    program_.reset();
    Program& p = MakeProgram();
    p.Start();
    Launcher& launcher = *p.Splash();
    EXPECT_EQ(launcher.TownText(), "Town: Södra");
    launcher.PressTowns();
    ASSERT_TRUE(launcher.TownsShown());
    const auto& rows = launcher.TownList().Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[2].current);
    launcher.ChooseTown(1);
    EXPECT_EQ(launcher.TownText(), "Town: Norra");
    launcher.PressStart();
    Settle();
    p.DestroyRetired();
    main_ = p.Main();
    ASSERT_NE(main_, nullptr);
    EXPECT_EQ(p.CurrentTownName(), "Norra");
    EXPECT_EQ(main_->TitleText(), "Tolvane - Norra");
}

}  // namespace
}  // namespace shell::testing
