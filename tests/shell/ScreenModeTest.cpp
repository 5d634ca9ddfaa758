// SPDX-License-Identifier: GPL-3.0-or-later
// Screen mode: switching to 640 x 480 and back with its timed steps, the failure message and the
// activation watch, on a simulated display with the offscreen video driver and a virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/MessageBox.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "shell/Program.h"
#include "shell/ScreenMode.h"

namespace shell {
namespace {

using Requests = std::vector<std::string>;

// A main window and, when asked, an About window, as the program would hold them.
class FakeHost : public ScreenHost {
public:
    explicit FakeHost(platform::EventLoop& loop)
        : main(loop, platform::WindowOptions{"Tolvane", 640, 480, false, false, {}}) {}

    platform::Window* MainWindowHandle() override { return &main; }
    bool IsGameWindow(const platform::Window* w) override {
        return w == &main || (about != nullptr && w == about.get());
    }
    bool LauncherLoaded() override { return about != nullptr; }
    void UnloadLauncher() override {
        about.reset();
        ++aboutUnloads;
    }
    void OpenAbout(platform::EventLoop& loop) {
        about = std::make_unique<platform::Window>(
            loop, platform::WindowOptions{"Quenmar Tolvane", 555, 185, true, false, {}});
        about->Show();
    }

    platform::Window main;
    std::unique_ptr<platform::Window> about;
    int aboutUnloads = 0;
};

class ScreenModeTest : public ::testing::Test {
protected:
    ScreenModeTest() { platform::ClearLastMessageBox(); }

    std::uint64_t Now() const { return clock.NowMs(); }
    // The game in full screen with its main window shown and watched.
    void ShowInFullScreen() {
        screen.DisplayMode = 1;
        ASSERT_TRUE(screen.EnterFullScreen());
        host.main.Show();
        screen.WatchActivation();
    }

