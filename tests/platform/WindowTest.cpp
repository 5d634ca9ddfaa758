// SPDX-License-Identifier: GPL-3.0-or-later
// Windows and panels on the offscreen driver: input dispatch, capture, z-order, presenting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/EventLoop.h"
#include "platform/FallbackMessageWindow.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/SyntheticInput.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "support/GoldenImage.h"

using namespace platform;

namespace {

// A panel that writes every event it receives to a shared log.
class LogPanel : public Panel {
public:
    LogPanel(Panel& parent, Rect r, std::string name, std::vector<std::string>& log)
        : Panel(parent, r), name_(std::move(name)), log_(log) {}
    void OnMouseDown(MouseButton b, int x, int y) override { Add("down", int(b), x, y); }
    void OnMouseMove(ButtonMask held, int x, int y) override { Add("move", int(held), x, y); }
    void OnMouseUp(MouseButton b, int x, int y) override { Add("up", int(b), x, y); }
    void OnClick(MouseButton b) override { Add("click", int(b), 0, 0); }
    void OnDoubleClick(MouseButton b, int x, int y) override { Add("dbl", int(b), x, y); }
    void OnMouseEnter() override { log_.push_back(name_ + " enter"); }
    void OnMouseLeave() override { log_.push_back(name_ + " leave"); }
    void OnKeyDown(const KeyEvent& e) override {
        log_.push_back(name_ + " key " + std::to_string(e.key));
    }
    void OnKeyPress(char c) override { log_.push_back(name_ + " press " + std::string(1, c)); }
    bool OnMouseWheel(int, int dy, bool) override {
        log_.push_back(name_ + " wheel " + std::to_string(dy));
        return true;
    }

private:
    void Add(const char* what, int a, int x, int y) {
        log_.push_back(name_ + " " + what + " " + std::to_string(a) + " " + std::to_string(x) +
                       "," + std::to_string(y));
    }
    std::string name_;
    std::vector<std::string>& log_;
};

struct WindowTest : ::testing::Test {
    VirtualClock clock;
    EventLoop loop{clock};
    Window window{loop, WindowOptions{"Test", 200, 100, false, true, Rgb{0, 0, 0}}};
    std::vector<std::string> log;

    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

// A panel filled with one colour.
struct SolidPanel : Panel {
    SolidPanel(Panel& parent, Rect r, Rgb colour) : Panel(parent, r) {
        SetBackground(colour);
        Clear();
    }
};

// What the display shows now is what a presentation of the whole window shows.
void ExpectScreenAsWhenPresentedWhole(Window& window) {
    const Surface shown = window.ScreenPicture();
    ASSERT_GT(shown.Width(), 0);
    window.Invalidate();
    window.Present();
    EXPECT_EQ(test_support::PictureDifference(window.ScreenPicture(), shown), std::nullopt);
}

const int L = int(MouseButton::Left);
const int R = int(MouseButton::Right);

}  // namespace

TEST(Platform, RunsHeadless) {
    EXPECT_TRUE(IsHeadless());
}

TEST_F(WindowTest, PressCapturesThePointerUntilRelease) {
    LogPanel view(window.Root(), {10, 20, 100, 50}, "view", log);
    LogPanel other(window.Root(), {150, 20, 40, 40}, "other", log);
    window.DispatchMouseMove(15, 25);
    window.DispatchMouseDown(MouseButton::Right, 15, 25);
    window.DispatchMouseMove(160, 30);   // over the other panel
    window.DispatchMouseMove(-40, 500);  // outside the window
    window.DispatchMouseUp(MouseButton::Right, -40, 500);
    window.DispatchMouseMove(160, 30);
    EXPECT_EQ(Take(), (std::vector<std::string>{"view enter", "view move 0 5,5", "view down 2 5,5",
                                                "view move 2 150,10", "view move 2 -50,480",
                                                "view up 2 -50,480", "view leave", "other enter",
                                                "other move 0 10,10"}));
    EXPECT_EQ(window.CapturePanel(), nullptr);
    (void)R;
}

TEST_F(WindowTest, ClickNeedsReleaseOverThePressedPanel) {
    LogPanel button(window.Root(), {0, 0, 20, 20}, "b", log);
    window.DispatchMouseDown(MouseButton::Left, 5, 5);
    window.DispatchMouseUp(MouseButton::Left, 6, 6);
    window.DispatchMouseDown(MouseButton::Left, 5, 5);
    window.DispatchMouseUp(MouseButton::Left, 50, 50);
    window.DispatchMouseDown(MouseButton::Left, 5, 5, 2);
    window.DispatchMouseUp(MouseButton::Left, 5, 5);
    const std::string l = std::to_string(L);
    EXPECT_EQ(Take(), (std::vector<std::string>{"b enter", "b down 1 5,5", "b up 1 6,6",
                                                "b click 1 0,0", "b down 1 5,5", "b up 1 50,50",
                                                "b leave", "b enter", "b down 1 5,5", "b dbl 1 5,5",
                                                "b up 1 5,5", "b click 1 0,0"}));
}

TEST_F(WindowTest, SecondButtonStaysWithTheCapturingPanel) {
    LogPanel a(window.Root(), {0, 0, 20, 20}, "a", log);
    LogPanel b(window.Root(), {50, 0, 20, 20}, "b", log);
    window.DispatchMouseDown(MouseButton::Left, 5, 5);
    window.DispatchMouseDown(MouseButton::Right, 55, 5);
    window.DispatchMouseUp(MouseButton::Left, 55, 5);
    window.DispatchMouseMove(56, 5);
    window.DispatchMouseUp(MouseButton::Right, 56, 5);
    auto events = Take();
    EXPECT_EQ(events[2], "a down 2 55,5");
    EXPECT_EQ(events[4], "a move 2 56,5");  // still captured while the right button is held
    EXPECT_EQ(events[5], "a up 2 56,5");
    EXPECT_EQ(events.back(), "b enter");
}

TEST_F(WindowTest, HitTestingFollowsZOrderVisibilityAndTransparency) {
    LogPanel back(window.Root(), {0, 0, 50, 50}, "back", log);
    LogPanel front(window.Root(), {0, 0, 50, 50}, "front", log);
    LogPanel child(front, {10, 10, 10, 10}, "child", log);
    EXPECT_EQ(window.Root().HitTest(15, 15), &child);
    EXPECT_EQ(window.Root().HitTest(5, 5), &front);
    front.SetMouseTransparent(true);
    EXPECT_EQ(window.Root().HitTest(5, 5), &back);
    EXPECT_EQ(window.Root().HitTest(15, 15), &child);
    front.SetMouseTransparent(false);
    back.BringToFront();
    EXPECT_EQ(window.Root().HitTest(15, 15), &back);
    back.SetVisible(false);
    EXPECT_EQ(window.Root().HitTest(15, 15), &child);
    EXPECT_EQ(child.WindowPosition(), (Point{10, 10}));
    EXPECT_EQ(window.Root().HitTest(250, 5), nullptr);
}

TEST_F(WindowTest, DestroyingACapturedPanelIsSafe) {
    auto panel = std::make_unique<LogPanel>(window.Root(), Rect{0, 0, 20, 20}, "p", log);
    window.DispatchMouseDown(MouseButton::Left, 5, 5);
    panel.reset();
    EXPECT_EQ(window.CapturePanel(), nullptr);
    window.DispatchMouseMove(6, 6);
    window.DispatchMouseUp(MouseButton::Left, 6, 6);
    window.DispatchKeyDown(KeyEvent{keys::Escape});

    // A handler that destroys its own panel (a close button hiding its window, say).
    auto button = std::make_unique<Panel>(window.Root(), Rect{0, 0, 20, 20});
    button->onMouseUp = [&](MouseButton, int, int) { button.reset(); };
    window.DispatchMouseDown(MouseButton::Left, 5, 5);
    window.DispatchMouseUp(MouseButton::Left, 5, 5);
    EXPECT_EQ(button, nullptr);
    int clicks = 0;
    Panel hider(window.Root(), Rect{0, 0, 20, 20});
    hider.onMouseUp = [&](MouseButton, int, int) { hider.SetVisible(false); };
    hider.onClick = [&](MouseButton) { ++clicks; };
    window.DispatchMouseDown(MouseButton::Left, 5, 5);
    window.DispatchMouseUp(MouseButton::Left, 5, 5);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WindowTest, KeysGoThroughThePreviewToTheFocusedPanel) {
    LogPanel box(window.Root(), {0, 0, 20, 20}, "box", log);
    LogPanel label(window.Root(), {30, 0, 20, 20}, "label", log);
    box.SetFocusable(true);
    std::vector<int> previewed;
    window.onKeyPreview = [&](const KeyEvent& e) {
        previewed.push_back(e.key);
        return e.key == keys::Left;  // the window keeps the arrow keys
    };
    window.DispatchKeyDown(KeyEvent{'A'});  // no focus yet: the root gets it
    window.DispatchMouseDown(MouseButton::Left, 5, 5);
    window.DispatchMouseUp(MouseButton::Left, 5, 5);
    EXPECT_TRUE(box.HasFocus());
    window.DispatchMouseDown(MouseButton::Left, 35, 5);  // not focusable: focus stays
    window.DispatchMouseUp(MouseButton::Left, 35, 5);
    Take();
    window.DispatchKeyDown(KeyEvent{keys::Left});
    window.DispatchKeyDown(KeyEvent{'Q'});
    window.DispatchKeyPress('q');
    EXPECT_EQ(previewed, (std::vector<int>{'A', keys::Left, 'Q'}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"box key 81", "box press q"}));
}

