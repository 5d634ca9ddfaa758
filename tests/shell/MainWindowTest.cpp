// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: start-up state, the settings it reads and saves, the debug text, the
// full-screen failure, start-up failures and the activation watch.
#include "GameFixture.h"
#include "platform/Window.h"

namespace shell::testing {
namespace {

using MainWindowTest = GameFixture;

TEST_F(MainWindowTest, ANewGameStartsAtTheMapsCornerWithNoTool) {
    MainWindow* main = StartGame(0);
    ASSERT_NE(main, nullptr);
    const auto& view = main->State().ViewState;
    EXPECT_EQ(main->State().Balance, 200000);
    EXPECT_EQ(view.OriginX, 0);
    EXPECT_EQ(view.OriginY, 0);
    EXPECT_EQ(view.Tool, world::kToolNone);
    EXPECT_EQ(view.ToolActive, false);
    EXPECT_EQ(main->AppliedCursor(), "CURSOR");
    EXPECT_EQ(main->Window().ClientWidth(), 640);
    EXPECT_EQ(main->Window().ClientHeight(), 480);
    EXPECT_FALSE(main->Window().Topmost());  // a window among others, not kept on top
    // The timers of the start-up; the scroll timer waits for a drag.
    EXPECT_TRUE(main->TimerRunning(shell::MapTimer::Present));
    EXPECT_TRUE(main->TimerRunning(shell::MapTimer::Watch));
    EXPECT_FALSE(main->TimerRunning(shell::MapTimer::Scroll));
    EXPECT_TRUE(main->DateTimerRunning());
    // Only the road palette is open.
    for (const char* name : {"WndBuildings", "WndInfo", "WndDebug", "WndMsgBox", "WndMusic"}) {
        EXPECT_FALSE(main->FloatingWindows().Find(name)->Visible()) << name;
    }
    EXPECT_TRUE(main->FloatingWindows().Find("WndRoads")->Visible());
    // No stored settings: music on at volume 50, sound effects on.
    EXPECT_TRUE(main->Music());
    EXPECT_EQ(main->Volume(), 50);
    EXPECT_TRUE(program_->SoundsEnabled);
}

TEST_F(MainWindowTest, TheStoredSettingsAreReadAtStartUp) {
    StoreSetting("Music", "False");
    StoreSetting("Volume", "70");
    StoreSetting("Sounds", "false");
    MainWindow* main = StartGame(0);
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->Music());
    EXPECT_EQ(main->Volume(), 70);
    EXPECT_FALSE(program_->SoundsEnabled);
}

TEST_F(MainWindowTest, UnloadStopsTheTimersSavesTheSettingsAndEndsTheProgram) {
    MainWindow* main = StartGame(0);
    ASSERT_NE(main, nullptr);
    main->ButtonClicked("EXIT", 0);
    EXPECT_TRUE(program_->Ended());
    EXPECT_EQ(program_->ExitStatus(), kExitOk);
    EXPECT_EQ(program_->Main(), nullptr);
    EXPECT_EQ(StoredSetting("DisplayMode"), "0");
    EXPECT_EQ(StoredSetting("Music"), "True");
    EXPECT_EQ(StoredSetting("Volume"), "50");
    EXPECT_EQ(StoredSetting("Sounds"), "True");
    program_->DestroyRetired();
}

TEST_F(MainWindowTest, ClosingTheWindowUnloadsItToo) {
    MainWindow* main = StartGame(0);
    ASSERT_NE(main, nullptr);
    main->Window().DispatchCloseRequest();
    EXPECT_TRUE(program_->Ended());
    EXPECT_EQ(StoredSetting("Sounds"), "True");
}

TEST_F(MainWindowTest, AnUnwritableSettingsFolderDoesNotStopTheGame) {
    // A file where the settings folder should be: nothing can be written below it.
    std::ofstream(config_.Path() / "Quenmar Tolvane") << "not a folder";
    MainWindow* main = StartGame(0);
    ASSERT_NE(main, nullptr);
    main->ButtonClicked("EXIT", 0);
    EXPECT_TRUE(program_->Ended());
    EXPECT_EQ(program_->ExitStatus(), kExitOk);
}

TEST_F(MainWindowTest, FullScreenSwitchesTheDisplayAndUnloadPutsTheDesktopBack) {
    MainWindow* main = StartGame(1);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(program_->Screen().Switched());
    EXPECT_EQ(display_->Current(), (platform::Size{640, 480}));
    const auto before = clock_.NowMs();
    main->ButtonClicked("EXIT", 0);
    // The restore is a timed state: the program ends once the display has settled.
    EXPECT_TRUE(program_->Busy());
    EXPECT_FALSE(program_->Ended());
    Settle();
    EXPECT_TRUE(program_->Ended());
    EXPECT_FALSE(program_->Screen().Switched());
    EXPECT_EQ(clock_.NowMs() - before, 2100u);
    EXPECT_EQ(StoredSetting("DisplayMode"), "1");
}

TEST_F(MainWindowTest, AFailedFullScreenSwitchEndsTheProgramHavingSavedOnlyTheMode) {
    MakeProgram({{600, 400}});  // no 640 x 480 mode, and too small a desktop for the picture
    EXPECT_EQ(StartGame(1), nullptr);
    EXPECT_TRUE(program_->Ended());
    EXPECT_NE(program_->ExitStatus(), kExitOk);
    EXPECT_EQ(program_->Main(), nullptr);
    EXPECT_FALSE(program_->LauncherLoaded());
    const auto box = platform::LastMessageBox();
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text,
              "640x480 screen mode either not supported by your graphics card or windows requires "
              "restart when display mode is changed; hence game cannot continue.");
    EXPECT_EQ(StoredSetting("DisplayMode"), "1");
    for (const char* key : {"Music", "Volume", "Sounds"}) {
        EXPECT_EQ(StoredSetting(key), "<absent>") << key;
    }
}

