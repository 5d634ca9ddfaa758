// SPDX-License-Identifier: GPL-3.0-or-later
// The news ticker's pass and restarts, and how the status bar shows the world's date, balance
// and pause.
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "ui/NewsTicker.h"
#include "ui/StatusBar.h"
#include "ui/widgets/ClassicLook.h"

using platform::Rgb;
using ui::NewsTicker;
using ui::StatusBar;
using world::Date;

namespace {

// Checks the moving news text and the status bar on the test loop's clock, so each position
// follows from the milliseconds that have passed. The ticker moves its text left by 2 pixels per
// 100 ms and starts again at its right edge. A second fixture runs a ticker in a panel that can be
// hidden beside one that stays visible, and requires the two to agree whenever both can be seen.
// The status bar tests change the world first and then call Refresh, because the bar shows what it
// read at the last refresh.
struct TickerTest : ui_test::UiFixture {
    NewsTicker ticker{Root(), loop, {6, 96, 139, 13}};
};

TEST_F(TickerTest, StoppedTickerParksItsTextBeyondTheRightEdge) {
    ticker.SetCaption("Music Jukebox");
    loop.AdvanceBy(1000);
    EXPECT_FALSE(ticker.Enabled());
    // 139 is the ticker's width, so the text starts just past the last visible column.
    EXPECT_EQ(ticker.TextLeft(), 139);
    EXPECT_FALSE(ui_test::HasColour(ticker.Canvas(), {0, 0, 139, 13}, {255, 255, 255}));
}

TEST_F(TickerTest, MovesTwoPixelsEveryHundredMillisecondsAndRestartsWhenGone) {
    ticker.SetCaption("Track one");
    ticker.SetEnabled(true);
    loop.AdvanceBy(100);
    EXPECT_EQ(ticker.TextLeft(), 137);
    loop.AdvanceBy(1000);
    // Eleven ticks so far: 139 - 2 * 11 = 117.
    EXPECT_EQ(ticker.TextLeft(), 117);
    EXPECT_TRUE(ui_test::HasColour(ticker.Canvas(), {117, 0, 22, 13}, {255, 255, 255}));
    // The pass ends on the tick at which left + width <= 0.
    const int w = ticker.TextWidth();
    // Half of 139 + w, rounded up, is the first tick with nothing left to see. For a width of 50
    // that is 95: after 94 ticks the text's right end is at 139 - 188 + 50 = 1, after 95 it is at
    // -1.
    const int ticks = (139 + w + 1) / 2;
    // Eleven ticks are already done, so this stops one tick before the end of the pass.
    loop.AdvanceBy(100u * (ticks - 11) - 100);
    EXPECT_EQ(ticker.TextLeft(), 139 - 2 * (ticks - 1));
    loop.AdvanceBy(100);
    // The tick that ends the pass also puts the text back at the right edge; there is no extra
    // tick with the text out of sight.
    EXPECT_EQ(ticker.TextLeft(), 139);
}

TEST_F(TickerTest, CaptionAndEnabledRestartThePass) {
    ticker.SetCaption("First");
    ticker.SetEnabled(true);
    loop.AdvanceBy(500);
    ASSERT_EQ(ticker.TextLeft(), 129);
    ticker.SetCaption("Second");
    EXPECT_EQ(ticker.TextLeft(), 139);
    loop.AdvanceBy(500);
    // Enabling a ticker that already runs is not ignored: it starts the pass again.
    ticker.SetEnabled(true);
    EXPECT_EQ(ticker.TextLeft(), 139);
    EXPECT_TRUE(ticker.Enabled());
    ticker.SetEnabled(false);
    loop.AdvanceBy(500);
    // Once disabled, it stays at the right edge while time goes by.
    EXPECT_EQ(ticker.TextLeft(), 139);
}

TEST_F(TickerTest, ResizeRestartsAtTheNewRightEdge) {
    ticker.SetEnabled(true);
    loop.AdvanceBy(300);
    // Three ticks had brought the text to 133. The new size drops that and starts from the new
    // width.
    ticker.Resize(200, 13);
    EXPECT_EQ(ticker.TextLeft(), 200);
}

TEST_F(TickerTest, AHiddenTickerWakesNobody) {
    // The loop's answer before the ticker runs, kept so that the test does not depend on which
    // other timers there are.
    const std::int64_t idle = loop.MsUntilNextTimer();
    ticker.SetCaption("Track one");
    ticker.SetEnabled(true);
    EXPECT_EQ(loop.MsUntilNextTimer(), 100);
    loop.AdvanceBy(40);
    ticker.SetVisible(false);
    // Hiding takes the ticker's timer out of the loop, though Enabled stays true.
    EXPECT_EQ(loop.MsUntilNextTimer(), idle);
    EXPECT_TRUE(ticker.Enabled());
    loop.AdvanceBy(1000);
    ticker.SetVisible(true);
    // 1040 ms after the start, ten ticks have gone by and the next is due at 1100. The beat still
    // counts from SetEnabled, not from the moment of showing.
    EXPECT_EQ(loop.MsUntilNextTimer(), 60);  // the steps keep their beat
    EXPECT_EQ(ticker.TextLeft(), 139 - 2 * 10);
}

// A ticker in a panel that is hidden and shown, beside one that is always shown.
struct HiddenTickerTest : ui_test::UiFixture {
    // Hiding this panel hides the ticker in it without a call on the ticker itself, so the ticker
    // has to notice a change in its parent.
    platform::Panel host{Root(), {0, 200, 300, 20}};
    NewsTicker hidden{host, loop, {6, 0, 139, 13}};
    NewsTicker shown{Root(), loop, {6, 96, 139, 13}};

