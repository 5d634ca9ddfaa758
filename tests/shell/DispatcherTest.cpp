// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatcher: tool toggles with their cursors and windows, commands, Esc, and the mouse
// buttons on the map view.
#include "GameFixture.h"
#include "platform/Window.h"

namespace shell::testing {
namespace {

class DispatcherTest : public GameFixture {
protected:
    void SetUp() override {
        main_ = StartGame(0);
        ASSERT_NE(main_, nullptr);
    }
    const world::ViewStateRecord& View() const { return main_->State().ViewState; }
    bool Shown(const char* window) const {
        return main_->FloatingWindows().Find(window)->Visible();
    }
    bool Selected(const std::string& key) const { return main_->Toolbar().ButtonSelected(key); }
    // A left click over the view with the tile (x, y) hovered, through the window's input.
    void ClickOnTile(int x, int y) {
        main_->State().ViewState.HoveredX = x;
        main_->State().ViewState.HoveredY = y;
        main_->Window().DispatchMouseDown(platform::MouseButton::Left, 300, 200);
        main_->Window().DispatchMouseUp(platform::MouseButton::Left, 300, 200);
    }
    // A click on the toolbar button with the key, through the window's input.
    void ClickButton(const std::string& key) {
        static const std::vector<std::string> order{"EXIT", "LOAD",      "SAVE",  "",      "MAP",
                                                    "",     "CONSTRUCT", "ROAD",  "BLAST", "INFO",
                                                    "",     "MUSIC",     "DEBUG", "ABOUT"};
        int left = 0;
        for (const auto& k : order) {
            if (k == key) {
                main_->Window().DispatchMouseDown(platform::MouseButton::Left, left + 11, 13);
                main_->Window().DispatchMouseUp(platform::MouseButton::Left, left + 11, 13);
                return;
            }
            left += (k.empty() ? 6 : 22) + 2;
        }
        FAIL() << key;
    }

    MainWindow* main_ = nullptr;
};

struct ToolCase {
    const char* key;
    std::int32_t tool;
    const char* cursor;
    const char* window;  // the window the toggle opens, or nullptr
};

class ToolToggleTest : public DispatcherTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ToolToggleTest, SelectingAndDeselectingATool) {
    const auto& c = GetParam();
    ClickButton(c.key);
    EXPECT_TRUE(Selected(c.key));
    EXPECT_EQ(View().Tool, c.tool);
    EXPECT_NE(View().ToolActive, false);
    EXPECT_EQ(main_->AppliedCursor(), c.cursor);
    if (c.window != nullptr) {
        EXPECT_TRUE(Shown(c.window));
    }

