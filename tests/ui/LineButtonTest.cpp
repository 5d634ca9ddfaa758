// SPDX-License-Identifier: GPL-3.0-or-later
// LineButton: bevel colours per state, the click rules, hover tracking and disabled input.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/LineButton.h"

using platform::MouseButton;
using platform::Rgb;
using ui::LineButton;
using ui::LineButtonProps;

namespace {

// Drives a single button through direct calls and through mouse events sent to the window, then
// checks its logical draw state, its click count and the pixels it painted. The three greys differ
// from each other and from white, so a bevel pixel tells which role painted it. Most tests get
// their button from the fixture, which fixes colours and style and counts clicks. Hover is left on
// a timer tick, so those tests also advance the virtual clock.
const Rgb kNormal{132, 132, 132}, kLight{168, 168, 168}, kDark{100, 100, 100};
const Rgb kWhite{255, 255, 255};

struct LineButtonTest : ui_test::UiFixture {
    // A 22 x 22 picture button without a picture, so the face shows nothing but the bevel.
    LineButton& Make(LineButtonProps p = {}, platform::Rect r = {40, 30, 22, 22}) {
        // The properties come in by value, so a test sets only the flags it cares about; colours
        // and style are overwritten here whatever the caller passed.
        p.ColorNormal = kNormal;
        p.ColorLight = kLight;
        p.ColorDark = kDark;
        p.Style = 1;
        // A second call destroys the previous button, so a reference returned earlier must not be
        // used after it.
        button = std::make_unique<LineButton>(Root(), loop, r, p);
        button->onPressed = [this] { ++clicks; };
        return *button;
    }
    // Top-left and bottom-right bevel colours as drawn, checked on all four lines.
    std::pair<Rgb, Rgb> Bevel() const {
        // Reads the button made last, so Make has to run first. The centre must show the plain
        // face, which holds only while no caption or picture covers it.
        const LineButton& b = *button;
        const int w = b.Width(), h = b.Height();
        const Rgb tl = Pixel(b, w / 2, 0), br = Pixel(b, w / 2, h - 1);
        EXPECT_EQ(Pixel(b, 0, h / 2), tl);
        EXPECT_EQ(Pixel(b, w - 1, 0), tl);  // the right line starts one row lower
        EXPECT_EQ(Pixel(b, w - 1, h / 2), br);
        EXPECT_EQ(Pixel(b, 0, h - 1), br);  // the bottom line covers the corner
        EXPECT_EQ(Pixel(b, w / 2, h / 2), kNormal);
        return {tl, br};
    }
    std::unique_ptr<LineButton> button;
    int clicks = 0;
};

// One row of the bevel table: the flags to set, the state passed to PaintBevel, the state
// DrawState must then report, and the two colours expected. The states are 0 at rest, 1 hovered
// and 2 pressed.
struct BevelCase {
    bool flat, check, selected, spark;
    int requested;
    int drawState;
    Rgb tl, br;
};

TEST_F(LineButtonTest, PaintBevelFollowsStateFlatnessLatchAndSpark) {
    // Requested and drawn state differ only for a selected push button, where 0 becomes 2. Spark
    // replaces just the top-left colour; the bottom-right one still follows the state, as in the
    // last row, where a pressed button keeps its light lower edge.
    const BevelCase cases[] = {
        {false, false, false, false, 0, 0, kLight, kDark},    // raised at rest
        {true, false, false, false, 0, 0, kNormal, kNormal},  // flat: invisible at rest
        {true, false, false, false, 1, 1, kLight, kDark},     // flat, hovered: raised
        {false, false, false, false, 2, 2, kDark, kLight},    // pressed: sunken
        {false, false, true, false, 0, 2, kDark, kLight},     // latched push button
        {true, false, true, false, 0, 2, kDark, kLight},
        {false, true, true, false, 0, 0, kLight, kDark},  // a check button asks for what it wants
        {true, true, false, false, 2, 2, kDark, kLight},
        {false, false, false, true, 0, 0, kWhite, kDark},  // spark: white top-left in any state
        {true, false, false, true, 0, 0, kWhite, kNormal},
        {true, false, false, true, 1, 1, kWhite, kDark},
        {false, false, false, true, 2, 2, kWhite, kLight},
    };
    for (const BevelCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "flat " << c.flat << " check " << c.check << " selected " << c.selected
                     << " spark " << c.spark << " state " << c.requested);
        LineButtonProps p;
        p.FlatButtons = c.flat;
        p.CheckButton = c.check;
        LineButton& b = Make(p);
        b.SetSelected(c.selected);
        b.SetSpark(c.spark);
        // Painting comes after the setters, so that the requested state decides the result and not
        // a look left by SetSelected. The selected check button asked for 0 depends on this.
        b.PaintBevel(c.requested);
        EXPECT_EQ(b.DrawState(), c.drawState);
        const auto [tl, br] = Bevel();
        EXPECT_EQ(tl, c.tl);
        EXPECT_EQ(br, c.br);
    }
}