TEST_F(MainWindowTest, WithoutA640x480ModeFullScreenCoversTheDesktopScaled) {
    MakeProgram({{1920, 1080}});
    MainWindow* main = StartGame(1);
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(platform::LastMessageBox().has_value());
    EXPECT_TRUE(program_->Screen().Switched());
    EXPECT_EQ(main->Window().Scale(), 2);
    EXPECT_EQ(main->Window().ScreenSize(), (platform::Size{1920, 1080}));
    main->ButtonClicked("EXIT", 0);
    program_->Loop().AdvanceBy(2100);  // the desktop comes back in timed steps
    EXPECT_FALSE(program_->Screen().Switched());
    EXPECT_EQ(program_->ExitStatus(), kExitOk);
}

TEST_F(MainWindowTest, WindowModeOpensAtTheScaleTheSettingAndTheScreenAllow) {
    struct Case {
        const char* setting;  // nullptr: never stored
        platform::Size screen;
        int scale;
    };
    for (const Case& c :
         {Case{nullptr, {1024, 768}, 1}, Case{nullptr, {1920, 1080}, 2}, Case{"0", {3840, 2160}, 4},
          Case{"3", {3840, 2160}, 3}, Case{"5", {1920, 1080}, 2}, Case{"1", {1920, 1080}, 1}}) {
        if (c.setting != nullptr) {
            StoreSetting("WindowScale", c.setting);
        }
        MakeProgram({c.screen, {640, 480}});
        MainWindow* main = StartGame(0);
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->Window().Scale(), c.scale) << c.screen.w;
        EXPECT_EQ(main->Window().ScreenSize(), (platform::Size{640 * c.scale, 480 * c.scale}));
        EXPECT_FALSE(program_->Screen().Switched());
        main->ButtonClicked("EXIT", 0);
        EXPECT_EQ(StoredSetting("WindowScale"), c.setting ? c.setting : "0");
        program_->DestroyRetired();
        program_.reset();
    }
}

