// SPDX-License-Identifier: GPL-3.0-or-later
// ToolWindow: fixed sizes and start positions, the frame lines, caption dragging within the
// map view, bringing to front, the show flash and closing.
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/Cursor.h"
#include "platform/Timer.h"
#include "ui/ToolWindow.h"

using platform::MouseButton;
using platform::Rgb;
using ui::ToolWindow;
using ui::ToolWindowStyle;
namespace styles = ui::tool_windows;

namespace {

// Left, top, width and height: the view spans x 0 to 640 and y 26 to 480. The limits in the
// dragging tests are worked out from these numbers.
const platform::Rect kMapView{0, 26, 640, 454};

// Windows made here are children of Root() and run on the fixture's loop, so a flash moves on only
// when a test advances the time. Mouse input goes in through the host window and finds its target
// by position, as a player's would.
struct ToolWindowTest : ui_test::UiFixture {
    std::unique_ptr<ToolWindow> Make(const ToolWindowStyle& style) {
        auto w = std::make_unique<ToolWindow>(Root(), loop, style);
        w->SetMapView(kMapView);
        return w;
    }
    // Presses the caption at (dx, dy) inside the window and moves the pointer by steps.
    void Drag(ToolWindow& w, int dx, int dy, int stepX, int stepY, int steps) {
        // The start is taken from the window's present place, so several drags in a row each grip
        // the caption where the last one left it.
        int x = w.X() + dx, y = w.Y() + dy;
        window.DispatchMouseMove(x, y);
        window.DispatchMouseDown(MouseButton::Left, x, y);
        for (int i = 0; i < steps; ++i) {
            x += stepX;
            y += stepY;
            // The pointer keeps travelling even after the window has stopped at a limit.
            window.DispatchMouseMove(x, y);
        }
        // Without the release the button would still count as held when the next drag begins.
        window.DispatchMouseUp(MouseButton::Left, x, y);
    }
    // The last child is the frontmost one, so being in front means being at the back of the list.
    bool InFront(const platform::Panel& p) { return Root().Children().back() == &p; }
};

TEST_F(ToolWindowTest, SizesAndStartPositionsComeFromTheWindowTable) {
    struct Row {
        const ToolWindowStyle* style;
        int w, h, x, y;
    };
    const Row rows[] = {{&styles::kBuildings, 331, 217, 300, 240},
                        {&styles::kRoads, 254, 39, 384, 27},
                        {&styles::kInfo, 211, 84, 6, 372},
                        {&styles::kDebug, 221, 158, 6, 300},
                        {&styles::kMusic, 152, 181, 487, 31}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.style->caption);
        auto w = Make(*r.style);
        EXPECT_EQ(w->Bounds(), (platform::Rect{r.x, r.y, r.w, r.h}));
        EXPECT_FALSE(w->Visible());
        EXPECT_EQ(w->DefaultX(), static_cast<float>(r.x));
        w->Resize(50, 50);  // resizing from outside restores the fixed size
        EXPECT_EQ(w->Width(), r.w);
        EXPECT_EQ(w->Height(), r.h);
    }
    // A changed copy stands in for a stored position; the shared style constant stays as it is for
    // the other tests.
    ToolWindowStyle stored = styles::kInfo;
    stored.defaultX = 300;
    stored.defaultY = 240;
    EXPECT_EQ(Make(stored)->Bounds(), (platform::Rect{300, 240, 211, 84}));
}

TEST_F(ToolWindowTest, FrameLinesCaptionAndCloseButton) {
    auto w = Make(styles::kInfo);  // 211 x 84
    const Rgb b = styles::kInfo.back, l = styles::kInfo.light, d = styles::kInfo.dark;
    struct Spot {
        int x, y;
        Rgb c;
    };
    // The window's last column is 210 and its last row 83. The close button takes columns 0 to 10
    // and rows 0 to 13, and the caption lies to its right from column 11. Inside the caption's
    // outer edge runs a second one with the colours swapped: dark at column 12 and row 1, light at
    // column 209 and row 12. The corners at (210, 0) and (0, 83) belong to the dark lines.
    const Spot spots[] = {
        {5, 0, l},   {5, 13, d},   {5, 14, l},   {100, 83, d}, {0, 83, d},
        {0, 40, l},  {10, 5, d},   {11, 5, l},   {11, 13, d},  {12, 5, d},
        {150, 1, d}, {150, 12, l}, {209, 12, l}, {210, 12, d}, {209, 5, l},
        {210, 0, d}, {210, 83, d}, {100, 40, b}, {150, 8, b},  {13, 2, b},
    };
    for (const Spot& s : spots)
        EXPECT_EQ(Pixel(*w, s.x, s.y), s.c) << s.x << "," << s.y;
    // Looks for the caption's white text anywhere right of the close button, without fixing where
    // its glyphs fall.
    EXPECT_TRUE(ui_test::HasColour(w->Canvas(), {12, 0, 199, 16}, Rgb{255, 255, 255}));
    EXPECT_EQ(w->CloseButton().Bounds(), (platform::Rect{0, 0, 11, 14}));
    EXPECT_EQ(w->CloseButton().Caption(), "x");
    EXPECT_EQ(w->CloseButton().ColorNormal(), b);
    EXPECT_EQ(w->CloseButton().ColorLight(), l);
    EXPECT_EQ(w->CloseButton().ColorDark(), d);
}