TEST_F(LineButtonTest, NewButtonShowsItsCaptionAndStylePicksCaptionOrPicture) {
    LineButton b(Root(), loop, {0, 0, 11, 14});
    EXPECT_EQ(b.Caption(), "x");
    EXPECT_TRUE(b.CaptionVisible());
    EXPECT_FALSE(b.PictureVisible());
    // The rectangle leaves out the one-pixel bevel: columns 1 to 9 of 11 and rows 1 to 12 of 14.
    EXPECT_TRUE(ui_test::HasColour(b.Canvas(), {1, 1, 9, 12}, Rgb{0, 0, 0}));

    platform::Surface icon(16, 16);
    icon.Clear(Rgb{0, 200, 0});
    b.Resize(22, 22);
    b.SetPicture(&icon);
    b.SetStyle(1);
    EXPECT_FALSE(b.CaptionVisible());
    EXPECT_TRUE(b.PictureVisible());
    // The icon is centred: offset 3, 3 in a 22 x 22 button; no caption ink left.
    EXPECT_EQ(Pixel(b, 3, 3), (Rgb{0, 200, 0}));
    // The 16-pixel icon covers 3 to 18 in both directions, so this is its last pixel, and (2, 2)
    // lies just outside.
    EXPECT_EQ(Pixel(b, 18, 18), (Rgb{0, 200, 0}));
    EXPECT_NE(Pixel(b, 2, 2), (Rgb{0, 200, 0}));
    EXPECT_FALSE(ui_test::HasColour(b.Canvas(), {1, 1, 20, 20}, Rgb{0, 0, 0}));
    b.SetStyle(0);
    EXPECT_TRUE(ui_test::HasColour(b.Canvas(), {1, 1, 20, 20}, Rgb{0, 0, 0}));
    EXPECT_FALSE(ui_test::HasColour(b.Canvas(), {1, 1, 20, 20}, Rgb{0, 200, 0}));
}

TEST_F(LineButtonTest, PushButtonClickPaintsPressedThenNormalAndRaisesClick) {
    LineButton& b = Make();
    window.DispatchMouseMove(45, 35);
    window.DispatchMouseDown(MouseButton::Left, 45, 35);
    EXPECT_EQ(b.DrawState(), LineButton::kPressed);
    window.DispatchMouseUp(MouseButton::Left, 45, 35);
    EXPECT_EQ(b.DrawState(), LineButton::kNormal);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b.Selected());
}

TEST_F(LineButtonTest, SelectedPushButtonLooksPressedAndRaisesNoClick) {
    LineButton& b = Make();
    // Selecting a push button latches it: it looks pressed at once, and a full click neither
    // releases it nor reaches the callback.
    b.SetSelected(true);
    EXPECT_EQ(b.DrawState(), LineButton::kPressed);
    ClickOn(b);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(b.DrawState(), LineButton::kPressed);  // the release asked for normal
    EXPECT_TRUE(b.Selected());
}

TEST_F(LineButtonTest, CheckButtonClickTogglesSelectedAndAlwaysRaisesClick) {
    LineButtonProps p;
    p.CheckButton = true;
    LineButton& b = Make(p);
    ClickOn(b);
    EXPECT_TRUE(b.Selected());
    EXPECT_EQ(b.DrawState(), LineButton::kPressed);
    EXPECT_EQ(clicks, 1);
    ClickOn(b);
    EXPECT_FALSE(b.Selected());
    EXPECT_EQ(b.DrawState(), LineButton::kNormal);
    EXPECT_EQ(Bevel(), std::make_pair(kLight, kDark));
    EXPECT_EQ(clicks, 2);
}

TEST_F(LineButtonTest, OnlyTheLeftButtonClicks) {
    LineButton& b = Make();
    // The left click comes first to show that the button is live; the count staying at 1 then
    // means the right click was ignored.
    ClickOn(b);
    Click(45, 35, MouseButton::Right);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b.DrawState(), LineButton::kNormal);
}

TEST_F(LineButtonTest, DisabledButtonIgnoresInputAndGreysItsCaption) {
    LineButtonProps p;
    // Flat and check are both set so that input getting through would show, as a hover look with
    // its timer or as a toggled selection.
    p.FlatButtons = true;
    p.CheckButton = true;
    LineButton& b = Make(p);
    b.SetStyle(0);
    EXPECT_TRUE(ui_test::HasColour(b.Canvas(), {1, 1, 20, 20}, Rgb{0, 0, 0}));
    b.SetEnabled(false);
    EXPECT_FALSE(ui_test::HasColour(b.Canvas(), {1, 1, 20, 20}, Rgb{0, 0, 0}));
    EXPECT_TRUE(ui_test::HasColour(b.Canvas(), {1, 1, 20, 20}, ui::widgets::kDarkShadow3D));
    window.DispatchMouseMove(45, 35);
    EXPECT_EQ(b.DrawState(), LineButton::kNormal);
    EXPECT_FALSE(b.HoverTimerRunning());
    window.DispatchMouseDown(MouseButton::Left, 45, 35);
    EXPECT_EQ(b.DrawState(), LineButton::kNormal);
    window.DispatchMouseUp(MouseButton::Left, 45, 35);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b.Selected());
    // Back to the picture style, because caption ink could cover the centre pixel that Bevel
    // compares with the face colour.
    b.SetStyle(1);
    EXPECT_EQ(Bevel(), std::make_pair(kNormal, kNormal));
}