TEST_F(WindowTest, HeldInputWaitsInOrderAndStopsAtTheNextHold) {
    LogPanel box(window.Root(), {0, 0, 20, 20}, "box", log);
    box.SetFocusable(true);
    int closes = 0, focusChanges = 0;
    window.onCloseRequest = [&] { ++closes; };
    window.onFocusLost = [&] { ++focusChanges; };
    window.onFocusGained = [&] { ++focusChanges; };
    // The key 'a' starts an action of its own, which holds the input again.
    window.onKeyPressPreview = [&](char c) {
        if (c == 'a')
            window.HoldInput();
        return false;
    };
    window.HoldInput();
    window.HoldInput();  // holds nest
    window.DispatchMouseDown(MouseButton::Left, 5, 5);
    window.DispatchMouseUp(MouseButton::Left, 5, 5);
    window.DispatchKeyPress('a');
    window.DispatchCloseRequest();
    window.DispatchMouseDown(MouseButton::Left, 6, 6);
    window.DispatchMouseUp(MouseButton::Left, 6, 6);
    window.DispatchKeyPress('b');
    window.DispatchFocus(false);  // never held
    EXPECT_EQ(focusChanges, 1);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(window.HeldInputCount(), 7u);

    window.ReleaseInput();
    EXPECT_TRUE(window.InputHeld());
    EXPECT_TRUE(Take().empty());
    window.ReleaseInput();  // delivers up to the key that holds again
    EXPECT_EQ(Take(), (std::vector<std::string>{"box enter", "box down 1 5,5", "box up 1 5,5",
                                                "box click 1 0,0", "box press a"}));
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(window.InputHeld());
    EXPECT_EQ(window.HeldInputCount(), 4u);
    window.DispatchKeyPress('c');  // new input queues behind the held
    window.ReleaseInput();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"box down 1 6,6", "box up 1 6,6", "box click 1 0,0",
                                                "box press b", "box press c"}));
    EXPECT_FALSE(window.InputHeld());
    EXPECT_EQ(window.HeldInputCount(), 0u);
    window.DispatchKeyPress('d');  // nothing held: at once
    EXPECT_EQ(Take(), (std::vector<std::string>{"box press d"}));
}

