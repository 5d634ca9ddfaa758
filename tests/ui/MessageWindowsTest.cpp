// SPDX-License-Identifier: GPL-3.0-or-later
// The message window (height by its text, the ten-second countdown) and the debug window.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/DebugWindow.h"
#include "ui/MessageWindow.h"

using ui::DebugWindow;
using ui::MessageWindow;

namespace {

struct MsgBoxTest : ui_test::UiFixture {
    MessageWindow box{Root(), loop};
    // Moves the clock to an absolute time.
    void At(std::uint64_t ms) { loop.AdvanceBy(ms - clock.NowMs()); }
};

TEST_F(MsgBoxTest, StartsHiddenWithTheDefaultOneLineMessage) {
    EXPECT_FALSE(box.Visible());
    EXPECT_EQ(box.Message(), "[ Message ]");
    EXPECT_EQ(box.Caption(), "Message");
    EXPECT_EQ(box.Bounds(), (platform::Rect{174, 228, 266, 37}));
}

TEST_F(MsgBoxTest, HeightFollowsTheNumberOfLines) {
    box.SetMessage("There is not enough money in the\r\nbank to build road.");
    EXPECT_EQ(box.Height(), 50);
    box.SetMessage("The map has been successfully saved!");
    EXPECT_EQ(box.Height(), 37);
    box.Resize(100, 37);
    EXPECT_EQ(box.Width(), 266);
    EXPECT_FALSE(box.Visible());  // setting the text does not show the window
}

// Nothing is cut off: a line wider than the window widens it, inside the main window; a line
// wider than the main window is wrapped. A message that fits keeps the window's own width.
TEST_F(MsgBoxTest, AWideLineWidensTheWindowAndALongerOneWraps) {
    box.SetMessage("Map database is missing. Please reinstall the game.");
    EXPECT_GT(box.Width(), 266);
    EXPECT_LE(box.X() + box.Width(), Root().Width());
    EXPECT_EQ(box.Height(), 37);

    box.SetMessage("The folder for your map cannot be made:\r\n/home/" + std::string(150, 'p') +
                   "/.local/share/Quenmar Tolvane\r\n(Read-only file system)");
    EXPECT_EQ(box.Width(), Root().Width());
    EXPECT_EQ(box.X(), 0);
    EXPECT_GT(box.Height(), 3 * MessageWindow::kLineHeight + 24) << "the long path is wrapped";
    EXPECT_LE(box.Y() + box.Height(), Root().Height());

    box.SetMessage("The map has been successfully saved!");
    EXPECT_EQ(box.Width(), 266);
    EXPECT_EQ(box.Height(), 37);
    EXPECT_EQ(box.Bounds(), (platform::Rect{174, 228, 266, 37})) << "back where it stood";
}

TEST_F(MsgBoxTest, SecondShowRestartsTheTenSecondCountdown) {
    box.ShowWindow();  // the countdown starts when the 200 ms flash ends
    EXPECT_FALSE(box.CloseTimerRunning());
    At(200);
    EXPECT_TRUE(box.CloseTimerRunning());
    At(8000);
    box.ShowWindow();
    At(10300);  // the first countdown would have closed it by now
    EXPECT_TRUE(box.Visible());
    At(18100);
    EXPECT_TRUE(box.Visible());
    At(18300);
    EXPECT_FALSE(box.Visible());
    EXPECT_FALSE(box.CloseTimerRunning());
}

TEST_F(MsgBoxTest, CloseButtonStopsTheCountdown) {
    box.ShowWindow();
    At(200);
    ClickOn(box.CloseButton());
    EXPECT_FALSE(box.Visible());
    EXPECT_FALSE(box.CloseTimerRunning());
}

TEST_F(MsgBoxTest, HidingByTheHostLeavesTheCountdownRunning) {
    box.ShowWindow();
    At(200);
    box.Hide();
    EXPECT_TRUE(box.CloseTimerRunning());
    At(10300);
    EXPECT_FALSE(box.Visible());
    EXPECT_FALSE(box.CloseTimerRunning());
}

TEST_F(MsgBoxTest, EachLineIsCentredInWhiteWithABlackShadow) {
    box.SetMessage("A\r\nA much longer second line");
    const auto& s = box.Canvas();
    EXPECT_TRUE(ui_test::HasColour(s, {0, 18, 266, 13}, {255, 255, 255}));
    EXPECT_TRUE(ui_test::HasColour(s, {0, 19, 266, 13}, {0, 0, 0}));
    // The short first line sits in the middle only.
    EXPECT_FALSE(ui_test::HasColour(s, {20, 18, 100, 11}, {255, 255, 255}));
    EXPECT_TRUE(ui_test::HasColour(s, {20, 31, 100, 11}, {255, 255, 255}));
}

struct DebugTest : ui_test::UiFixture {
    DebugWindow debug{Root(), loop};
};

TEST_F(DebugTest, TextBoxLayoutAndColours) {
    EXPECT_EQ(debug.Bounds(), (platform::Rect{6, 300, 221, 158}));
    EXPECT_EQ(debug.Caption(), "Debug Information");
    auto& box = debug.TextBox();
    EXPECT_EQ(box.Bounds(), (platform::Rect{8, 24, 205, 127}));
    EXPECT_EQ(box.GetFont().Face(), platform::FontFace::Mono);
    EXPECT_EQ(Pixel(box, 100, 100), (platform::Rgb{64, 64, 100}));
}

TEST_F(DebugTest, StatusWhileHiddenIsWhatTheWindowShowsWhenOpened) {
    debug.SetStatus("mX: 0   mY: 0\r\nlmX: 5   lmY: 6");
    EXPECT_FALSE(debug.Visible());
    debug.ShowWindow();
    EXPECT_EQ(debug.StatusText(), "mX: 0   mY: 0\r\nlmX: 5   lmY: 6");
    EXPECT_EQ(debug.TextBox().Lines().size(), 2u);
    EXPECT_TRUE(ui_test::HasColour(debug.TextBox().Canvas(), {2, 2, 200, 13}, {255, 255, 255}));
}

TEST_F(DebugTest, TypedTextIsLostAtTheNextStatus) {
    debug.ShowWindow();
    debug.SetStatus("one");
    ClickOn(debug.TextBox());
    window.DispatchKeyPress('!');
    EXPECT_EQ(debug.StatusText(), "one!");
    debug.SetStatus("two");
    EXPECT_EQ(debug.StatusText(), "two");
}

// Text set while the window is hidden is laid out when it shows, and text set while it shows
// at once.
TEST_F(DebugTest, LongLinesWrapAtTheBoxWidth) {
    debug.SetStatus(std::string(60, 'x'));
    EXPECT_EQ(debug.StatusText(), std::string(60, 'x'));
    debug.ShowWindow();
    EXPECT_GT(debug.TextBox().Lines().size(), 1u);
    debug.SetStatus(std::string(90, 'y'));
    EXPECT_GT(debug.TextBox().Lines().size(), 2u);
    EXPECT_EQ(debug.TextBox().Text(), std::string(90, 'y'));
}

TEST_F(DebugTest, ClickingTheTextBoxBringsTheWindowToTheFront) {
    debug.ShowWindow();
    MessageWindow other(Root(), loop);
    other.ShowWindow();
    ASSERT_EQ(Root().Children().back(), &other);
    ClickOn(debug.TextBox());
    EXPECT_EQ(Root().Children().back(), &debug);
}

}  // namespace