    // While the host is shown both tickers must show the same at every millisecond.
    void Wait(int ms) {
        // With the host hidden there is nothing to compare, so the time passes in one go.
        if (!host.Visible()) {
            loop.AdvanceBy(ms);
            return;
        }
        // Steps of one millisecond catch a tick that comes early or late by even that much. The
        // pictures are compared at each fiftieth step.
        for (int i = 1; i <= ms; ++i) {
            loop.AdvanceBy(1);
            ASSERT_EQ(hidden.TextLeft(), shown.TextLeft()) << "at " << loop.NowMs();
            if (i % 50 == 0) {
                ASSERT_EQ(test_support::PictureDifference(hidden.Canvas(), shown.Canvas()),
                          std::nullopt)
                    << "at " << loop.NowMs();
            }
        }
    }
};

TEST_F(HiddenTickerTest, AHiddenTickerRestsAndShowsWhatItWouldHaveShown) {
    enum class Do { Wait, Sleep, Hide, Show, Caption, Enable, Disable, Resize };
    struct Step {
        Do what;
        int ms = 0;  // Wait, Sleep: how long; Resize: the new width
        const char* text = "";
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // In the first case the host hides 1234 ms after the start, at tick 12 with the text at 115.
    // When it shows again 4284 ms have passed, which is tick 42, so the text must be at 139 - 84 =
    // 55. The second shows the host after 65700 ms, right on a tick. The others change, start,
    // stop or resize the ticker while it is hidden, and the last also hides and shows with no time
    // in between.
    const Case cases[] = {
        {"a short rest mid-pass",
         {{Do::Caption, 0, "Track one"},
          {Do::Enable},
          {Do::Wait, 1234},
          {Do::Hide},
          {Do::Wait, 3050},
          {Do::Show},
          {Do::Wait, 1500}}},
        {"passes go by while hidden, shown on a tick",
         {{Do::Caption, 0, "Track one"},
          {Do::Enable},
          {Do::Wait, 300},
          {Do::Hide},
          {Do::Wait, 65400},
          {Do::Show},
          {Do::Wait, 2000}}},
        {"the text changes while hidden",
         {{Do::Caption, 0, "Track one"},
          {Do::Enable},
          {Do::Wait, 750},
          {Do::Hide},
          {Do::Wait, 420},
          {Do::Caption, 0, "ERROR: a longer text than the first"},
          {Do::Wait, 5555},
          {Do::Show},
          {Do::Wait, 1000}}},
        {"started while hidden",
         {{Do::Caption, 0, "Music Jukebox"},
          {Do::Hide},
          {Do::Wait, 333},
          {Do::Enable},
          {Do::Wait, 2017},
          {Do::Show},
          {Do::Wait, 1000}}},
        {"stopped while hidden",
         {{Do::Caption, 0, "Track one"},
          {Do::Enable},
          {Do::Wait, 500},
          {Do::Hide},
          {Do::Disable},
          {Do::Wait, 900},
          {Do::Show},
          {Do::Wait, 500}}},
        {"sleeps lose ticks as they would have for a running timer",
         {{Do::Caption, 0, "Track one"},
          {Do::Enable},
          {Do::Wait, 230},
          {Do::Hide},
          {Do::Wait, 410},
          {Do::Sleep, 1550},
          {Do::Wait, 20},
          {Do::Sleep, 500},
          {Do::Sleep, 500},
          {Do::Wait, 777},
          {Do::Show},
          {Do::Wait, 1000},
          {Do::Sleep, 333},
          {Do::Wait, 500}}},
        {"restarted and resized while hidden",
         {{Do::Caption, 0, "Track one"},
          {Do::Enable},
          {Do::Wait, 480},
          {Do::Hide},
          {Do::Wait, 290},
          {Do::Enable},
          {Do::Wait, 610},
          {Do::Resize, 90},
          {Do::Wait, 2222},
          {Do::Show},
          {Do::Wait, 1000},
          {Do::Hide},
          {Do::Show},
          {Do::Wait, 300}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings both tickers back to the same state, since a case may leave them running or, as
        // the last one does, 90 pixels wide. The caption needs no reset because each case begins
        // by setting one.
        for (NewsTicker* t : {&hidden, &shown}) {
            t->SetEnabled(false);
            t->Resize(139, 13);
        }
        host.SetVisible(true);
        for (const Step& step : c.steps) {
            switch (step.what) {
                case Do::Wait:
                    Wait(step.ms);
                    break;
                case Do::Sleep:
                    // Sleep is a step of its own beside AdvanceBy: ticks may be lost in it, and
                    // the hidden ticker has to lose the same ones as the visible one.
                    loop.Sleep(step.ms);
                    break;
                case Do::Hide:
                    host.SetVisible(false);
                    break;
                case Do::Show:
                    host.SetVisible(true);
                    break;
                default:
                    // The remaining steps act on the tickers themselves and go to both at the same
                    // moment, so that their beats stay comparable.
                    for (NewsTicker* t : {&hidden, &shown}) {
                        if (step.what == Do::Caption)
                            t->SetCaption(step.text);
                        else if (step.what == Do::Resize)
                            t->Resize(step.ms, 13);
                        else
                            t->SetEnabled(step.what == Do::Enable);
                    }
            }
            // Enabled must agree while hidden too. The position is compared when the host is
            // visible, and right after Show no time has passed, so the hidden ticker must have
            // caught up by then.
            ASSERT_EQ(hidden.Enabled(), shown.Enabled());
            if (host.Visible()) {
                ASSERT_EQ(hidden.TextLeft(), shown.TextLeft());
                ASSERT_EQ(test_support::PictureDifference(hidden.Canvas(), shown.Canvas()),
                          std::nullopt);
            }
        }
    }
}

struct StatusBarTest : ui_test::UiFixture {
    world::GameState world;
    StatusBar bar{Root(), world, 640};

    // The balance goes through the world, as in play, and reaches the bar with the refresh.
    void SetBalance(std::int32_t amount) {
        world.Balance = amount;
        bar.Refresh();
    }
};

TEST_F(StatusBarTest, StartsOnTheWorldsFirstDayWithRs0) {
    EXPECT_EQ(bar.DateText(), "December 31, 2004");
    EXPECT_EQ(bar.CurrentDate(), Date(2004, 12, 31));
    EXPECT_EQ(bar.BalanceText(), "Rs. 0");
    EXPECT_EQ(bar.Text(), "");
}

TEST_F(StatusBarTest, ShowsTheWorldsDateOnceRefreshed) {
    world.CurrentDate = Date(2008, 2, 29);
    EXPECT_EQ(bar.DateText(), "December 31, 2004");  // what is shown waits for the refresh
    bar.Refresh();
    EXPECT_EQ(bar.DateText(), "February 29, 2008");
    EXPECT_EQ(bar.CurrentDate(), Date(2008, 2, 29));
}

TEST_F(StatusBarTest, PausedStandsInTheMiddleWhilePaused) {
    const platform::Rect middle{150, 2, 60, 13};
    world.Clock.Paused = true;
    bar.Refresh();
    EXPECT_EQ(bar.ShownText(), "Paused");
    EXPECT_TRUE(ui_test::HasColour(bar.Canvas(), middle, {255, 255, 255}));
    world.Clock.Paused = false;
    bar.Refresh();
    EXPECT_EQ(bar.ShownText(), "");
    EXPECT_FALSE(ui_test::HasColour(bar.Canvas(), middle, {255, 255, 255}));
    // A free text comes back once the pause ends.
    bar.SetText("Hello");
    // The pause covers the free text without erasing it.
    world.Clock.Paused = true;
    bar.Refresh();
    EXPECT_EQ(bar.ShownText(), "Paused");
    world.Clock.Paused = false;
    bar.Refresh();
    EXPECT_EQ(bar.ShownText(), "Hello");
}

TEST_F(StatusBarTest, ALongTextStopsBeforeTheBalancesGroove) {
    bar.SetText("Picture saved: /home/player/Pictures/Tolvane/Tolvane 2026-12-15 14-03-22.png");
    // Up to four pixels before the groove at 540 the bar stays bare; the text shows before that.
    EXPECT_FALSE(ui_test::HasColour(bar.Canvas(), {535, 1, 4, 16}, {255, 255, 255}));
    // Columns 400 to 534, directly left of the bare strip, so the text is cut close to the groove
    // and not far before it.
    EXPECT_TRUE(ui_test::HasColour(bar.Canvas(), {400, 1, 135, 16}, {255, 255, 255}));
    EXPECT_TRUE(ui_test::HasColour(bar.Canvas(), {550, 1, 80, 16}, {255, 255, 255}));  // balance
}

TEST_F(StatusBarTest, BalanceTextsAndColours) {
    struct Case {
        std::int32_t amount;
        const char* text;
        Rgb colour;
    };
    // Red is for amounts below zero; zero itself is white. The lowest 32-bit value is written as a
    // subtraction because 2147483648 does not fit an int, and it has no positive counterpart, so
    // formatting by negating it in 32 bits would overflow.
    const Case cases[] = {{200000, "Rs. 200,000", {255, 255, 255}},
                          {-1500, "Rs. -1,500", {255, 0, 0}},
                          {0, "Rs. 0", {255, 255, 255}},
                          {-2147483647 - 1, "Rs. -2,147,483,648", {255, 0, 0}}};
    for (const Case& c : cases) {
        SetBalance(c.amount);
        EXPECT_EQ(bar.BalanceText(), c.text);
        EXPECT_EQ(bar.Balance(), c.amount);
        EXPECT_EQ(bar.BalanceColor(), c.colour);
    }
}

TEST_F(StatusBarTest, BalanceIsDrawnInItsColourAtTheRight) {
    SetBalance(-1500);
    bar.Resize(640, 18);  // no size change: the place stays
    const auto& s = bar.Canvas();
    EXPECT_TRUE(ui_test::HasColour(s, {540, 0, 100, 18}, {255, 0, 0}));
    EXPECT_FALSE(ui_test::HasColour(s, {0, 0, 540, 18}, {255, 0, 0}));
    bar.Resize(600, 18);  // a resize places it again by its own width
    const int w = ui::widgets::BoldDialogFont().TextWidth("Rs. -1,500");
    // A resize puts the balance 14 pixels from the right edge, measured in the bold font it is
    // drawn with.
    EXPECT_EQ(bar.BalanceLeft(), 600 - w - 14);
}

TEST_F(StatusBarTest, LongerBalanceGrowsToTheRightUntilTheNextResize) {
    SetBalance(99999);
    // One pixel wider than before, because a resize to the same size would not place the balance
    // again.
    bar.Resize(641, 18);
    const int left = bar.BalanceLeft();
    // One more digit still fits into the 14 pixels of margin, so the text grows to the right and
    // does not jump.
    SetBalance(100000);  // a little longer: same left edge
    EXPECT_EQ(bar.BalanceLeft(), left);
    bar.Resize(640, 18);
    EXPECT_LT(bar.BalanceLeft(), left);
}

TEST_F(StatusBarTest, BalanceNeverRunsPastTheRightEdge) {
    const platform::Font font = ui::widgets::BoldDialogFont();
    SetBalance(200000);  // from "Rs. 0" at start-up
    // Here the text grows by far more than the margin can take, so the balance is placed anew
    // without a resize.
    EXPECT_EQ(bar.BalanceLeft(), 640 - font.TextWidth("Rs. 200,000") - 14);
    SetBalance(-2000000000);
    EXPECT_LE(bar.BalanceLeft() + font.TextWidth(bar.BalanceText()), 639);
}

TEST_F(StatusBarTest, HeightGroovesAndEdges) {
    bar.Resize(640, 40);
    // The bar keeps its height of 18 whatever height is asked for.
    EXPECT_EQ(bar.Height(), 18);
    const Rgb light{168, 168, 168}, dark{100, 100, 100}, back{132, 132, 132};
    EXPECT_EQ(Pixel(bar, 639, 8), light);
    // The two grooves mirror each other: the left one is light at 133 and dark at 134, the right
    // one dark at 539 and light at 540.
    EXPECT_EQ(Pixel(bar, 133, 8), light);
    EXPECT_EQ(Pixel(bar, 134, 8), dark);
    EXPECT_EQ(Pixel(bar, 540, 8), light);
    EXPECT_EQ(Pixel(bar, 539, 8), dark);
    EXPECT_EQ(Pixel(bar, 300, 0), light);
    EXPECT_EQ(Pixel(bar, 300, 17), dark);
    EXPECT_EQ(Pixel(bar, 300, 8), back);
    EXPECT_EQ(Pixel(bar, 134, 0), light);  // the top and bottom lines cross the grooves
    EXPECT_EQ(Pixel(bar, 133, 17), dark);
}

TEST_F(StatusBarTest, FreeTextIsShown) {
    bar.SetText("Hello");
    EXPECT_EQ(bar.Text(), "Hello");
    // The same area in which the pause text is looked for: both are drawn in the middle part of
    // the bar.
    EXPECT_TRUE(ui_test::HasColour(bar.Canvas(), {150, 2, 60, 13}, {255, 255, 255}));
}

}  // namespace