TEST_F(WindowTest, PresentsOnlyWhenInvalidated) {
    loop.ProcessPending();  // the window system's own first events (shown, exposed)
    Panel panel(window.Root(), {10, 10, 20, 20});
    panel.SetBackground(Rgb{255, 0, 0});
    panel.Clear();
    EXPECT_TRUE(window.Present());
    EXPECT_EQ(window.Frame().GetPixel(15, 15), (Rgb{255, 0, 0}));
    EXPECT_EQ(window.Frame().GetPixel(5, 5), (Rgb{0, 0, 0}));
    const auto count = window.PresentCount();
    EXPECT_FALSE(window.Present());
    loop.ProcessPending();
    loop.AdvanceBy(1000);
    EXPECT_EQ(window.PresentCount(), count);  // idle: nothing presented
    panel.Canvas().SetPixel(0, 0, Rgb{0, 0, 255});
    panel.Invalidate();
    loop.ProcessPending();
    EXPECT_EQ(window.PresentCount(), count + 1);
    EXPECT_EQ(window.Frame().GetPixel(10, 10), (Rgb{0, 0, 255}));
    window.Hide();
    panel.Invalidate();
    EXPECT_FALSE(window.Present());
}

// A presentation after a small change composes and puts on screen only the changed area, and
// the display then shows what a presentation of the whole window shows: at every scale, in a
// desktop full screen with its border, for drawing, moving and hiding a panel.
TEST_F(WindowTest, PresentingAnAreaShowsWhatPresentingEverythingShows) {
    struct Case {
        const char* name;
        int scale;
        bool desktop;
    };
    const Case cases[] = {{"scale 1", 1, false},
                          {"scale 2", 2, false},
                          {"scale 3", 3, false},
                          {"desktop full screen", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.desktop)
            ASSERT_TRUE(window.SetFullscreenDesktop({1000, 450}));
        else
            window.SetScale(c.scale);
        SolidPanel back(window.Root(), {0, 0, 120, 80}, Rgb{40, 90, 10});
        SolidPanel parent(window.Root(), {100, 30, 60, 50}, Rgb{0, 0, 200});
        SolidPanel child(parent, {40, 30, 40, 40}, Rgb{250, 250, 250});  // sticks out of parent
        loop.ProcessPending();
        window.Present();
        const Rect client{0, 0, window.ClientWidth(), window.ClientHeight()};

        child.Canvas().Fill({5, 5, 10, 10}, Rgb{255, 0, 0});
        child.Invalidate();
        ASSERT_TRUE(window.Present());
        EXPECT_EQ(window.LastPresentedArea(), (Rect{140, 60, 20, 20}));  // cut by the parent
        ExpectScreenAsWhenPresentedWhole(window);

        parent.Move(20, 10);  // uncovers its old place
        ASSERT_TRUE(window.Present());
        EXPECT_EQ(window.LastPresentedArea(), (Rect{20, 10, 140, 70}));
        ExpectScreenAsWhenPresentedWhole(window);

        back.SetVisible(false);
        ASSERT_TRUE(window.Present());
        EXPECT_EQ(window.LastPresentedArea(), client);  // showing or hiding redraws it all
        EXPECT_EQ(window.Frame().GetPixel(5, 5), (Rgb{0, 0, 0}));
        if (c.desktop)
            window.LeaveFullscreen();
    }
    window.SetScale(1);
}