TEST_F(MainWindowTest, TheAboutWindowChangesTheScaleAtOnce) {
    MakeProgram({{1920, 1080}, {640, 480}});
    MainWindow* main = StartGame(0);
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->Window().Scale(), 2);
    // The About window opens without a loop of its own; the script goes on with it open.
    main->ButtonClicked("ABOUT", 0);
    Launcher* about = program_->Splash();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->ScaleItems(), (std::vector<std::string>{"Automatic", "1 x", "2 x"}));
    EXPECT_EQ(about->ScaleIndex(), 0);
    about->ChooseScale(1);
    EXPECT_EQ(main->Window().Scale(), 1);
    about->Window().DispatchKeyPress(27);  // Esc closes it
    program_->DestroyRetired();
    EXPECT_FALSE(program_->LauncherLoaded());
    EXPECT_EQ(platform::ActiveWindow(), &main->Window());
    // The next activation checks find the game still active: nothing is minimised.
    program_->Loop().AdvanceBy(50);
    EXPECT_FALSE(main->Window().Minimized());
    EXPECT_TRUE(main->Window().Visible());
    main->ButtonClicked("EXIT", 0);
    EXPECT_EQ(StoredSetting("WindowScale"), "1");
}

TEST_F(MainWindowTest, AQuitRequestEndsTheGameWithTheSettingsSavedWhateverIsOpen) {
    for (bool aboutOpen : {false, true}) {
        MakeProgram();
        MainWindow* main = StartGame(0);
        ASSERT_NE(main, nullptr);
        program_->SoundsEnabled = false;
        if (aboutOpen) {
            main->ButtonClicked("ABOUT", 0);
            ASSERT_NE(program_->Splash(), nullptr);
            program_->Loop().onQuitRequest();  // as SIGTERM arrives
        } else {
            program_->Loop().onQuitRequest();
        }
        EXPECT_TRUE(program_->Ended()) << aboutOpen;
        EXPECT_EQ(program_->ExitStatus(), kExitOk);
        EXPECT_EQ(StoredSetting("Sounds"), "False") << aboutOpen;
        std::filesystem::remove(SettingsFile());
        program_->DestroyRetired();
        program_.reset();
    }
}

TEST_F(MainWindowTest, AMissingDataFileEndsTheStartUpWithAMessageNamingIt) {
    for (const char* file : {"buildings.ini", "objects.ini"}) {
        std::filesystem::remove(game_.Path() / "data" / file);
        MakeProgram();
        EXPECT_EQ(StartGame(0), nullptr) << file;
        EXPECT_TRUE(program_->Ended());
        EXPECT_EQ(program_->ExitStatus(), kExitStartupFailed);
        const auto box = platform::LastMessageBox();
        ASSERT_TRUE(box.has_value());
        EXPECT_NE(box->text.find(std::string("data/") + file), std::string::npos) << box->text;
        program_->DestroyRetired();
        program_.reset();
        CopyGameFolder(TOLVANE_GAME_DIR, game_.Path());
    }
}

TEST_F(MainWindowTest, MovingThePointerTracksItAndRewritesTheDebugTextWithoutAFrame) {
    MainWindow* main = StartGame(0);
    ASSERT_NE(main, nullptr);
    const int frames = main->FrameCount();
    main->Window().DispatchMouseMove(150, 126);  // (150, 100) in the view
    EXPECT_EQ(main->State().ViewState.PointerX, 150);
    EXPECT_EQ(main->State().ViewState.PointerY, 100);
    EXPECT_EQ(main->FrameCount(), frames);
    // The frame statistics of the day that passed during the start-up follow.
    EXPECT_EQ(main->DebugText().rfind(
                  "mX: 0   mY: 0\r\nlmX: 0   lmY: 0\r\noX: 0   oY: 0\r\nCurX: 150   CurY: 100\r\n"
                  "\r\nFPS: ",
                  0),
              0u)
        << main->DebugText();
}

