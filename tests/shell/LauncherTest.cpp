// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher: first-run defaults, the stored choice, Start and Exit, and the About mode.
#include "GameFixture.h"
#include "platform/SyntheticInput.h"

namespace shell::testing {
namespace {

using LauncherTest = GameFixture;

TEST_F(LauncherTest, FirstRunOffersBothModesWithFullScreenPreselected) {
    Program& p = MakeProgram();
    p.Start();
    Launcher* splash = p.Splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(p.LauncherLoaded());
    EXPECT_EQ(p.Main(), nullptr);
    EXPECT_TRUE(splash->Window().Visible());
    EXPECT_EQ(splash->ResolutionItems(),
              (std::vector<std::string>{"Window Mode", "Full Screen Mode"}));
    EXPECT_EQ(splash->ResolutionIndex(), 1);
    EXPECT_EQ(splash->LoadingText(), "Select Resolution:");
    EXPECT_EQ(splash->VersionText(), "Version 1.0.0");
    EXPECT_TRUE(splash->ResolutionVisible());
    EXPECT_TRUE(splash->StartVisible());
    EXPECT_TRUE(splash->ExitVisible());
    EXPECT_FALSE(splash->ProgressVisible());
    EXPECT_FALSE(splash->SoundsVisible());
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));  // reading stores nothing
}

TEST_F(LauncherTest, TheStoredChoiceIsPreselected) {
    const std::pair<const char*, int> cases[] = {{"0", 0}, {"1", 1},  {" 0 ", 0}, {"junk", 1},
                                                 {"7", 1}, {"-1", 1}, {"", 1}};
    for (const auto& [stored, index] : cases) {
        StoreSetting("DisplayMode", stored);
        Program& p = MakeProgram();
        p.Start();
        EXPECT_EQ(p.Splash()->ResolutionIndex(), index) << '"' << stored << '"';
        program_.reset();
    }
}

TEST_F(LauncherTest, StartStoresTheChoiceForTheNextLaunch) {
    ASSERT_NE(StartGame(0), nullptr);
    EXPECT_EQ(StoredSetting("DisplayMode"), "0");
    EXPECT_EQ(program_->Screen().DisplayMode, 0);
    program_.reset();

    Program& next = MakeProgram();
    next.Start();
    EXPECT_EQ(next.Splash()->ResolutionIndex(), 0);
}

TEST_F(LauncherTest, ExitEndsTheProgramWithoutTouchingAnySetting) {
    for (bool withFile : {false, true}) {
        if (withFile) {
            StoreSetting("Volume", "35");
        }
        const std::string before = SettingsText();
        Program& p = MakeProgram();
        p.Start();
        p.Splash()->ChooseMode(0);  // a choice that Exit must not store
        p.Splash()->PressExit();
        EXPECT_TRUE(p.Ended());
        EXPECT_EQ(p.ExitStatus(), kExitOk);
        EXPECT_FALSE(p.LauncherLoaded());
        EXPECT_EQ(std::filesystem::exists(SettingsFile()), withFile);
        EXPECT_EQ(SettingsText(), before);
        program_.reset();
    }
}