TEST_F(WindowTest, CompositesInZOrderWithKeysAndClipping) {
    Panel back(window.Root(), {0, 0, 40, 40});
    back.SetBackground(Rgb{255, 0, 0});
    back.Clear();
    Panel front(window.Root(), {20, 20, 40, 40});
    front.SetBackground(Rgb{0, 0, 255});
    front.Clear();
    Panel child(front, {30, 30, 20, 20});  // sticks out of its parent: clipped
    child.SetBackground(Rgb{255, 255, 255});
    child.Clear();
    window.Present();
    EXPECT_EQ(window.Frame().GetPixel(25, 25), (Rgb{0, 0, 255}));
    EXPECT_EQ(window.Frame().GetPixel(55, 55), (Rgb{255, 255, 255}));
    EXPECT_EQ(window.Frame().GetPixel(65, 65), (Rgb{0, 0, 0}));
    back.BringToFront();
    window.Present();
    EXPECT_EQ(window.Frame().GetPixel(25, 25), (Rgb{255, 0, 0}));
    back.SetTransparentKey(Rgb{255, 0, 0});
    window.Present();
    EXPECT_EQ(window.Frame().GetPixel(25, 25), (Rgb{0, 0, 255}));
    front.SetVisible(false);
    window.Present();
    EXPECT_EQ(window.Frame().GetPixel(55, 55), (Rgb{0, 0, 0}));
}

// What an opaque panel covers does not change on screen: a change under it presents nothing
// of it, one partly under it only the rest; a keyed panel in front hides nothing.
TEST_F(WindowTest, AChangeUnderAnOpaquePanelPresentsOnlyWhatShows) {
    SolidPanel back(window.Root(), {0, 0, 100, 80}, Rgb{40, 90, 10});
    SolidPanel cover(window.Root(), {0, 60, 200, 40}, Rgb{0, 0, 200});  // a status bar
    SolidPanel tool(window.Root(), {60, 0, 60, 30}, Rgb{200, 0, 0});    // a tool window
    loop.ProcessPending();
    window.Present();
    back.Canvas().Fill({0, 65, 50, 10}, Rgb{255, 255, 0});
    back.InvalidateArea({0, 65, 50, 10});
    EXPECT_FALSE(window.Present());  // wholly under the bar
    back.Canvas().Clear(Rgb{1, 2, 3});
    back.Invalidate();
    ASSERT_TRUE(window.Present());
    // 100 x 80 but for the bar's 100 x 20 and the tool window's 40 x 30.
    EXPECT_EQ(window.LastPresentedPixels(), 100 * 60 - 40 * 30);
    ExpectScreenAsWhenPresentedWhole(window);
    tool.SetTransparentKey(Rgb{0, 255, 0});
    window.Present();
    back.Invalidate();
    ASSERT_TRUE(window.Present());
    EXPECT_EQ(window.LastPresentedPixels(), 100 * 60);
    // Sent behind the view, the bar shows the view where it covered it.
    cover.SendToBack();
    ASSERT_TRUE(window.Present());
    ExpectScreenAsWhenPresentedWhole(window);
    EXPECT_EQ(window.Frame().GetPixel(50, 70), (Rgb{1, 2, 3}));
}