TEST_F(MainWindowTest, TheDebugTextKeepsTheLastNonEmptyTexts) {
    MainWindow* main = StartGame(0);
    ASSERT_NE(main, nullptr);
    main->Status("CX: 64  CY: 32", "");
    main->Status("", "FPS: 2\r\nAverage rendering time: \r\n0.010000 seconds");
    main->Status("", "");
    const std::string head =
        "mX: 0   mY: 0\r\nlmX: 0   lmY: 0\r\noX: 0   oY: 0\r\nCurX: 0   CurY: 0\r\n";
    EXPECT_EQ(main->DebugText(), head +
                                     "CX: 64  CY: 32\r\nFPS: 2\r\nAverage rendering time: "
                                     "\r\n0.010000 seconds");
    main->Status("CX: 0  CY: 0", "");
    EXPECT_EQ(main->DebugText(), head +
                                     "CX: 0  CY: 0\r\nFPS: 2\r\nAverage rendering time: "
                                     "\r\n0.010000 seconds");
}

// In window mode the game is a window like any other: another program's window takes the focus
// and the game stays shown beside it, not on top, and its open About window stays open.
TEST_F(MainWindowTest, InWindowModeSwitchingAwayLeavesTheWindowShownBesideOthers) {
    MainWindow* main = StartGame(0);
    ASSERT_NE(main, nullptr);
    platform::Window& w = main->Window();
    for (bool aboutOpen : {false, true}) {
        if (aboutOpen) {
            main->ButtonClicked("ABOUT", 0);
            ASSERT_NE(program_->Splash(), nullptr);
            program_->Splash()->Window().DispatchFocus(false);
        } else {
            w.DispatchFocus(false);
        }
        program_->Loop().AdvanceBy(20);
        EXPECT_FALSE(program_->Busy()) << aboutOpen;
        Settle();
        EXPECT_FALSE(w.Minimized()) << aboutOpen;
        EXPECT_TRUE(w.Visible()) << aboutOpen;
        EXPECT_FALSE(w.Topmost()) << aboutOpen;
        EXPECT_EQ(program_->LauncherLoaded(), aboutOpen);
        EXPECT_EQ(display_->Requests().size(), 0u);  // the display is never touched
    }
    program_->Splash()->Window().DispatchFocus(true);
    program_->Loop().AdvanceBy(20);
    EXPECT_FALSE(w.Topmost());
    EXPECT_FALSE(program_->Ended());
}

// The activation watch of the running game in full screen mode.
class MainWindowActivationTest : public GameFixture, public ::testing::WithParamInterface<int> {};

// 1 full screen in the 640 x 480 mode, 2 full screen on a 1920 x 1080 display without that mode
// (the desktop covered, the picture at twice its size).
TEST_P(MainWindowActivationTest, SwitchingAwayMinimisesAndComingBackRestores) {
    const int kind = GetParam();
    const int mode = 1;
    if (kind == 2) {
        MakeProgram({{1920, 1080}});
    }
    MainWindow* main = StartGame(mode);
    ASSERT_NE(main, nullptr);
    platform::Window& w = main->Window();
    program_->Loop().AdvanceBy(20);
    EXPECT_TRUE(w.Topmost());
    EXPECT_EQ(program_->Screen().Switched(), mode == 1);
    EXPECT_EQ(w.Scale(), kind == 2 ? 2 : 1);

    w.DispatchFocus(false);
    program_->Loop().AdvanceBy(20);
    EXPECT_EQ(program_->Busy(), mode == 1);  // full screen: the display is being restored
    Settle();
    EXPECT_TRUE(w.Minimized());
    EXPECT_FALSE(w.Topmost());
    EXPECT_FALSE(program_->Screen().Switched());
    EXPECT_FALSE(w.Fullscreen());

    w.DispatchFocus(true);
    program_->Loop().AdvanceBy(20);
    EXPECT_TRUE(w.Topmost());
    EXPECT_EQ(program_->Screen().Switched(), mode == 1);
    EXPECT_EQ(program_->Screen().ScaledFullScreen(), kind == 2);
    EXPECT_EQ(w.Scale(), kind == 2 ? 2 : 1);
    EXPECT_FALSE(program_->Ended());
}

INSTANTIATE_TEST_SUITE_P(EachFullScreen, MainWindowActivationTest, ::testing::Values(1, 2),
                         [](const auto& info) {
                             return info.param == 2 ? std::string("ScaledFullScreen")
                                                    : std::string("FullScreen");
                         });

}  // namespace
}  // namespace shell::testing