TEST_F(LauncherTest, TheCloseBoxActsAsExit) {
    Program& p = MakeProgram();
    p.Start();
    p.Splash()->Window().DispatchCloseRequest();
    EXPECT_TRUE(p.Ended());
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

TEST_F(LauncherTest, EnterPressesStartAndEscExitWhileAnOpenListOnlyCloses) {
    for (const int key : {platform::keys::Return, platform::keys::Escape}) {
        Program& p = MakeProgram();
        p.Start();
        platform::Window& w = p.Splash()->Window();
        w.DispatchMouseDown(platform::MouseButton::Left, 300, 88);  // opens the mode list
        w.DispatchMouseUp(platform::MouseButton::Left, 300, 88);
        w.DispatchKeyDown({key});  // only closes the list
        EXPECT_FALSE(p.Ended()) << key;
        EXPECT_EQ(p.Main(), nullptr) << key;
        w.DispatchKeyDown({key});
        Settle();
        p.DestroyRetired();
        if (key == platform::keys::Return) {
            EXPECT_NE(p.Main(), nullptr);
            EXPECT_EQ(StoredSetting("DisplayMode"), "1");
        } else {
            EXPECT_TRUE(p.Ended());
            EXPECT_EQ(p.Main(), nullptr);
        }
        program_.reset();
    }
}

TEST_F(LauncherTest, TheProgressBarReachesExactlyNineAndTheLauncherGoes) {
    ASSERT_NE(StartGame(0), nullptr);
    EXPECT_EQ(program_->StartupProgress(), (std::pair<int, int>{9, 9}));
    EXPECT_FALSE(program_->LauncherLoaded());
    EXPECT_TRUE(program_->Main()->Window().Visible());
}

// --window and --fullscreen: the game starts in that mode behind the loading bar, the choice
// never shown and the stored one left as it was.
TEST_F(LauncherTest, ACommandLineModeStartsTheGameWithoutTheChoice) {
    for (const std::int16_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        StoreSetting("DisplayMode", mode == 0 ? "1" : "0");
        startMode_ = mode;
        Program& p = MakeProgram();
        p.Start();
        Settle();
        ASSERT_NE(p.Main(), nullptr);
        EXPECT_EQ(p.Screen().DisplayMode, mode);
        EXPECT_EQ(display_->Switched(), mode == 1);
        EXPECT_EQ(p.StartupProgress(), (std::pair<int, int>{9, 9}));
        EXPECT_FALSE(p.LauncherLoaded());
        p.Loop().ProcessPending();
        p.DestroyRetired();
        EXPECT_TRUE(p.Main()->Window().Visible());
        EXPECT_FALSE(p.Ended());
        EXPECT_EQ(StoredSetting("DisplayMode"), mode == 0 ? "1" : "0");
        p.Main()->ButtonClicked("EXIT", 0);
        Settle();
        EXPECT_EQ(StoredSetting("DisplayMode"), mode == 0 ? "1" : "0");
        program_.reset();
    }
}

// The About window: the toolbar's ABOUT shows the launcher modally with only the title, the
// version and the check box; the check box switches sound effects at once.
TEST_F(LauncherTest, AboutShowsOnlyTheSoundCheckBoxAndSwitchesSoundsAtOnce) {
    MainWindow* main = StartGame(0);
    ASSERT_NE(main, nullptr);
    main->ButtonClicked("ABOUT", 0);  // returns with the About window open
    Launcher* about = program_->Splash();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->GetMode(), Launcher::Mode::About);
    EXPECT_TRUE(about->Window().Visible());
    EXPECT_TRUE(about->SoundsVisible());
    EXPECT_TRUE(about->SoundsChecked());
    EXPECT_FALSE(about->ResolutionVisible());
    EXPECT_FALSE(about->StartVisible());
    EXPECT_FALSE(about->ExitVisible());
    EXPECT_FALSE(about->ProgressVisible());
    EXPECT_FALSE(about->LoadingVisible());
    EXPECT_EQ(about->VersionText(), "Version 1.0.0");
    EXPECT_EQ(about->LicenceText(), "Licence: GNU GPL, version 3 or later");
    about->ClickSounds();
    EXPECT_FALSE(program_->SoundsEnabled);
    main->PlaySound("BEEP");          // silenced at once
    main->ButtonClicked("ABOUT", 0);  // already open: no second one
    EXPECT_EQ(program_->Splash(), about);
    about->Window().DispatchCloseRequest();
    EXPECT_FALSE(program_->LauncherLoaded());
    EXPECT_TRUE(main->PlayedSounds().empty());
    program_->DestroyRetired();

    main->ButtonClicked("EXIT", 0);
    EXPECT_EQ(StoredSetting("Sounds"), "False");
}

TEST_F(LauncherTest, WhileAboutIsOpenTheMainWindowTakesNoInput) {
    MainWindow* main = StartGame(0);
    ASSERT_NE(main, nullptr);
    main->ButtonClicked("DEBUG", 0);
    main->ButtonClicked("ABOUT", 0);
    main->Window().DispatchMouseDown(platform::MouseButton::Left, 300, 200);
    main->Window().DispatchMouseUp(platform::MouseButton::Left, 300, 200);
    main->Window().DispatchKeyPress(27);
    main->Window().DispatchCloseRequest();
    EXPECT_EQ(main->State().ViewState.OriginX, 0);                     // no centring click
    EXPECT_TRUE(main->FloatingWindows().Find("WndDebug")->Visible());  // no Esc
    EXPECT_FALSE(program_->Ended());                                   // no close

    program_->UnloadLauncher();  // the About window closes: input reaches the game again
    main->Window().DispatchKeyPress(27);
    EXPECT_FALSE(main->FloatingWindows().Find("WndDebug")->Visible());
}