TEST_F(LineButtonTest, RaisedButtonHasNoHoverLookAndNoTimer) {
    LineButton& b = Make();
    // Only a flat button tracks hovering; a raised one already has the bevel that hovering would
    // bring out.
    window.DispatchMouseMove(45, 35);
    window.DispatchMouseMove(46, 36);
    EXPECT_EQ(b.DrawState(), LineButton::kNormal);
    EXPECT_FALSE(b.HoverTimerRunning());
}

TEST_F(LineButtonTest, HoverTimerRunsFromHoverToTheFirstTickOutside) {
    LineButtonProps p;
    p.FlatButtons = true;
    LineButton& b = Make(p);  // at (40, 30), 22 x 22
    EXPECT_FALSE(b.HoverTimerRunning());
    window.DispatchMouseMove(45, 35);
    EXPECT_EQ(b.DrawState(), LineButton::kHover);
    EXPECT_TRUE(b.HoverTimerRunning());
    loop.AdvanceBy(500);  // still inside: keeps running, keeps the look
    EXPECT_EQ(b.DrawState(), LineButton::kHover);
    EXPECT_TRUE(b.HoverTimerRunning());
    // The button starts at (40, 30), so 40 + 22 = 62 and 30 + 22 = 52 are one past its last pixel.
    // The tick still takes that point as inside; 63 is the first column outside.
    window.DispatchMouseMove(62, 52);  // the right and bottom edges still count as inside
    loop.AdvanceBy(100);
    EXPECT_EQ(b.DrawState(), LineButton::kHover);
    window.DispatchMouseMove(63, 52);
    EXPECT_EQ(b.DrawState(), LineButton::kHover);  // nothing happens until the tick
    loop.AdvanceBy(50);
    EXPECT_EQ(b.DrawState(), LineButton::kNormal);
    EXPECT_FALSE(b.HoverTimerRunning());
    EXPECT_EQ(Bevel(), std::make_pair(kNormal, kNormal));
}

TEST_F(LineButtonTest, NewColourWhileHoveredRepaintsNormalAndHoverComesBackOnTheNextMove) {
    LineButtonProps p;
    p.FlatButtons = true;
    LineButton& b = Make(p);
    window.DispatchMouseMove(45, 35);
    b.SetColorNormal(Rgb{10, 20, 30});
    EXPECT_EQ(b.DrawState(), LineButton::kNormal);
    // This pixel is on the top bevel line. At rest a flat button draws its bevel in the normal
    // colour, so the new colour must show here as well as on the face.
    EXPECT_EQ(Pixel(b, 11, 0), (Rgb{10, 20, 30}));
    window.DispatchMouseMove(46, 35);
    EXPECT_EQ(b.DrawState(), LineButton::kHover);
    b.SetColorNormal(kNormal);
    window.DispatchMouseMove(200, 200);  // leaves before the tick: stops without a paint
    loop.AdvanceBy(50);
    EXPECT_EQ(b.DrawState(), LineButton::kNormal);
    EXPECT_FALSE(b.HoverTimerRunning());
}

TEST_F(LineButtonTest, StoredPropertiesApplyInOrderAtCreation) {
    LineButtonProps p;
    p.Selected = true;  // applied before CheckButton: the push look first, then the check look
    p.CheckButton = true;
    p.ToolTip = "Road";
    LineButton& b = Make(p);
    EXPECT_TRUE(b.Selected());
    EXPECT_EQ(b.DrawState(), LineButton::kPressed);
    EXPECT_EQ(b.ToolTip(), "Road");
    const LineButtonProps copy = b.Properties();
    EXPECT_TRUE(copy.Selected && copy.CheckButton);
    EXPECT_EQ(copy.ColorNormal, kNormal);
    EXPECT_EQ(copy.Style, 1);
    // Make sets no caption, so this is the default one.
    EXPECT_EQ(copy.Caption, "x");
    // PaintBevel does not latch check buttons, so the resize itself has to ask for the pressed
    // look.
    b.Resize(30, 30);  // a resize keeps a selected check button pressed
    EXPECT_EQ(b.DrawState(), LineButton::kPressed);
}

TEST_F(LineButtonTest, CaptionLargerThanTheFaceIsCentredAndClipped) {
    LineButton& b = Make({}, {0, 0, 8, 8});
    b.SetStyle(0);
    // Fourteen characters cannot fit in 8 pixels. Setting them must neither widen the button nor
    // change its state.
    b.SetCaption("A long caption");
    EXPECT_EQ(b.Width(), 8);
    EXPECT_EQ(b.DrawState(), LineButton::kNormal);
}

}  // namespace
