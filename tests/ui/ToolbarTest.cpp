// SPDX-License-Identifier: GPL-3.0-or-later
// Toolbar: the entries built from the two texts, radio groups, clicks from the player and
// from code, the beep and the fixed height.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "ui/Toolbar.h"

using platform::Rgb;
using ui::Toolbar;

namespace {

// One key for each item that isn't blank, in the same order. Blank items use up no key, which is
// why MAP is the fourth key but belongs to the fifth entry.
const char* kKeys = "EXIT,LOAD,SAVE,MAP,CONSTRUCT,ROAD,BLAST,INFO,MUSIC,DEBUG,ABOUT";
// A blank item becomes a separator, and a leading underscore makes a check button and is left out
// of the tooltip. The adjacent literals join into one string, so the space that ends the first is
// the one inside "Building Information".
const char* kItems =
    "Exit Game,Load Map,Save Map,,Show Map,,_Construct Buildings,_Road,_Destroy,_Building "
    "Information,,Music Settings,Debug Information,About Tolvane";

// The bar is filled once in the constructor, and its callbacks write sounds and clicks into lists
// that tests compare with what they expect. Entries are addressed by position from 1, with
// separators counted, or by key.
struct ToolbarTest : ui_test::UiFixture {
    ToolbarTest() {
        bar.onSound = [this](const std::string& name) { sounds.push_back(name); };
        bar.onButtonClicked = [this](const std::string& key, int state) {
            events.push_back(key + " " + std::to_string(state));
        };
        // Each icon is a plain square in a colour of its own.
        int n = 0;
        // The loader holds a reference to n, which ends with the constructor, so it may be called
        // only while BuildToolbar runs.
        BuildToolbar(bar, kKeys, kItems, [this, &n](const std::string& name) {
            names.push_back(name);
            platform::Surface s(16, 16);
            // Eleven icons give red values from 10 to 110, which fit in a byte, so a pixel tells
            // which icon a button received.
            s.Clear(Rgb{static_cast<std::uint8_t>(10 * ++n), 0, 0});
            return std::optional<platform::Surface>(std::move(s));
        });
    }
    void ClickEntry(int i) { ClickOn(bar.Entry(i)); }
    // Hands over the list and leaves it empty, so a check sees only the events since the last
    // call. A bare call just discards what has come so far.
    std::vector<std::string> Events() { return std::exchange(events, {}); }