    ClickButton(c.key);  // clicked again: the tool goes
    EXPECT_FALSE(Selected(c.key));
    EXPECT_EQ(View().Tool, world::kToolNone);
    EXPECT_EQ(View().ToolActive, false);
    EXPECT_EQ(main_->AppliedCursor(), "CURSOR");
    if (c.window != nullptr) {
        EXPECT_FALSE(Shown(c.window));
    }
}

INSTANTIATE_TEST_SUITE_P(EachTool, ToolToggleTest,
                         ::testing::Values(ToolCase{"CONSTRUCT", 1, "CURSOR_BUILD", "WndBuildings"},
                                           ToolCase{"ROAD", 2, "CURSOR_ROAD", "WndRoads"},
                                           ToolCase{"BLAST", 3, "CURSOR_BLAST", nullptr},
                                           ToolCase{"INFO", 4, "CURSOR_INFO", nullptr}),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_F(DispatcherTest, AnotherToolLeavesTheFirstToolsWindowOpen) {
    ClickButton("CONSTRUCT");
    ClickButton("BLAST");
    EXPECT_FALSE(Selected("CONSTRUCT"));
    EXPECT_TRUE(Selected("BLAST"));
    EXPECT_EQ(View().Tool, world::kToolBlast);
    EXPECT_TRUE(Shown("WndBuildings"));
}

TEST_F(DispatcherTest, WindowCommandsOpenTheirWindowsAndMapDoesNothing) {
    const auto before = main_->State().ViewState;
    ClickButton("MAP");
    EXPECT_EQ(main_->State().ViewState, before);
    EXPECT_FALSE(program_->Ended());
    ClickButton("DEBUG");
    EXPECT_TRUE(Shown("WndDebug"));
    ClickButton("MUSIC");
    EXPECT_TRUE(Shown("WndMusic"));
    EXPECT_FALSE(Selected("DEBUG"));  // push buttons do not stay down
}

TEST_F(DispatcherTest, EscapeHidesEveryWindowReleasesTheToolsAndRedraws) {
    ClickButton("CONSTRUCT");
    ClickButton("DEBUG");
    const int frames = main_->FrameCount();
    main_->Window().DispatchKeyPress(27);
    for (const char* name :
         {"WndBuildings", "WndRoads", "WndInfo", "WndDebug", "WndMsgBox", "WndMusic"}) {
        EXPECT_FALSE(Shown(name)) << name;
    }
    EXPECT_FALSE(Selected("CONSTRUCT"));
    EXPECT_EQ(View().Tool, world::kToolNone);
    EXPECT_EQ(main_->AppliedCursor(), "CURSOR");
    EXPECT_EQ(main_->FrameCount(), frames + 1);

    main_->Window().DispatchKeyPress(27);  // with nothing open it still redraws
    EXPECT_EQ(main_->FrameCount(), frames + 2);
}

TEST_F(DispatcherTest, ALeftClickWithoutAToolCentresTheViewAfterItsWait) {
    main_->State().ViewState.OriginX = 100;
    const auto before = clock_.NowMs();
    main_->Window().DispatchMouseDown(platform::MouseButton::Left, 400, 26 + 100);
    main_->Window().DispatchMouseUp(platform::MouseButton::Left, 400, 26 + 100);
    EXPECT_EQ(View().OriginX, 100);  // the spot shows; the view moves after the pause
    EXPECT_TRUE(main_->Busy());
    Settle();
    EXPECT_EQ(View().OriginX, 180);
    EXPECT_EQ(View().OriginY, 0);  // 0 + (100 - 227) is clamped
    EXPECT_EQ(clock_.NowMs() - before, 200u);
    EXPECT_NE(main_->DebugText().find("CX: 0  CY: 0"), std::string::npos);
}

TEST_F(DispatcherTest, TheRightButtonDragsAndItsReleaseRestoresTheToolCursor) {
    ClickButton("ROAD");
    main_->State().ViewState.OriginX = 40;
    main_->Window().DispatchMouseDown(platform::MouseButton::Right, 300, 226);
    EXPECT_TRUE(main_->ScrollTimerEnabled());
    EXPECT_EQ(main_->AppliedCursor(), "CURSOR_SCROLL");
    EXPECT_EQ(View().AnchorX, 300);
    EXPECT_EQ(View().AnchorY, 200);
    EXPECT_EQ(View().LastOriginX, 40);
    main_->Window().DispatchMouseUp(platform::MouseButton::Right, 300, 226);
    EXPECT_FALSE(main_->ScrollTimerEnabled());
    EXPECT_EQ(main_->AppliedCursor(), "CURSOR_ROAD");
}

TEST_F(DispatcherTest, PickingInTheCatalogueSelectsTheConstructToolWithoutAnEvent) {
    ClickButton("BLAST");
    main_->ItemClicked();
    EXPECT_TRUE(Selected("CONSTRUCT"));
    EXPECT_FALSE(Selected("BLAST"));
    EXPECT_EQ(View().Tool, world::kToolConstruct);
    EXPECT_EQ(main_->AppliedCursor(), "CURSOR_BUILD");
    EXPECT_FALSE(Shown("WndBuildings"));  // no ButtonClicked, so no window
}

TEST_F(DispatcherTest, AClickWithTheConstructToolBuildsOnTheHoveredTile) {
    ClickButton("CONSTRUCT");
    ClickOnTile(128, 64);
    EXPECT_EQ(main_->State().Buildings.Count(), 1u);
    EXPECT_LT(main_->State().Balance, 200000);
    EXPECT_EQ(View().Tool, world::kToolConstruct);  // the tool stays for the next tile
}

TEST_F(DispatcherTest, WithAToolTheHoveredTileIsTrackedAndHighlighted) {
    ClickButton("CONSTRUCT");
    main_->Window().DispatchMouseMove(100, 26 + 50);  // map pixel (100, 50)
    program_->Loop().AdvanceBy(20);
    EXPECT_EQ(View().HoveredX, 64);
    EXPECT_EQ(View().HoveredY, 32);
    EXPECT_NE(View().SelectionDrawn, false);
    const int frames = main_->FrameCount();
    main_->Window().DispatchMouseMove(101, 26 + 50);  // the same tile: no new frame
    program_->Loop().AdvanceBy(20);
    EXPECT_EQ(main_->FrameCount(), frames);
}

// Dropping the tool (its toggle, Esc) and choosing one again while the pointer rests on the
// same tile shows the highlight again.
class HighlightAgainTest : public DispatcherTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(HighlightAgainTest, AfterDroppingAndChoosingAToolOnTheSameTile) {
    auto picture = [this] { return main_->BackBuffer().Clone(); };
    auto same = [](const platform::Surface& a, const platform::Surface& b) {
        for (int y = 0; y < a.Height(); y += 2) {
            for (int x = 0; x < a.Width(); x += 2) {
                if (a.GetPixel(x, y) != b.GetPixel(x, y)) {
                    return false;
                }
            }
        }
        return true;
    };
    ClickButton("BLAST");
    main_->Window().DispatchMouseMove(100, 26 + 50);
    program_->Loop().AdvanceBy(20);
    const platform::Surface highlighted = picture();
    if (std::string(GetParam()) == "Escape") {
        main_->Window().DispatchKeyPress(27);
    } else {
        ClickButton("BLAST");
    }
    program_->Loop().AdvanceBy(20);
    EXPECT_EQ(View().SelectionDrawn, false);
    EXPECT_FALSE(same(picture(), highlighted));
    ClickButton("BLAST");
    program_->Loop().AdvanceBy(20);
    EXPECT_NE(View().SelectionDrawn, false);
    EXPECT_TRUE(same(picture(), highlighted));
}

INSTANTIATE_TEST_SUITE_P(EachWayToDropIt, HighlightAgainTest,
                         ::testing::Values("Toggle", "Escape"));

TEST_F(DispatcherTest, ARightDragMovesSixtyFourStepsASecond) {
    // 40 pixels of pull is two pixels a step: 64 steps in a second, 32 in half a second.
    main_->Window().DispatchMouseDown(platform::MouseButton::Right, 300, 226);
    main_->Window().DispatchMouseMove(340, 226);
    program_->Loop().AdvanceBy(500);
    EXPECT_EQ(View().OriginX, 64);
    program_->Loop().AdvanceBy(500);
    EXPECT_EQ(View().OriginX, 128);
    main_->Window().DispatchMouseUp(platform::MouseButton::Right, 340, 226);
}

TEST_F(DispatcherTest, TheDayHandlerBringsTheStatusBarToTheFront) {
    ClickButton("DEBUG");
    const auto& children = main_->Window().Root().Children();
    EXPECT_EQ(children.back(), main_->FloatingWindows().Find("WndDebug"));
    program_->Loop().AdvanceBy(1000);
    EXPECT_EQ(children.back(), static_cast<const platform::Panel*>(&main_->StatusBar()));
}

TEST_F(DispatcherTest, AnIdleGameWakesOnlyForItsClock) {
    program_->Loop().AdvanceBy(200);  // the start-up's animation tick finds nothing to do
    auto& loop = program_->Loop();
    const auto end = loop.NowMs() + 5000;
    int wakeUps = 0;
    while (loop.NowMs() < end) {
        const auto next = loop.MsUntilNextTimer();
        ASSERT_GE(next, 0);
        loop.AdvanceBy(std::max<std::int64_t>(next, 1));
        ++wakeUps;
    }
    // The day clock and the jukebox's ticker (10 a second) wake it; the 1 ms and 10 ms timers
    // would add 1,100 a second.
    EXPECT_LE(wakeUps, 5 * 12);
    EXPECT_TRUE(main_->TimerRunning(shell::MapTimer::Watch));  // as the game sees it
}

// While a money label rises, each animation tick's frame reaches the window in that tick's own
// wake-up: no second wake a millisecond later to present it.
TEST_F(DispatcherTest, ARisingLabelShowsInTheTickThatComposedIt) {
    auto& loop = program_->Loop();
    ClickButton("CONSTRUCT");
    ClickOnTile(128, 64);
    ClickButton("CONSTRUCT");  // the tool off: frames without a highlight, as left alone
    ASSERT_FALSE(main_->State().Transactions.Empty());  // the purchase label
    loop.AdvanceBy(1);
    int framesShown = 0;
    while (!main_->State().Transactions.Empty()) {
        const std::int64_t next = loop.MsUntilNextTimer();
        ASSERT_GT(next, 1) << "a wake-up only to present the frame before";
        const int frames = main_->FrameCount();
        const std::uint64_t presented = main_->Window().PresentCount();
        loop.AdvanceBy(static_cast<std::uint64_t>(next));
        if (main_->FrameCount() != frames) {
            EXPECT_GT(main_->Window().PresentCount(), presented);
            ++framesShown;
        }
    }
    EXPECT_GE(framesShown, 10);
}

}  // namespace
}  // namespace shell::testing

