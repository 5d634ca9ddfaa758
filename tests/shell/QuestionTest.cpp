// SPDX-License-Identifier: GPL-3.0-or-later
// EXIT, the close box and LOAD ask before unsaved changes are lost; SIGTERM asks nothing.
#include <filesystem>

#include "GameFixture.h"
#include "platform/Window.h"

namespace shell::testing {
namespace {

class QuestionTest : public GameFixture {
protected:
    void SetUp() override {
        main_ = StartGame(0);
        ASSERT_NE(main_, nullptr);
    }
    platform::Window& Window() { return main_->Window(); }
    void Click(int x, int y) {
        Window().DispatchMouseDown(platform::MouseButton::Left, x, y);
        Window().DispatchMouseUp(platform::MouseButton::Left, x, y);
    }
    void ClickExit() { Click(11, 13); }
    void ClickLoad() {
        Click(35, 13);
        Settle();  // LOAD finishes after its message has shown
    }
    void ClickSave() { Click(59, 13); }
    // A cottage on the tile (128, 64) with the construct tool: the map changes.
    void Build() {
        Click(123, 13);  // CONSTRUCT
        main_->State().ViewState.HoveredX = 128;
        main_->State().ViewState.HoveredY = 64;
        Click(300, 200);
        ASSERT_TRUE(main_->MapChanged());
    }
    // A click in the middle of the question's button.
    void Press(int index) {
        const ui::LineButton& b = main_->Question().Button(index);
        const platform::Point at = b.WindowPosition();
        Click(at.x + b.Width() / 2, at.y + b.Height() / 2);
        Settle();  // a LOAD the answer starts finishes after its message has shown
    }
    bool Asking() const { return main_->Question().Open(); }

    MainWindow* main_ = nullptr;
};

TEST_F(QuestionTest, ARefusedClickIsNoChange) {
    Click(123, 13);
    main_->State().ViewState.HoveredX = -32;  // outside the map: refused
    main_->State().ViewState.HoveredY = -16;
    Click(300, 200);
    EXPECT_FALSE(main_->MapChanged());
    ClickExit();
    EXPECT_TRUE(program_->Ended());
}

TEST_F(QuestionTest, ExitAfterAChangeAsksAndEachButtonDoesWhatItSays) {
    Build();
    ClickExit();
    ASSERT_TRUE(Asking());
    EXPECT_FALSE(program_->Ended());
    ASSERT_EQ(main_->Question().ButtonCount(), 3);
    EXPECT_EQ(main_->Question().Button(0).Caption(), "Save");
    EXPECT_EQ(main_->Question().Button(1).Caption(), "Don't Save");
    EXPECT_EQ(main_->Question().Button(2).Caption(), "Cancel");

    // While it asks, the map and the toolbar take no clicks.
    Click(300, 200);
    Click(171, 13);
    EXPECT_EQ(main_->State().ViewState.Tool, world::kToolConstruct);

    Press(2);  // Cancel
    EXPECT_FALSE(Asking());
    EXPECT_FALSE(program_->Ended());
    EXPECT_TRUE(main_->MapChanged());

    ClickExit();
    Press(0);  // Save: stored, then the game ends
    EXPECT_TRUE(program_->Ended());
    program_->DestroyRetired();

    // The next game loads the saved cottage.
    program_.reset();
    MakeProgram();
    main_ = StartGame(0);
    ASSERT_NE(main_, nullptr);
    ClickLoad();
    EXPECT_EQ(main_->State().Buildings.Count(), 1u);
}

TEST_F(QuestionTest, DontSaveEndsWithoutStoring) {
    Build();
    ClickExit();
    Press(1);
    EXPECT_TRUE(program_->Ended());
    program_->DestroyRetired();
    program_.reset();
    MakeProgram();
    main_ = StartGame(0);
    ASSERT_NE(main_, nullptr);
    ClickLoad();
    EXPECT_EQ(main_->State().Buildings.Count(), 0u);  // the store held no map: nothing loaded
}

TEST_F(QuestionTest, EscCancelsAndKeepsTheToolEnterTakesTheFirstButton) {
    Build();
    main_->Window().DispatchCloseRequest();  // the window's close box asks too
    ASSERT_TRUE(Asking());
    Window().DispatchKeyDown({platform::keys::Escape});
    Window().DispatchKeyPress(27);
    EXPECT_FALSE(Asking());
    EXPECT_FALSE(program_->Ended());
    EXPECT_EQ(main_->State().ViewState.Tool, world::kToolConstruct);  // Esc went to the question
    EXPECT_TRUE(main_->FloatingWindows().Find("WndBuildings")->Visible());

    const auto OriginX = main_->State().ViewState.OriginX;
    ClickExit();
    Window().DispatchKeyDown({platform::keys::Right});  // keys wait for the answer
    EXPECT_EQ(main_->State().ViewState.OriginX, OriginX);
    Window().DispatchKeyDown({platform::keys::Return});
    Window().DispatchKeyPress('\r');  // Save
    EXPECT_TRUE(program_->Ended());
}

TEST_F(QuestionTest, AFailedSaveKeepsTheGameRunning) {
    Build();
    std::filesystem::remove(game_.Path() / "map.mdb");
    ClickExit();
    Press(0);
    EXPECT_FALSE(program_->Ended());
    EXPECT_EQ(main_->MessageText(), "Map database is missing. Please reinstall the game.");
    EXPECT_TRUE(main_->MapChanged());
}

TEST_F(QuestionTest, TheSessionsQuitEndsAtOnceWithoutAsking) {
    Build();
    Window().DispatchQuitRequest();
    EXPECT_FALSE(Asking());
    EXPECT_TRUE(program_->Ended());
}

TEST_F(QuestionTest, LoadAsksOnlyAfterAChange) {
    Build();
    ClickSave();
    EXPECT_FALSE(main_->MapChanged());
    ClickLoad();  // nothing changed since the save: no question
    EXPECT_FALSE(Asking());
    EXPECT_EQ(main_->State().Buildings.Count(), 1u);

    Click(123, 13);
    main_->State().ViewState.HoveredX = 256;
    main_->State().ViewState.HoveredY = 128;
    Click(300, 200);
    ASSERT_EQ(main_->State().Buildings.Count(), 2u);
    ClickLoad();
    ASSERT_TRUE(Asking());
    ASSERT_EQ(main_->Question().ButtonCount(), 2);
    EXPECT_EQ(main_->Question().Button(0).Caption(), "Load");
    EXPECT_EQ(main_->Question().Button(1).Caption(), "Cancel");
    Press(1);
    EXPECT_EQ(main_->State().Buildings.Count(), 2u);
    ClickLoad();
    Press(0);
    EXPECT_EQ(main_->State().Buildings.Count(), 1u);
    EXPECT_FALSE(main_->MapChanged());
    ClickExit();
    EXPECT_TRUE(program_->Ended());
}

}  // namespace
}  // namespace shell::testing