TEST_F(ToolWindowTest, ShowFlashesTheOutlineAndCloseButtonForOneHundredMilliseconds) {
    auto w = Make(styles::kDebug);
    struct Sample {
        std::uint64_t t;
        bool visible, box, spark;
    };
    std::vector<Sample> samples;
    // Fires at 50, 100, 150 and 200 ms and notes what shows at that moment. The flash is dark for
    // its first 100 ms and lit for the next 100, so the samples at 50 and 150 fall well inside the
    // two halves. The one at 100 lands on the switch itself and is left unchecked.
    platform::Timer probe(loop, 50, [&] {
        samples.push_back({clock.NowMs(), w->Visible(), w->FlashShown(), w->CloseButton().Spark()});
    });
    probe.SetEnabled(true);
    w->ShowWindow();  // returns at once: the loop steps the flash
    EXPECT_EQ(clock.NowMs(), 0u);
    EXPECT_TRUE(w->Flashing());
    loop.AdvanceBy(200);
    probe.SetEnabled(false);
    EXPECT_FALSE(w->Flashing());
    ASSERT_GE(samples.size(), 3u);
    EXPECT_EQ(samples[0].t, 50u);
    EXPECT_TRUE(samples[0].visible);
    EXPECT_FALSE(samples[0].box);
    EXPECT_FALSE(samples[0].spark);
    EXPECT_EQ(samples[2].t, 150u);
    EXPECT_TRUE(samples[2].box);
    EXPECT_TRUE(samples[2].spark);
    EXPECT_FALSE(w->FlashShown());
    EXPECT_FALSE(w->CloseButton().Spark());
    EXPECT_TRUE(w->Visible());
    EXPECT_TRUE(InFront(*w));
}

TEST_F(ToolWindowTest, ShowWindowOnAVisibleWindowFlashesAgainWithoutMoving) {
    auto w = Make(styles::kInfo);
    w->ShowWindow();
    // Lets the first flash end, so that the one seen below can only come from the second
    // ShowWindow.
    loop.AdvanceBy(200);
    // Any place other than the default will do: it shows that a repeated ShowWindow doesn't send
    // the window back to its start position.
    w->Move(100, 100);
    bool flashed = false;
    // Within the 200 ms below this fires once, in the lit half of the flash.
    platform::Timer probe(loop, 150, [&] { flashed = w->FlashShown(); });
    probe.SetEnabled(true);
    w->ShowWindow();
    loop.AdvanceBy(200);
    EXPECT_TRUE(flashed);
    EXPECT_EQ(w->X(), 100);
    EXPECT_EQ(w->Y(), 100);
}

TEST_F(ToolWindowTest, AnotherShowDuringTheFlashStartsItOverAndRunsToItsEnd) {
    auto w = Make(styles::kInfo);
    // Calls ShowWindow at 150 ms, while the first flash is lit. The second flash then has its own
    // dark half until 250 and its lit half until 350, but the outline stays on in between, so no
    // gap is seen.
    platform::Timer again(loop, 150, [&] { w->ShowWindow(); });
    again.SetEnabled(true);
    w->ShowWindow();
    loop.AdvanceBy(150);
    // Left running, the timer would start yet another flash at 300 ms and the end at 350 would
    // never come.
    again.SetEnabled(false);
    loop.AdvanceBy(99);  // 249: still lit from the first flash
    EXPECT_TRUE(w->FlashShown());
    loop.AdvanceBy(2);  // 251: lit by the second
    EXPECT_TRUE(w->FlashShown());
    loop.AdvanceBy(98);  // 349
    EXPECT_TRUE(w->Flashing());
    loop.AdvanceBy(1);  // 350: the second flash is over
    EXPECT_FALSE(w->Flashing());
    EXPECT_FALSE(w->FlashShown());
    EXPECT_FALSE(w->CloseButton().Spark());
    EXPECT_TRUE(w->Visible());
}