// Presenting only what shows, and composing none of what an opaque panel covers, gives the
// picture of a whole composition after every change of a random tree of opaque and keyed
// panels: drawing, moving, raising, lowering, hiding, keying.
TEST_F(WindowTest, ComposingWhatShowsEqualsComposingEverything) {
    window.SetScale(2);
    std::mt19937 rng(2412);
    auto colour = [&] {
        return Rgb{std::uint8_t(rng() % 4 * 80), std::uint8_t(rng() % 4 * 80),
                   std::uint8_t(rng() % 4 * 80)};
    };
    auto place = [&](int w, int h) {
        return Rect{int(rng() % unsigned(w)) - 10, int(rng() % unsigned(h)) - 10,
                    10 + int(rng() % 90), 10 + int(rng() % 60)};
    };
    std::vector<std::unique_ptr<SolidPanel>> panels;
    for (int i = 0; i < 8; ++i) {
        Panel& parent = i < 5 ? window.Root() : *panels[rng() % panels.size()];
        panels.push_back(std::make_unique<SolidPanel>(parent, place(200, 100), colour()));
        if (rng() % 3 == 0)
            panels.back()->SetTransparentKey(Rgb{0, 0, 0});
    }
    loop.ProcessPending();
    window.Present();
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE(step);
        SolidPanel& p = *panels[rng() % panels.size()];
        switch (rng() % 7) {
            case 0:
                p.Move(int(rng() % 200) - 10, int(rng() % 100) - 10);
                break;
            case 1:
                p.BringToFront();
                break;
            case 2:
                p.SendToBack();
                break;
            case 3:
                p.SetVisible(!p.Visible());
                break;
            case 4:
                p.SetTransparentKey(p.TransparentKey() ? std::nullopt
                                                       : std::optional<Rgb>(Rgb{0, 0, 0}));
                break;
            default: {
                const Rect r = place(p.Width() + 10, p.Height() + 10);
                p.Canvas().Fill(r, colour());
                p.InvalidateArea(r);
            }
        }
        window.Present();
        const Surface partly = window.Frame().Clone();
        ExpectScreenAsWhenPresentedWhole(window);
        ASSERT_EQ(test_support::PictureDifference(window.Frame(), partly), std::nullopt);
        if (HasFailure())
            return;
    }
}

TEST_F(WindowTest, PanelKeepsItsDrawingWhenResized) {
    Panel p(window.Root(), {0, 0, 10, 10});
    p.SetBackground(Rgb{1, 2, 3});
    p.Canvas().SetPixel(5, 5, Rgb{200, 0, 0});
    p.Resize(20, 20);
    EXPECT_EQ(p.Canvas().GetPixel(5, 5), (Rgb{200, 0, 0}));
    EXPECT_EQ(p.Canvas().GetPixel(15, 15), (Rgb{1, 2, 3}));
    p.Resize(3, 3);
    EXPECT_EQ(p.Canvas().Width(), 3);
}

// Redrawing a panel under a shown tooltip leaves the tooltip whole on the display.
TEST_F(WindowTest, AToolTipStaysWholeOverARedrawnArea) {
    SolidPanel under(window.Root(), {0, 0, 200, 100}, Rgb{30, 60, 90});
    under.SetToolTip("Play the music");
    SolidPanel part(under, {5, 25, 20, 10}, Rgb{200, 0, 0});  // where the tooltip shows
    window.DispatchMouseMove(10, 10);
    loop.AdvanceBy(Window::kToolTipDelayMs);
    ASSERT_EQ(window.ShownToolTip(), "Play the music");
    window.Present();
    part.Clear();
    ASSERT_TRUE(window.Present());
    EXPECT_EQ(window.LastPresentedArea(), (Rect{5, 25, 20, 10}));
    ExpectScreenAsWhenPresentedWhole(window);
}

// Two small changes far apart are composed and put on screen each alone, not the rectangle
// between them; at scale 2 the screen ends up as when presented whole.
TEST_F(WindowTest, AreasFarApartArePresentedEachAlone) {
    window.SetScale(2);
    SolidPanel back(window.Root(), {0, 0, 200, 100}, Rgb{30, 60, 90});
    loop.ProcessPending();
    window.Present();
    back.Canvas().Fill({10, 10, 20, 8}, Rgb{255, 0, 0});
    back.InvalidateArea({10, 10, 20, 8});
    back.Canvas().Fill({160, 80, 30, 10}, Rgb{0, 255, 0});
    back.InvalidateArea({160, 80, 30, 10});
    ASSERT_TRUE(window.Present());
    EXPECT_EQ(window.LastPresentedPixels(), 20 * 8 + 30 * 10);
    EXPECT_EQ(window.LastPresentedArea(), (Rect{10, 10, 180, 80}));
    ExpectScreenAsWhenPresentedWhole(window);
    window.SetScale(1);
}

TEST_F(WindowTest, ToolTipAppearsAfterHovering) {
    Panel a(window.Root(), {0, 0, 50, 50});
    a.SetToolTip("Play");
    Panel b(window.Root(), {100, 0, 50, 50});
    window.DispatchMouseMove(10, 10);
    loop.AdvanceBy(300);
    window.DispatchMouseMove(12, 10);  // moving restarts the delay
    loop.AdvanceBy(499);
    EXPECT_EQ(window.ShownToolTip(), "");
    loop.AdvanceBy(1);
    EXPECT_EQ(window.ShownToolTip(), "Play");
    window.DispatchMouseMove(110, 10);
    EXPECT_EQ(window.ShownToolTip(), "");
    loop.AdvanceBy(2000);
    EXPECT_EQ(window.ShownToolTip(), "");
    window.DispatchMouseMove(10, 10);
    window.DispatchMouseDown(MouseButton::Left, 10, 10);
    loop.AdvanceBy(1000);
    EXPECT_EQ(window.ShownToolTip(), "");  // not while a button is held
}

