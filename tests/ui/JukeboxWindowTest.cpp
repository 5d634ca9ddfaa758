// SPDX-License-Identifier: GPL-3.0-or-later
// The jukebox window: its layout, and its buttons, ticker and volume bar driven by clicks.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/WaveFixtures.h"
#include "platform/Audio.h"
#include "support/TestFiles.h"
#include "ui/JukeboxWindow.h"
#include "ui/UiFixture.h"
#include "ui/VolumeBar.h"

namespace ui {

using audio::JukeboxOptions;
using audio::MusicState;
namespace testing = audio::testing;

namespace {

namespace fs = std::filesystem;
using test_support::TempDir;

// Builds a jukebox window on a temporary directory, clicks its buttons and reads back the player
// state, the ticker caption and the lit pixels of the volume strip. Songs are files written into
// the music folder after the window exists, and the first click on Play has to find them. The
// ticker scrolls on the virtual clock, so a test advances the loop to move it. The last test
// checks the bar's drawing functions without a window.
class JukeboxWindowTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        // If the device does not open, this fatal assertion ends the set-up and the test body is
        // skipped, so no test runs with wnd_ still null.
        ASSERT_TRUE(device_.Open());
        fs::create_directories(dir_.Path() / "game" / "music");
        fs::create_directories(dir_.Path() / "run");
        fs::permissions(dir_.Path() / "run", fs::perms::owner_all);
        JukeboxOptions o;
        o.gameDir = dir_.Path() / "game";
        o.runtimeDir = (dir_.Path() / "run").string();
        o.random = [] { return 0.0; };
        wnd_ = std::make_unique<JukeboxWindow>(window.Root(), loop, std::move(o));
        wnd_->ShowWindow();
    }
    void AddSong(const std::string& name) {
        dir_.Write(fs::path("game") / "music" / name, testing::LongWave());
    }
    // Counts bar-coloured pixels along row 6, the middle of the 13-pixel-high strip. A bar of
    // length n lights columns 1 to n, so the count is its length.
    int BarLength() {
        int lit = 0;
        for (int x = 0; x < wnd_->VolumeStrip().Width(); ++x)
            lit += wnd_->VolumeStrip().Canvas().GetPixel(x, 6) == kVolumeBar;
        return lit;
    }

    TempDir dir_;
    platform::AudioDevice device_;
    // Declared last so that it is destroyed first, while the device and the directory still exist.
    std::unique_ptr<JukeboxWindow> wnd_;
};

TEST_F(JukeboxWindowTest, PartsSitWhereTheLayoutPutsThem) {
    EXPECT_EQ(wnd_->Bounds(), (platform::Rect{487, 31, 152, 181}));
    EXPECT_EQ(wnd_->Caption(), "Music");
    EXPECT_EQ(wnd_->PlayerPanel().Bounds(), (platform::Rect{1, 24, 149, 155}));
    struct Part {
        platform::Panel* panel;
        platform::Rect bounds;
        const char* tip;
    };
    // Parts and rows lie 5 pixels apart, and each row spans x from 6 to 145. The four player
    // buttons start at 6, 42, 78 and 114, a step of 31 + 5.
    const std::vector<Part> parts{
        {&wnd_->Display(), {6, 0, 139, 91}, ""},
        {&wnd_->Ticker(), {6, 96, 139, 13}, ""},
        {&wnd_->VolumeDecreaseButton(), {6, 114, 13, 13}, "Decrease Volume"},
        {&wnd_->VolumeStrip(), {24, 114, 103, 13}, "Volume"},
        {&wnd_->VolumeIncreaseButton(), {132, 114, 13, 13}, "Increase Volume"},
        {&wnd_->PreviousButton(), {6, 132, 31, 19}, "Previous Track"},
        {&wnd_->PlayButton(), {42, 132, 31, 19}, "Play"},
        {&wnd_->StopButton(), {78, 132, 31, 19}, "Stop"},
        {&wnd_->NextButton(), {114, 132, 31, 19}, "Next Track"},
    };
    for (const Part& p : parts) {
        EXPECT_EQ(p.panel->Bounds(), p.bounds) << p.tip;
        EXPECT_EQ(p.panel->ToolTip(), p.tip);
    }
    EXPECT_EQ(wnd_->VolumeDecreaseButton().Caption(), "-");
    EXPECT_EQ(wnd_->VolumeIncreaseButton().Caption(), "+");
    for (ui::LineButton* b :
         {&wnd_->PreviousButton(), &wnd_->PlayButton(), &wnd_->StopButton(), &wnd_->NextButton()}) {
        EXPECT_TRUE(b->PictureVisible());
        EXPECT_EQ(b->ColorNormal(), (platform::Rgb{132, 132, 132}));
        EXPECT_EQ(b->ColorLight(), (platform::Rgb{168, 168, 168}));
        EXPECT_EQ(b->ColorDark(), (platform::Rgb{100, 100, 100}));
    }
    EXPECT_EQ(wnd_->Ticker().Caption(), "Music Jukebox");
    EXPECT_FALSE(wnd_->Ticker().Enabled());
}