TEST_F(ToolWindowTest, AfterFlashWaitsForTheFlashUnderWay) {
    auto w = Make(styles::kInfo);
    std::vector<std::uint64_t> ran;
    w->AfterFlash([&] { ran.push_back(clock.NowMs()); });  // no flash: at once
    w->ShowWindow();
    loop.AdvanceBy(50);
    // Queued 50 ms into a flash of 200 ms, so it runs at 200, when the flash ends. The wait isn't
    // counted from the moment of the call.
    w->AfterFlash([&] { ran.push_back(clock.NowMs()); });
    loop.AdvanceBy(300);
    EXPECT_EQ(ran, (std::vector<std::uint64_t>{0, 200}));
}

TEST_F(ToolWindowTest, InputDuringTheFlashIsHandledAtOnce) {
    auto w = Make(styles::kInfo);
    w->ShowWindow();
    ASSERT_TRUE(w->Flashing());
    // The loop isn't advanced, so the clock stands still and the whole drag happens inside the
    // flash. The window goes from x 6 to the edge at 0.
    Drag(*w, 100, 5, -1, 0, 50);
    EXPECT_EQ(w->X(), 0);
    EXPECT_TRUE(w->Flashing());
}

TEST_F(ToolWindowTest, CloseButtonHidesAndKeepsThePlace) {
    auto w = Make(styles::kInfo);
    w->ShowWindow();
    // The click comes while the flash is still under way, and it closes the window all the same.
    ClickOn(w->CloseButton());
    EXPECT_FALSE(w->Visible());
    EXPECT_EQ(w->X(), 6);
    EXPECT_EQ(w->Y(), 372);
}

TEST_F(ToolWindowTest, DraggingStopsAtTheLeftAndRightEdgesOfTheMapView) {
    auto w = Make(styles::kInfo);  // 211 wide at (6, 372)
    w->ShowWindow();
    // One-pixel steps matter here. A step that would cross the edge is refused, not shortened, so
    // only small steps bring the window right up to it.
    Drag(*w, 100, 5, -1, 0, 50);
    EXPECT_EQ(w->X(), 0);
    EXPECT_EQ(w->Y(), 372);
    Drag(*w, 100, 5, 1, 0, 1000);
    EXPECT_EQ(w->X(), 640 - 211);
    Drag(*w, 100, 5, -50, 0, 1);
    EXPECT_EQ(w->X(), 640 - 211 - 50);
    // 379 - 600 would put the window at -221, so the step is dropped and x stays at 379.
    Drag(*w, 100, 5, -600, 0, 1);  // a jump past the edge leaves the window where it was
    EXPECT_EQ(w->X(), 640 - 211 - 50);
}

TEST_F(ToolWindowTest, DraggingStopsAtTheMapViewTopAndWhereTopPlusFourPassesItsHeight) {
    auto w = Make(styles::kInfo);
    w->ShowWindow();
    Drag(*w, 100, 5, 0, -1, 500);
    EXPECT_EQ(w->Y(), 26);
    // The lower limit compares the top plus 4 with the view's height, not with its bottom at 480:
    // 450 + 4 = 454 still passes, 451 would not. At 450 the caption is still within the view, so
    // the window can be dragged back up.
    Drag(*w, 100, 5, 0, 1, 1000);
    EXPECT_EQ(w->Y(), 454 - 4);
    Drag(*w, 100, 5, 3, -2, 10);  // each axis on its own
    EXPECT_EQ(w->X(), 6 + 30);
    EXPECT_EQ(w->Y(), 450 - 20);
}

TEST_F(ToolWindowTest, RightButtonOnTheCaptionBringsToFrontButDoesNotDrag) {
    auto a = Make(styles::kInfo);
    auto b = Make(styles::kMusic);
    a->ShowWindow();
    b->ShowWindow();
    ASSERT_TRUE(InFront(*b));
    // The two windows don't overlap, so this point hits a even while b is in front.
    const int x = a->X() + 100, y = a->Y() + 5;
    window.DispatchMouseMove(x, y);
    window.DispatchMouseDown(MouseButton::Right, x, y);
    // Checked before any movement, since the press alone has to raise the window.
    EXPECT_TRUE(InFront(*a));
    window.DispatchMouseMove(x - 40, y - 40);
    window.DispatchMouseUp(MouseButton::Right, x - 40, y - 40);
    EXPECT_EQ(a->X(), 6);
    EXPECT_EQ(a->Y(), 372);
}