// The launcher opens at the scale window mode will give the main window (the setting and the
// screen decide), crisp blocks of its own 555 x 185 pixels.
TEST_F(LauncherTest, TheLauncherOpensAtTheScaleTheMainWindowWillHave) {
    struct Case {
        const char* setting;  // nullptr: never stored
        platform::Size screen;
        int scale;
    };
    // A stored setting stays for the cases after it.
    for (const Case& c :
         {Case{nullptr, {1024, 768}, 1}, Case{nullptr, {1920, 1080}, 2},
          Case{nullptr, {3840, 2160}, 4}, Case{"1", {1920, 1080}, 1}, Case{"3", {3840, 2160}, 3}}) {
        if (c.setting != nullptr) {
            StoreSetting("WindowScale", c.setting);
        }
        Program& p = MakeProgram({c.screen, {640, 480}});
        p.Start();
        const platform::Window& w = p.Splash()->Window();
        EXPECT_EQ(w.Scale(), c.scale) << c.screen.w;
        EXPECT_EQ(w.ScreenSize(), (platform::Size{555 * c.scale, 185 * c.scale})) << c.screen.w;
        EXPECT_EQ(w.ClientWidth(), 555);
        // Start takes a click at its place on the scaled display.
        const platform::Rect start = p.Splash()->StartBounds();
        p.Splash()->ChooseMode(0);
        for (bool down : {true, false}) {
            platform::PostMouseButton(w, platform::MouseButton::Left, down, start.x + 30,
                                      start.y + 12, [&] { p.Loop().ProcessPending(); });
        }
        Settle();  // the start-up's timed steps
        p.DestroyRetired();
        ASSERT_NE(p.Main(), nullptr) << c.screen.w;
        EXPECT_EQ(p.Main()->Window().Scale(), c.scale);
        program_.reset();
    }
}

// The About window and the game's own message windows open at the main window's scale and
// centred on it: in window mode, in the scaled full screen and in a switched 640 x 480 mode;
// a new scale chosen in the About window rescales it with the main window.
TEST_F(LauncherTest, TheAboutWindowFollowsTheMainWindowsScale) {
    struct Case {
        const char* name;
        std::vector<platform::Size> modes;
        int displayMode;
        int scale;
    };
    const Case cases[] = {{"window mode", {{1920, 1080}, {640, 480}}, 0, 2},
                          {"scaled full screen", {{1920, 1080}}, 1, 2},
                          {"640 x 480 full screen", {{1920, 1080}, {640, 480}}, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeProgram(c.modes);
        MainWindow* main = StartGame(c.displayMode);
        ASSERT_NE(main, nullptr);
        ASSERT_EQ(main->Window().Scale(), c.scale);
        const platform::DialogPlace place = program_->Loop().onPlaceDialog();
        EXPECT_EQ(place.scale, c.scale);
        EXPECT_EQ(place.over, &main->Window());
        main->ButtonClicked("ABOUT", 0);
        Launcher* about = program_->Splash();
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->Window().Scale(), c.scale);
        EXPECT_EQ(about->Window().ScreenSize(), (platform::Size{555 * c.scale, 185 * c.scale}));
        if (c.displayMode == 0) {
            about->ChooseScale(1);
            EXPECT_EQ(main->Window().Scale(), 1);
            EXPECT_EQ(about->Window().Scale(), 1);
            EXPECT_EQ(about->Window().ScreenSize(), (platform::Size{555, 185}));
        }
        about->Window().DispatchCloseRequest();
        program_->DestroyRetired();
        main->ButtonClicked("EXIT", 0);
        Settle();
        program_.reset();
    }
}

}  // namespace
}  // namespace shell::testing