TEST_F(JukeboxWindowTest, VolumeClicksMoveTheBarByFive) {
    wnd_->SetVolume(100);
    EXPECT_EQ(BarLength(), 102);
    ClickOn(wnd_->VolumeIncreaseButton());
    EXPECT_EQ(wnd_->Volume(), 100);
    wnd_->SetVolume(50);
    EXPECT_EQ(BarLength(), 51);
    ClickOn(wnd_->VolumeIncreaseButton());
    EXPECT_EQ(wnd_->Volume(), 55);
    // The expected lengths are 102 * volume / 100, rounded: 55 gives 56.1 and so 56, 45 gives 45.9
    // and so 46.
    EXPECT_EQ(BarLength(), 56);
    ClickOn(wnd_->VolumeDecreaseButton());
    ClickOn(wnd_->VolumeDecreaseButton());
    EXPECT_EQ(wnd_->Volume(), 45);
    EXPECT_EQ(BarLength(), 46);
}

TEST_F(JukeboxWindowTest, ButtonsDriveThePlayerAndTheTickerFollows) {
    AddSong("First.wav");
    AddSong("Second.wav");
    ClickOn(wnd_->PlayButton());  // no playlist yet: music starts
    EXPECT_TRUE(wnd_->Music());
    EXPECT_EQ(wnd_->Ticker().Caption(), "First");
    EXPECT_TRUE(wnd_->Ticker().Enabled());
    ClickOn(wnd_->NextButton());
    EXPECT_EQ(wnd_->Ticker().Caption(), "Second");
    ClickOn(wnd_->PreviousButton());
    EXPECT_EQ(wnd_->Ticker().Caption(), "First");

    ClickOn(wnd_->StopButton());
    EXPECT_FALSE(wnd_->Music());
    EXPECT_FALSE(wnd_->State().playing);
    // While stopped, Next must not move through the playlist: the index stays at 0, the song that
    // Previous went back to.
    ClickOn(wnd_->NextButton());
    EXPECT_EQ(wnd_->Box().Player().CurrentIndex(), 0);
    ClickOn(wnd_->PlayButton());
    EXPECT_TRUE(wnd_->State().playing);

    // The ticker scrolls on the virtual clock: 2 pixels every 100 ms.
    const int left = wnd_->Ticker().TextLeft();
    loop.AdvanceBy(1000);
    EXPECT_EQ(wnd_->Ticker().TextLeft(), left - 20);

    wnd_->StopAll();
    EXPECT_FALSE(platform::MusicPlaying());
}

TEST(VolumeBar, IsAsLongAsTheVolumeSays) {
    struct Case {
        int volume, length;
    };
    // 150 is over the limit and gets the same 102 pixels as 100.
    for (const Case& c :
         std::vector<Case>{{100, 102}, {50, 51}, {0, 0}, {5, 5}, {95, 97}, {150, 102}}) {
        EXPECT_EQ(VolumeBarLength(103, c.volume), c.length) << c.volume;
        platform::Surface strip(103, 13);
        DrawVolumeBar(strip, c.volume);
        int lit = 0;
        for (int x = 0; x < 103; ++x)
            lit += strip.GetPixel(x, 6) == kVolumeBar;
        EXPECT_EQ(lit, c.length) << c.volume;
        EXPECT_EQ(strip.GetPixel(0, 6), kVolumeBack);
        EXPECT_EQ(strip.GetPixel(1, 0), kVolumeBack);
        // With length 0 even column 1 keeps the back colour, so the bar's corners are checked only
        // when there is a bar. It leaves row 0 free but reaches down to the last row, 12.
        if (c.length > 0) {
            EXPECT_EQ(strip.GetPixel(1, 1), kVolumeBar);
            EXPECT_EQ(strip.GetPixel(c.length, 12), kVolumeBar);
        }
        // At full length the next column would be 103, outside a strip whose columns run from 0 to
        // 102.
        if (c.length < 102) {
            EXPECT_EQ(strip.GetPixel(c.length + 1, 6), kVolumeBack);
        }
    }
}

}  // namespace
}  // namespace ui