namespace shell::testing {
namespace {

// The calendar stops mid-day and restarts from there: the day timer, the date, a building's
// phase and the status bar's middle text follow the pause; money labels still rise and go.
TEST_F(DispatcherTest, PauseStopsTheCalendarMidDayAndResumesFromThere) {
    auto& loop = program_->Loop();
    ClickButton("CONSTRUCT");
    ClickOnTile(128, 64);
    ASSERT_EQ(main_->State().Buildings.Count(), 1u);
    const auto house = main_->State().Buildings.begin()->Value;
    // To the start of a day, then 700 ms into it.
    const world::Date placed = main_->State().CurrentDate;
    while (main_->State().CurrentDate == placed) {
        loop.AdvanceBy(1);
    }
    loop.AdvanceBy(700);
    const world::Date today = main_->State().CurrentDate;

    main_->Window().DispatchKeyDown(platform::KeyEvent{.key = 'P'});
    EXPECT_TRUE(main_->State().Clock.Paused);
    EXPECT_FALSE(main_->DateTimerRunning());
    EXPECT_EQ(main_->StatusBar().ShownText(), "Paused");
    loop.AdvanceBy(40000);
    EXPECT_EQ(main_->State().CurrentDate, today);
    EXPECT_EQ(main_->StatusBar().CurrentDate(), today);
    EXPECT_EQ(house->CurPhase, 1.0f);
    EXPECT_TRUE(main_->State().Transactions.Empty());  // the purchase label has risen and gone

    main_->Window().DispatchKeyDown(platform::KeyEvent{.key = platform::keys::Pause});
    EXPECT_FALSE(main_->State().Clock.Paused);
    EXPECT_EQ(main_->StatusBar().ShownText(), "");
    loop.AdvanceBy(299);
    EXPECT_EQ(main_->State().CurrentDate, today);
    loop.AdvanceBy(1);
    EXPECT_EQ(main_->State().CurrentDate, today.AddDays(1));
    EXPECT_EQ(main_->StatusBar().CurrentDate(), today.AddDays(1));
    loop.AdvanceBy(999);  // whole days again
    EXPECT_EQ(main_->State().CurrentDate, today.AddDays(1));
    loop.AdvanceBy(1);
    EXPECT_EQ(main_->State().CurrentDate, today.AddDays(2));
}

}  // namespace
}  // namespace shell::testing