    Toolbar bar{Root(), loop, 640};
    std::vector<std::string> names, sounds, events;
};

TEST_F(ToolbarTest, BuildsFourteenEntriesFromTheTwoTexts) {
    struct Row {
        const char* key;
        int kind;  // 0 push, 1 separator, 2 check
        const char* tip;
        int left;
    };
    // A button takes 22 pixels and a separator 6, with 2 more before the next entry. SAVE at 48
    // puts the separator at 72, and MAP follows at 72 + 6 + 2 = 80.
    const Row rows[] = {{"EXIT", 0, "Exit Game", 0},
                        {"LOAD", 0, "Load Map", 24},
                        {"SAVE", 0, "Save Map", 48},
                        {"", 1, "", 72},
                        {"MAP", 0, "Show Map", 80},
                        {"", 1, "", 104},
                        {"CONSTRUCT", 2, "Construct Buildings", 112},
                        {"ROAD", 2, "Road", 136},
                        {"BLAST", 2, "Destroy", 160},
                        {"INFO", 2, "Building Information", 184},
                        {"", 1, "", 208},
                        {"MUSIC", 0, "Music Settings", 216},
                        {"DEBUG", 0, "Debug Information", 240},
                        {"ABOUT", 0, "About Tolvane", 264}};
    ASSERT_EQ(bar.EntryCount(), 14);
    // Counts buttons only, in step with n in the fixture, because separators ask for no icon.
    int icon = 0;
    for (int i = 1; i <= 14; ++i) {
        const Row& r = rows[i - 1];
        SCOPED_TRACE(i);
        const ui::LineButton& b = bar.Entry(i);
        EXPECT_EQ(bar.EntryKey(i), r.key);
        EXPECT_EQ(b.X(), r.left);
        EXPECT_EQ(b.Y(), 2);
        EXPECT_EQ(b.Width(), r.kind == 1 ? 6 : 22);
        EXPECT_EQ(b.Height(), 22);
        EXPECT_EQ(bar.IsSeparator(i), r.kind == 1);
        EXPECT_EQ(b.Visible(), r.kind != 1);
        EXPECT_EQ(b.CheckButton(), r.kind == 2);
        EXPECT_EQ(b.ToolTip(), r.tip);
        EXPECT_TRUE(b.FlatButtons());
        EXPECT_EQ(b.Style(), 1);
        EXPECT_EQ(b.ColorNormal(), (Rgb{132, 132, 132}));
        if (r.kind != 1) {  // the n-th button takes the n-th icon, centred at 3, 3
            ASSERT_NE(b.Picture(), nullptr);
            // A 16-pixel icon centred in 22 pixels starts at (22 - 16) / 2 = 3, so this is its top
            // left pixel.
            EXPECT_EQ(Pixel(b, 3, 3), (Rgb{static_cast<std::uint8_t>(10 * ++icon), 0, 0}));
        }
    }
    // The icon's name is the key with TLB_ in front.
    EXPECT_EQ(names.front(), "TLB_EXIT");
    EXPECT_EQ(names.back(), "TLB_ABOUT");
    EXPECT_EQ(bar.Height(), 26);
}

TEST_F(ToolbarTest, ToolsFormOneRadioGroup) {
    ClickEntry(7);  // CONSTRUCT
    EXPECT_EQ(Events(), std::vector<std::string>{"CONSTRUCT 1"});
    // Only the clicked tool reports. CONSTRUCT goes off without an event of its own, and the sound
    // list below holds one beep per click, none for the clearing.
    ClickEntry(8);  // ROAD clears CONSTRUCT silently
    EXPECT_EQ(Events(), std::vector<std::string>{"ROAD 1"});
    EXPECT_FALSE(bar.ButtonSelected("CONSTRUCT"));
    EXPECT_TRUE(bar.ButtonSelected("ROAD"));
    EXPECT_EQ(bar.Entry(7).DrawState(), 0);
    // The group may be left with no tool selected, unlike a usual radio group.
    ClickEntry(8);  // the selected tool again clears it
    EXPECT_EQ(Events(), std::vector<std::string>{"ROAD 0"});
    EXPECT_FALSE(bar.ButtonSelected("ROAD"));
    EXPECT_EQ(sounds, (std::vector<std::string>{"BEEP", "BEEP", "BEEP"}));
}

TEST_F(ToolbarTest, PushButtonsCarryStateZero) {
    ClickEntry(3);
    ClickEntry(12);
    EXPECT_EQ(Events(), (std::vector<std::string>{"SAVE 0", "MUSIC 0"}));
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(ToolbarTest, ButtonClickFromCodeCanStayQuiet) {
    bar.ButtonClick("ROAD", false);
    Events();
    sounds.clear();
    // The quiet click holds back both the event and the beep but still works the group, so ROAD
    // goes off. Keys are matched without regard to case, here and in the check for "road".
    bar.ButtonClick("construct", true);
    EXPECT_TRUE(bar.ButtonSelected("CONSTRUCT"));
    EXPECT_FALSE(bar.ButtonSelected("road"));
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(sounds.empty());
    ClickEntry(9);  // the suppress flag is gone afterwards
    EXPECT_EQ(Events(), std::vector<std::string>{"BLAST 1"});
}

TEST_F(ToolbarTest, ButtonClickRaisesTheEventUnlessSuppressed) {
    bar.ButtonClick("Info", false);
    // The event carries the key as the bar stores it, not as the caller spelled it.
    EXPECT_EQ(Events(), std::vector<std::string>{"INFO 1"});
    EXPECT_EQ(sounds, std::vector<std::string>{"BEEP"});
}

TEST_F(ToolbarTest, UnknownKeyChangesNothing) {
    bar.ButtonClick("ROAD", true);
    // The click isn't suppressed, so the empty lists below show that an unknown key raises
    // nothing. The selected tool isn't cleared either.
    bar.ButtonClick("NOPE", false);
    bar.SetButtonSelected("NOPE", true);
    EXPECT_FALSE(bar.ButtonSelected("NOPE"));
    EXPECT_TRUE(bar.ButtonSelected("ROAD"));
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(sounds.empty());
}

TEST_F(ToolbarTest, WritingButtonSelectedLeavesTheGroupAlone) {
    bar.ButtonClick("CONSTRUCT", true);
    // Writes the one button's state directly, so two tools can be down together. Only a click
    // clears the others.
    bar.SetButtonSelected("BLAST", true);
    EXPECT_TRUE(bar.ButtonSelected("CONSTRUCT"));
    EXPECT_TRUE(bar.ButtonSelected("BLAST"));
    EXPECT_TRUE(Events().empty());
}

TEST_F(ToolbarTest, PushButtonClickedFromCodeStaysLatched) {
    // A click from code selects a push button too, and nothing releases it again. It then draws in
    // state 2 and ignores the player, without event or beep.
    bar.ButtonClick("SAVE", true);
    EXPECT_TRUE(bar.ButtonSelected("SAVE"));
    EXPECT_EQ(bar.Entry(3).DrawState(), 2);
    ClickEntry(3);  // a latched push button ignores the player
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(bar.Entry(3).DrawState(), 2);
}

TEST_F(ToolbarTest, SelectNoneClearsEveryToolQuietly) {
    bar.ButtonClick("BLAST", false);
    Events();
    sounds.clear();
    // With BLAST already down this makes two selected tools, so SelectNone has to go through the
    // whole group instead of stopping at the first.
    bar.SetButtonSelected("ROAD", true);
    bar.SelectNone();
    for (const char* key : {"CONSTRUCT", "ROAD", "BLAST", "INFO"})
        EXPECT_FALSE(bar.ButtonSelected(key)) << key;
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(sounds.empty());
}

TEST_F(ToolbarTest, HeightIsAlwaysTwentySixWithItsEdgeLines) {
    bar.Resize(500, 60);
    EXPECT_EQ(bar.Height(), 26);
    EXPECT_EQ(bar.Width(), 500);
    bar.Resize(500, 3);
    EXPECT_EQ(bar.Height(), 26);
    // Column 499 is the last one after the resize and lies beyond the buttons, which end at 264 +
    // 22 = 286. The edge lines must therefore reach across the new width.
    EXPECT_EQ(Pixel(bar, 499, 0), (Rgb{168, 168, 168}));
    EXPECT_EQ(Pixel(bar, 499, 25), (Rgb{100, 100, 100}));
    EXPECT_EQ(Pixel(bar, 499, 10), (Rgb{132, 132, 132}));
}

TEST_F(ToolbarTest, ToolbarButtonsShowTheirTooltips) {
    const platform::Point c = Centre(bar.Entry(2));
    window.DispatchMouseMove(c.x, c.y);
    // A tooltip needs the pointer to rest for the whole delay; the extra 10 ms carry the clock
    // past it.
    loop.AdvanceBy(platform::Window::kToolTipDelayMs + 10);
    EXPECT_EQ(window.ShownToolTip(), "Load Map");
}

// Uses no fixture, because ToolbarTest fills its bar in the constructor and this test has to begin
// with an empty one.
TEST(ToolbarBuild, EmptyTextsAddNothingAndMissingIconsLeaveNoPicture) {
    platform::VirtualClock clock;
    platform::EventLoop loop(clock);
    platform::Panel host;
    host.Resize(640, 480);
    Toolbar bar(host, loop, 640);
    // Returns no surface for any name. A button must still be made then, just with a null Picture.
    auto none = [](const std::string&) { return std::optional<platform::Surface>(); };
    BuildToolbar(bar, "", "", none);
    EXPECT_EQ(bar.EntryCount(), 0);
    // The first call added nothing, so numbering begins at 1. Spaces around keys are trimmed. A
    // goes to First, the blank item takes no key, B goes to Second as entry 3, and Third finds
    // none left.
    BuildToolbar(bar, " A , B", "_First,,Second,Third", none);
    ASSERT_EQ(bar.EntryCount(), 4);
    EXPECT_EQ(bar.EntryKey(1), "A");
    EXPECT_TRUE(bar.Entry(1).CheckButton());
    EXPECT_EQ(bar.Entry(1).ToolTip(), "First");
    EXPECT_EQ(bar.Entry(1).Picture(), nullptr);
    EXPECT_EQ(bar.EntryKey(3), "B");
    EXPECT_EQ(bar.EntryKey(4), "");  // more items than keys
}

}  // namespace