TEST_F(WindowTest, HeadlessShowActivatesAndMinimizeDeactivates) {
    EXPECT_TRUE(window.Active());
    EXPECT_EQ(ActiveWindow(), &window);
    int lost = 0, gained = 0;
    window.onFocusLost = [&] { ++lost; };
    window.onFocusGained = [&] { ++gained; };
    window.Minimize();
    EXPECT_TRUE(window.Minimized());
    EXPECT_EQ(ActiveWindow(), nullptr);
    window.DispatchFocus(true);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(gained, 1);
    EXPECT_FALSE(window.Minimized());
    Window second(loop, WindowOptions{"Other", 50, 50});
    second.Show();
    EXPECT_EQ(ActiveWindow(), &second);
    EXPECT_FALSE(window.Active());
    window.SetTopmost(true);
    EXPECT_TRUE(window.Topmost());
}

TEST_F(WindowTest, FullScreenModes) {
    EXPECT_FALSE(window.SetFullscreenMode(0, 480));
    EXPECT_FALSE(window.Fullscreen());
    // The offscreen driver offers every mode.
    ASSERT_TRUE(window.SetFullscreenMode(640, 480));
    EXPECT_TRUE(window.Fullscreen());
    window.LeaveFullscreen();
    EXPECT_FALSE(window.Fullscreen());
    EXPECT_EQ(window.ClientWidth(), 200);
    const Size desk = DesktopSize();
    EXPECT_GT(desk.w, 0);
    EXPECT_GT(desk.h, 0);
}

TEST_F(WindowTest, CursorsFollowThePanelUnderThePointer) {
    Surface img(8, 8);
    img.Clear(kIconKey);
    img.Fill({2, 2, 4, 4}, Rgb{255, 255, 255});
    Cursor arrow(img, 3, 3);  // the offscreen driver may refuse it; it still works as a value
    EXPECT_EQ(arrow.HotX(), 3);
    Panel view(window.Root(), {0, 0, 50, 50});
    Panel inner(view, {10, 10, 10, 10});
    view.SetCursor(&arrow);
    window.DispatchMouseMove(15, 15);
    EXPECT_EQ(ActiveCursor(), &arrow);  // inherited from the parent
    window.DispatchMouseMove(150, 15);
    EXPECT_EQ(ActiveCursor(), nullptr);
    window.DispatchMouseMove(5, 5);
    EXPECT_EQ(ActiveCursor(), &arrow);
    view.SetCursor(nullptr);
    EXPECT_EQ(ActiveCursor(), nullptr);
}

TEST(MessageBox, HeadlessRecordsInsteadOfBlocking) {
    ClearLastMessageBox();
    EXPECT_FALSE(LastMessageBox());
    ShowMessageBox("Tolvane", "Something happened");
    ASSERT_TRUE(LastMessageBox());
    EXPECT_EQ(LastMessageBox()->title, "Tolvane");
    EXPECT_EQ(LastMessageBox()->text, "Something happened");
}

TEST_F(WindowTest, AScaledWindowMapsTheDisplaysPixelsBackToItsOwn) {
    LogPanel p(window.Root(), {20, 10, 30, 30}, "p", log);
    window.SetScale(3);
    EXPECT_EQ(window.Scale(), 3);
    EXPECT_EQ(window.ScreenSize(), (Size{600, 300}));
    EXPECT_EQ(window.ClientWidth(), 200);  // the client area and its panels stay as they are
    // Every display pixel of a 3 x 3 block is the one client pixel.
    for (int d = 0; d < 3; ++d) {
        EXPECT_EQ(window.ToClient({60 + d, 30 + d}), (Point{20, 10}));
    }
    EXPECT_EQ(window.ToClient(window.ToScreen({199, 99})), (Point{199, 99}));
    // Real input arrives in display pixels and reaches the panel in its own.
    bool delivered = false;
    PostMouseButton(window, MouseButton::Left, true, 25, 15, [&] {
        loop.ProcessPending();
        delivered = true;
    });
    ASSERT_TRUE(delivered);
    const auto events = Take();
    EXPECT_NE(std::find(events.begin(), events.end(), "p down " + std::to_string(L) + " 5,5"),
              events.end());
    PostMouseButton(window, MouseButton::Left, false, 25, 15, [&] { loop.ProcessPending(); });
    Take();
    PostMouseWheel(window, -1, 25, 15, [&] { loop.ProcessPending(); });
    EXPECT_EQ(Take(), (std::vector<std::string>{"p wheel -1"}));
    // A full screen shows scale 1 until it is left; then the window scale is back.
    ASSERT_TRUE(window.SetFullscreenMode(640, 480));
    EXPECT_EQ(window.Scale(), 1);
    window.LeaveFullscreen();
    EXPECT_EQ(window.Scale(), 3);
    window.SetScale(1);
}