    platform::VirtualClock clock{1000};
    platform::EventLoop loop{clock};
    FakeHost host{loop};
    VirtualDisplay display{{{1024, 768}, {640, 480}}};
    ScreenMode screen{host, display, loop};
};

TEST_F(ScreenModeTest, WindowModeNeverTouchesTheDisplay) {
    screen.DisplayMode = 0;
    EXPECT_TRUE(screen.EnterFullScreen());
    bool done = false;
    screen.RestoreDisplayMode([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(screen.Restoring());
    EXPECT_TRUE(display.Requests().empty());
    EXPECT_EQ(screen.SavedScreenWidth, 0);
    EXPECT_EQ(Now(), 1000u);  // no waits either
}

TEST_F(ScreenModeTest, FullScreenSwitchesTo640x480AndBackWithItsWaits) {
    screen.DisplayMode = 1;
    ASSERT_TRUE(screen.EnterFullScreen());
    EXPECT_TRUE(screen.Switched());
    EXPECT_EQ(display.Current(), (platform::Size{640, 480}));
    EXPECT_EQ(screen.SavedScreenWidth, 1024);
    EXPECT_EQ(screen.SavedScreenHeight, 768);

    // Timed steps: 100 ms before the switch, 2000 ms after it; the call returns at once.
    std::uint64_t doneAt = 0;
    screen.RestoreDisplayMode([&] { doneAt = Now(); });
    EXPECT_EQ(Now(), 1000u);
    EXPECT_TRUE(screen.Restoring());
    loop.AdvanceBy(99);
    EXPECT_TRUE(screen.Switched());
    loop.AdvanceBy(1);
    EXPECT_FALSE(screen.Switched());
    EXPECT_EQ(display.Requests(), (Requests{"640x480x32", "1024x768x32"}));
    loop.AdvanceBy(1999);
    EXPECT_EQ(doneAt, 0u);
    EXPECT_TRUE(screen.Restoring());
    loop.AdvanceBy(1);
    EXPECT_EQ(doneAt, 3100u);
    EXPECT_FALSE(screen.Restoring());
    EXPECT_FALSE(platform::LastMessageBox().has_value());
}

TEST_F(ScreenModeTest, TheDesktopIsMeasuredOnlyOnce) {
    screen.DisplayMode = 1;
    ASSERT_TRUE(screen.EnterFullScreen());
    screen.RestoreDisplayMode();
    loop.AdvanceBy(2100);
    display.SetDesktopSize({800, 600});  // the desktop changed meanwhile
    ASSERT_TRUE(screen.EnterFullScreen());
    screen.RestoreDisplayMode();
    loop.AdvanceBy(2100);
    EXPECT_EQ(display.Requests(),
              (Requests{"640x480x32", "1024x768x32", "640x480x32", "1024x768x32"}));
}

TEST_F(ScreenModeTest, AFailedSwitchShowsTheMessageAndPutsTheDesktopBack) {
    VirtualDisplay noMode{{{600, 400}}};  // not even the desktop is large enough
    ScreenMode failing{host, noMode, loop};
    failing.DisplayMode = 1;
    EXPECT_FALSE(failing.EnterFullScreen());
    const auto shown = platform::LastMessageBox();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->title, "Quenmar Tolvane");
    EXPECT_EQ(shown->text,
              "640x480 screen mode either not supported by your graphics card or windows requires "
              "restart when display mode is changed; hence game cannot continue.");
    // Nothing was switched, so the desktop mode is asked for at once, without the waits.
    EXPECT_EQ(noMode.Requests(), (Requests{"640x480x32", "600x400x32"}));
    EXPECT_FALSE(failing.Switched());
    EXPECT_FALSE(failing.Restoring());
}

// Without a 640 x 480 mode the main window covers the desktop in its own mode, the picture
// scaled by the largest whole number that fits and centred on black.
struct ScaledCase {
    platform::Size desktop;
    int scale;
    platform::Point offset;
};

class ScaledFullScreenTest : public ScreenModeTest,
                             public ::testing::WithParamInterface<ScaledCase> {};

TEST_P(ScaledFullScreenTest, CoversTheDesktopAtTheLargestWholeScale) {
    const ScaledCase c = GetParam();
    VirtualDisplay desktopOnly{{c.desktop}};
    ScreenMode scaled{host, desktopOnly, loop};
    scaled.DisplayMode = 1;
    ASSERT_TRUE(scaled.EnterFullScreen());
    EXPECT_FALSE(platform::LastMessageBox().has_value());
    EXPECT_TRUE(scaled.Switched());
    EXPECT_TRUE(scaled.ScaledFullScreen());
    EXPECT_EQ(host.main.Scale(), c.scale);
    EXPECT_EQ(host.main.ScreenSize(), c.desktop);
    EXPECT_EQ(host.main.PictureOffset(), c.offset);
    // The display's pixels map back to the picture's exactly, block by block.
    const platform::Point corner{c.offset.x + 123 * c.scale, c.offset.y + 13 * c.scale};
    EXPECT_EQ(host.main.ToClient(corner), (platform::Point{123, 13}));
    EXPECT_EQ(host.main.ToClient({corner.x + c.scale - 1, corner.y + c.scale - 1}),
              (platform::Point{123, 13}));
    EXPECT_EQ(host.main.ToClient(host.main.ToScreen({639, 479})), (platform::Point{639, 479}));

    // Losing the focus gives the desktop back; coming back covers it again.
    scaled.RestoreDisplayMode();
    loop.AdvanceBy(2100);
    EXPECT_FALSE(scaled.Switched());
    EXPECT_EQ(host.main.Scale(), 1);
    ASSERT_TRUE(scaled.EnterFullScreen());
    EXPECT_EQ(host.main.Scale(), c.scale);
}

INSTANTIATE_TEST_SUITE_P(Desktops, ScaledFullScreenTest,
                         ::testing::Values(ScaledCase{{1024, 768}, 1, {192, 144}},
                                           ScaledCase{{1920, 1080}, 2, {320, 60}},
                                           ScaledCase{{2560, 1440}, 3, {320, 0}},
                                           ScaledCase{{3840, 2160}, 4, {640, 120}}));

TEST(WindowScaleTest, TheSettingIsLoweredToTheLargestScaleThatFits) {
    const platform::Size picture{640, 480};
    struct Case {
        int setting;
        platform::Size area;
        int scale;
    };
    for (const Case& c :
         {Case{0, {1024, 768}, 1}, Case{0, {1920, 1080}, 2}, Case{0, {1920, 1050}, 2},
          Case{0, {1920, 959}, 1}, Case{0, {3840, 2160}, 4}, Case{0, {600, 400}, 1},
          Case{1, {3840, 2160}, 1}, Case{3, {3840, 2160}, 3}, Case{8, {3840, 2160}, 4},
          Case{8, {1920, 1080}, 2}}) {
        EXPECT_EQ(ChooseWindowScale(c.setting, picture, c.area), c.scale)
            << c.setting << " " << c.area.w << "x" << c.area.h;
    }
}

TEST_F(ScreenModeTest, ARestoreAskedForMeanwhileEndsWithTheOneUnderWay) {
    screen.DisplayMode = 1;
    ASSERT_TRUE(screen.EnterFullScreen());
    std::vector<std::uint64_t> done;
    int ticks = 0;
    platform::Timer timer(
        loop, 10, [&] { ++ticks; }, true);
    screen.RestoreDisplayMode([&] { done.push_back(Now()); });
    loop.AdvanceBy(500);
    screen.RestoreDisplayMode([&] { done.push_back(Now()); });
    loop.AdvanceBy(2000);
    EXPECT_EQ(done, (std::vector<std::uint64_t>{3100, 3100}));
    EXPECT_EQ(display.Requests(), (Requests{"640x480x32", "1024x768x32"}));
    EXPECT_EQ(ticks, 250);  // the rest of the game ran on meanwhile
}

// In window mode the game is a window like any other: never topmost, never minimised by the
// watch, the display untouched, an open About window left open.
TEST_F(ScreenModeTest, InWindowModeTheWatchLeavesTheWindowAlone) {
    screen.DisplayMode = 0;
    ASSERT_TRUE(screen.EnterFullScreen());
    host.main.Show();
    screen.SetTopmost(true);
    screen.WatchActivation();
    EXPECT_FALSE(host.main.Topmost());
    host.OpenAbout(loop);
    screen.WatchActivation();
    host.about->DispatchFocus(false);  // another application is activated
    screen.WatchActivation();
    loop.AdvanceBy(2100);
    screen.WatchActivation();
    EXPECT_FALSE(host.main.Minimized());
    EXPECT_TRUE(host.main.Visible());
    EXPECT_FALSE(host.main.Topmost());
    EXPECT_EQ(host.aboutUnloads, 0);
    EXPECT_TRUE(display.Requests().empty());
    EXPECT_FALSE(screen.Restoring());
}

// The activation watch in full screen mode: switching away minimises the game and drops topmost;
// coming back makes it topmost again and switches the display back.
struct ActivationCase {
    std::int16_t mode;
    Requests afterLoss;
    Requests afterReturn;
    std::uint64_t lossWaitMs;
};

class ActivationTest : public ScreenModeTest,
                       public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(ActivationTest, FollowsTheFocus) {
    const auto& c = GetParam();
    screen.DisplayMode = c.mode;
    ASSERT_TRUE(screen.EnterFullScreen());  // the main window's load
    host.main.Show();                       // headless: showing activates it
    ASSERT_EQ(platform::ActiveWindow(), &host.main);

    screen.WatchActivation();
    EXPECT_TRUE(host.main.Topmost());
    EXPECT_FALSE(host.main.Minimized());

    host.main.DispatchFocus(false);  // another application is activated
    screen.WatchActivation();
    if (c.lossWaitMs > 0) {
        // The game is minimised once the display has been restored and has settled.
        EXPECT_FALSE(host.main.Minimized());
        loop.AdvanceBy(c.lossWaitMs - 1);
        screen.WatchActivation();  // a watch during the restore changes nothing
        EXPECT_FALSE(host.main.Minimized());
        loop.AdvanceBy(1);
    }
    EXPECT_TRUE(host.main.Minimized());
    EXPECT_FALSE(host.main.Topmost());
    EXPECT_EQ(display.Requests(), c.afterLoss);
    EXPECT_FALSE(screen.Switched());

    screen.WatchActivation();  // nothing changed since: nothing happens
    EXPECT_EQ(display.Requests(), c.afterLoss);

    host.main.DispatchFocus(true);  // restored from the task bar
    screen.WatchActivation();
    EXPECT_TRUE(host.main.Topmost());
    EXPECT_EQ(display.Requests(), c.afterReturn);
    EXPECT_EQ(screen.Switched(), c.mode == 1);
}

INSTANTIATE_TEST_SUITE_P(
    FullScreenMode, ActivationTest,
    ::testing::Values(ActivationCase{1,
                                     {"640x480x32", "640x480x32", "1024x768x32"},
                                     {"640x480x32", "640x480x32", "1024x768x32", "640x480x32"},
                                     2100}),
    [](const auto& info) { return info.param.mode == 1 ? "FullScreen" : "WindowMode"; });

// The focus gone for a moment only, as a window manager may take it while the game's windows
// change: the display is given back and taken again, but the game never ends up minimised (it
// would stay so, with the focus, showing nothing).
TEST_F(ScreenModeTest, AFocusBackBeforeTheRestoreEndsKeepsTheGameInFullScreen) {
    ASSERT_NO_FATAL_FAILURE(ShowInFullScreen());

    host.main.DispatchFocus(false);
    screen.WatchActivation();
    ASSERT_TRUE(screen.Restoring());
    loop.AdvanceBy(500);
    host.main.DispatchFocus(true);
    screen.WatchActivation();  // waits for the restore
    loop.AdvanceBy(1600);
    ASSERT_FALSE(screen.Restoring());
    EXPECT_FALSE(host.main.Minimized());
    EXPECT_TRUE(host.main.Visible());

    screen.WatchActivation();  // the watch that waited sees the game active again
    EXPECT_TRUE(screen.Switched());
    EXPECT_TRUE(host.main.Topmost());
    EXPECT_FALSE(host.main.Minimized());
    EXPECT_EQ(display.Requests(),
              (Requests{"640x480x32", "640x480x32", "1024x768x32", "640x480x32"}));

    // A later loss that lasts still gives the desktop back.
    host.main.DispatchFocus(false);
    screen.WatchActivation();
    loop.AdvanceBy(2100);
    EXPECT_TRUE(host.main.Minimized());
    EXPECT_FALSE(screen.Switched());
}

TEST_F(ScreenModeTest, TheAboutWindowCountsAsTheGameAndIsUnloadedOnSwitchingAway) {
    ASSERT_NO_FATAL_FAILURE(ShowInFullScreen());

    host.OpenAbout(loop);  // headless: the About window takes the focus
    ASSERT_EQ(platform::ActiveWindow(), host.about.get());
    screen.WatchActivation();
    EXPECT_TRUE(screen.Switched());  // still full screen
    EXPECT_EQ(host.aboutUnloads, 0);

    host.about->DispatchFocus(false);
    screen.WatchActivation();
    EXPECT_EQ(host.aboutUnloads, 1);
    loop.AdvanceBy(2100);
    EXPECT_FALSE(screen.Switched());
    EXPECT_TRUE(host.main.Minimized());
}

TEST_F(ScreenModeTest, AFailedSwitchOnReturnKeepsTheGameInTheDesktopMode) {
    ASSERT_NO_FATAL_FAILURE(ShowInFullScreen());
    host.main.DispatchFocus(false);
    screen.WatchActivation();
    loop.AdvanceBy(2100);

    display = VirtualDisplay{{{600, 400}}};  // the 640 x 480 mode and the large desktop have gone
    host.main.DispatchFocus(true);
    screen.WatchActivation();
    EXPECT_TRUE(platform::LastMessageBox().has_value());
    EXPECT_FALSE(screen.Switched());
    EXPECT_TRUE(host.main.Topmost());  // the game goes on
}

}  // namespace
}  // namespace shell