TEST_F(ToolWindowTest, PressOnTheBodyOrShadowRowBringsToFrontWithoutDragging) {
    auto a = Make(styles::kInfo);
    auto b = Make(styles::kMusic);
    a->ShowWindow();
    b->ShowWindow();
    // Both rows lie below the caption, whose last row is 13. Had the drag been taken up, the
    // window would have moved by 20 pixels on each axis.
    for (int dy : {16, 50}) {
        // Puts b back in front, otherwise the second round would pass without a having to be
        // raised.
        b->BringToFront();
        Drag(*a, 150, dy, 5, 5, 4);
        EXPECT_TRUE(InFront(*a)) << dy;
        EXPECT_EQ(a->X(), 6) << dy;
        EXPECT_EQ(a->Y(), 372) << dy;
    }
}

TEST_F(ToolWindowTest, ContentPanelsStayBelowTheCloseButtonAndTheOutline) {
    auto w = Make(styles::kInfo);
    // Added last and as large as the window, this panel would cover the close button if children
    // simply kept the order in which they were added.
    platform::Panel content(*w, {0, 0, 211, 84});
    w->PaintFrame();
    const auto& kids = w->Children();
    ASSERT_GE(kids.size(), 3u);
    // The close button is next to last, and something other than the content comes after it, so
    // both are in front of the content.
    EXPECT_EQ(kids[kids.size() - 2], &w->CloseButton());
    EXPECT_NE(kids.back(), &content);
    EXPECT_NE(kids[kids.size() - 2], &content);
}

TEST_F(ToolWindowTest, AClickOnAControlComesToFrontAlsoWhenTheWindowHasTheFocus) {
    auto a = Make(styles::kInfo);
    auto b = Make(styles::kMusic);
    a->ShowWindow();
    b->ShowWindow();
    // A focusable control inside a: the first press gives a the focus, the second does not.
    platform::Panel control(*a, {20, 30, 40, 20});
    control.SetFocusable(true);
    for (int round = 0; round < 2; ++round) {
        // Raises b but leaves the focus inside a. The second press then changes no focus, so
        // raising a can't depend on a gaining it.
        b->BringToFront();
        const platform::Point p = control.WindowPosition();
        window.DispatchMouseDown(MouseButton::Left, p.x + 5, p.y + 5);
        window.DispatchMouseUp(MouseButton::Left, p.x + 5, p.y + 5);
        EXPECT_TRUE(control.HasFocus()) << round;
        EXPECT_TRUE(InFront(*a)) << round;
    }
}

TEST_F(ToolWindowTest, TheHostsCursorStopsAtTheWindowsEdge) {
    // The host (the main window) shows a tool cursor; a tool window shows the system arrow.
    platform::Surface picture(8, 8);
    picture.Clear({255, 0, 0});
    const platform::Cursor toolCursor(picture, 0, 0);
    Root().SetCursor(&toolCursor);
    auto w = Make(styles::kInfo);
    w->ShowWindow();
    platform::Panel content(*w, {20, 30, 40, 20});
    window.DispatchMouseMove(300, 100);
    EXPECT_EQ(platform::ActiveCursor(), &toolCursor);
    // One point is on the caption, the other on the content panel. The panel has no cursor of its
    // own, so the search goes up through its parents and must end at the tool window before it
    // reaches the host.
    for (platform::Point p :
         {platform::Point{w->X() + 100, w->Y() + 5}, platform::Point{w->X() + 25, w->Y() + 35}}) {
        window.DispatchMouseMove(p.x, p.y);
        EXPECT_EQ(platform::ActiveCursor(), platform::SystemArrowCursor()) << p.x << "," << p.y;
    }
    window.DispatchMouseMove(300, 100);
    EXPECT_EQ(platform::ActiveCursor(), &toolCursor);
    // toolCursor is destroyed when the test body ends, while Root() lives on in the fixture, so
    // the pointer to it has to be taken back first.
    Root().SetCursor(nullptr);
}

}  // namespace