TEST_F(WindowTest, DesktopFullScreenScalesByTheLargestWholeNumberAndCentres) {
    EXPECT_FALSE(window.SetFullscreenDesktop({150, 1000}));  // narrower than the picture
    EXPECT_FALSE(window.Fullscreen());
    ASSERT_TRUE(window.SetFullscreenDesktop({1000, 450}));
    EXPECT_TRUE(window.FullscreenDesktop());
    EXPECT_EQ(window.Scale(), 4);  // 1000 / 200 = 5, 450 / 100 = 4
    EXPECT_EQ(window.PictureOffset(), (Point{100, 25}));
    EXPECT_EQ(window.ScreenSize(), (Size{1000, 450}));
    EXPECT_EQ(window.ToClient({100, 25}), (Point{0, 0}));
    EXPECT_EQ(window.ToClient({99, 24}), (Point{-1, -1}));  // the black border is outside
    window.LeaveFullscreen();
    EXPECT_EQ(window.Scale(), 1);
    EXPECT_EQ(window.PictureOffset(), (Point{0, 0}));
}

TEST(MessageWindowTest, ShowsTheTextWrappedWithAnOkButtonAndClosesOnEnterEscOrOk) {
    VirtualClock clock;
    EventLoop loop{clock};
    const std::string text =
        "640x480 screen mode either not supported by your graphics card or windows requires "
        "restart when display mode is changed; hence game cannot continue.";
    for (int way = 0; way < 4; ++way) {
        FallbackMessageWindow box(loop, "Quenmar Tolvane", text);
        Window& w = box.GetWindow();
        EXPECT_LE(w.ClientWidth(), 420);  // the long line is wrapped
        EXPECT_GT(w.ClientHeight(), 80);
        const Rect ok = box.OkBounds();
        EXPECT_LE(ok.x + ok.w, w.ClientWidth());
        EXPECT_LE(ok.y + ok.h, w.ClientHeight());
        w.Show();
        ASSERT_TRUE(w.Present());
        // Some text is drawn in the upper part.
        int ink = 0;
        for (int y = 10; y < ok.y - 5; ++y)
            for (int x = 10; x < w.ClientWidth() - 10; ++x)
                ink += w.Frame().GetPixel(x, y)->r < 128 ? 1 : 0;  // darker than the face
        EXPECT_GT(ink, 100);
        if (way == 0)
            w.DispatchKeyPress('\r');
        else if (way == 1)
            w.DispatchKeyPress(27);
        else if (way == 2)
            w.DispatchCloseRequest();
        else {
            w.DispatchMouseDown(MouseButton::Left, ok.x + 5, ok.y + 5);
            w.DispatchMouseUp(MouseButton::Left, ok.x + 5, ok.y + 5);
        }
        EXPECT_TRUE(box.Closed()) << way;
        EXPECT_FALSE(w.Visible()) << way;
    }
}

// The game's own message window never runs the loop itself: it shows, the caller goes on, the
// loop's timers keep firing, and the answer comes through the callback.
TEST(MessageWindowTest, ShownOnTheLoopItAnswersThroughItsCallbackWithoutWaiting) {
    VirtualClock clock;
    EventLoop loop{clock};
    int ticks = 0;
    Timer timer(
        loop, 100, [&ticks] { ++ticks; }, true);
    int closedCalls = 0;
    auto message = ShowFallbackMessage(loop, "Quenmar Tolvane", "The game cannot start.",
                                       [&closedCalls] { ++closedCalls; });
    ASSERT_FALSE(message.expired());
    Window* shown = &message.lock()->GetWindow();
    EXPECT_TRUE(shown->Visible());
    loop.AdvanceBy(1000);
    EXPECT_EQ(ticks, 10);  // the game's timers run while the message shows
    EXPECT_EQ(closedCalls, 0);
    shown->DispatchKeyPress('\r');
    EXPECT_EQ(closedCalls, 1);
    EXPECT_FALSE(message.expired());
    loop.ProcessPending();  // the window is released once its handler has returned
    EXPECT_TRUE(message.expired());

    // A request to end the program closes an open message first, then goes where it would.
    std::vector<std::string> order;
    loop.onQuitRequest = [&order] { order.push_back("quit"); };
    ShowFallbackMessage(loop, "Quenmar Tolvane", "Another message.",
                        [&order] { order.push_back("closed"); });
    loop.onQuitRequest();
    EXPECT_EQ(order, (std::vector<std::string>{"closed", "quit"}));
    loop.onQuitRequest();  // the closed message no longer answers
    EXPECT_EQ(order, (std::vector<std::string>{"closed", "quit", "quit"}));
}

// A dialog opens at the asked scale unless it would not fit the area.
TEST(DialogPlacement, TheScaleIsLoweredUntilTheDialogFits) {
    struct ScaleCase {
        Size client;
        int scale;
        Size area;
        int expected;
    };
    const ScaleCase scales[] = {
        {{555, 185}, 2, {1920, 1080}, 2}, {{555, 185}, 3, {1920, 1080}, 3},
        {{555, 185}, 4, {1920, 1080}, 3},  // 4 x 555 is wider than the screen
        {{412, 700}, 2, {1920, 1080}, 1}, {{555, 185}, 2, {}, 2},  // no area: as asked
        {{555, 185}, 0, {1920, 1080}, 1}, {{555, 185}, 2, {300, 200}, 1},
    };
    for (const ScaleCase& c : scales)
        EXPECT_EQ(DialogScale(c.client, c.scale, c.area), c.expected)
            << c.client.w << "x" << c.client.h << " at " << c.scale;
}

// A dialog is centred on its owner's client area wherever the owner is, and kept on the usable
// part of the display.
TEST(DialogPlacement, CentredOnTheOwnerAndKeptOnTheDisplay) {
    struct PlaceCase {
        const char* name;
        Rect owner;
        Size dialog;
        Rect usable;
        Point expected;
    };
    const Rect screen{0, 0, 1920, 1080};
    const PlaceCase places[] = {
        {"owner in the middle", {321, 80, 1280, 960}, {1110, 370}, screen, {406, 375}},
        {"owner moved", {40, 50, 1280, 960}, {1110, 370}, screen, {125, 345}},
        {"odd difference", {0, 0, 641, 481}, {555, 185}, screen, {43, 148}},
        {"owner partly off the left", {-900, 100, 1280, 960}, {1110, 370}, screen, {0, 395}},
        {"owner partly off the bottom", {600, 900, 1280, 960}, {1110, 370}, screen, {685, 710}},
        {"usable area beside a panel",
         {0, 0, 640, 480},
         {555, 185},
         {100, 30, 1820, 1050},
         {100, 147}},
        {"larger than the usable area", {0, 0, 640, 480}, {555, 185}, {0, 0, 500, 100}, {0, 0}},
        {"no usable area known", {-900, 0, 640, 480}, {555, 185}, {}, {-858, 147}},
        {"a full screen owner", screen, {1110, 370}, screen, {405, 355}},
    };
    for (const PlaceCase& c : places)
        EXPECT_EQ(DialogOrigin(c.owner, c.dialog, c.usable), c.expected) << c.name;
}

// Placed as a dialog the window shows at that scale and input comes back to its own pixels.
TEST_F(WindowTest, ADialogOpensAtTheScaleItIsGivenAndMapsInputBack) {
    LogPanel p(window.Root(), {20, 10, 30, 30}, "p", log);
    window.PlaceAsDialog({2, nullptr, {1920, 1080}});
    EXPECT_EQ(window.Scale(), 2);
    EXPECT_EQ(window.ScreenSize(), (Size{400, 200}));
    EXPECT_EQ(window.ClientWidth(), 200);
    PostMouseButton(window, MouseButton::Left, true, 49, 39, [&] { loop.ProcessPending(); });
    PostMouseButton(window, MouseButton::Left, false, 49, 39, [&] { loop.ProcessPending(); });
    const auto events = Take();
    EXPECT_NE(std::find(events.begin(), events.end(), "p down " + std::to_string(L) + " 29,29"),
              events.end());
    window.PlaceAsDialog({3, nullptr, {500, 1000}});  // 3 x 200 would not fit 500
    EXPECT_EQ(window.Scale(), 2);
    window.PlaceAsDialog({});
    EXPECT_EQ(window.Scale(), 1);
    EXPECT_EQ(window.ScreenSize(), (Size{200, 100}));
}

// The game's own message window opens where the program places its dialogs, at 1 x without
// a word from it.
TEST(MessageWindowTest, OpensAtTheScaleOfTheGamesDialogs) {
    VirtualClock clock;
    EventLoop loop{clock};
    {
        FallbackMessageWindow box(loop, "Tolvane", "Unscaled.");
        EXPECT_EQ(box.GetWindow().Scale(), 1);
    }
    loop.onPlaceDialog = [] { return DialogPlace{2, nullptr, {1920, 1080}}; };
    FallbackMessageWindow box(loop, "Tolvane", "The picture \"SELECT\" is missing.");
    Window& w = box.GetWindow();
    EXPECT_EQ(w.Scale(), 2);
    EXPECT_EQ(w.ScreenSize(), (Size{w.ClientWidth() * 2, w.ClientHeight() * 2}));
    // Its OK button takes a click at its place on the scaled display.
    w.Show();
    const Rect ok = box.OkBounds();
    PostMouseButton(w, MouseButton::Left, true, ok.x + 5, ok.y + 5, [&] { loop.ProcessPending(); });
    PostMouseButton(w, MouseButton::Left, false, ok.x + 5, ok.y + 5,
                    [&] { loop.ProcessPending(); });
    EXPECT_TRUE(box.Closed());
}
