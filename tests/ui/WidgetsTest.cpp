// SPDX-License-Identifier: GPL-3.0-or-later
// The classic widgets: list view, drop-down list, check box, push button, progress bar, label
// and multi-line text box.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/widgets/CheckBox.h"
#include "ui/widgets/DropDown.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ListView.h"
#include "ui/widgets/MultiLineTextBox.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/PushButton.h"

using namespace ui::widgets;
using platform::Rgb;

namespace {

// Each test builds controls on the root panel of the fixture's headless window, drives them
// through dispatched mouse, wheel and key input or through their setters, and then checks their
// state, callbacks or canvas pixels. Callbacks write to local logs and counters, so a test can
// tell a change made by the player from one made by code. Coordinates given to the window are
// window pixels, while those given to a canvas are the control's own. Keys carry no target, so the
// key checks first click the control to give it the focus.
struct WidgetsTest : ui_test::UiFixture {};

TEST_F(WidgetsTest, ListViewKeepsItemsInOrderAndReportsClicks) {
    ListView list(Root(), {210, 24, 115, 184});
    std::vector<std::string> log;
    list.onItemClick = [&](int i) { log.push_back("click " + list.Item(i).key); };
    list.onItemDoubleClick = [&](int i) { log.push_back("double " + list.Item(i).key); };
    list.Add("Park1", "Garden", "Park");
    list.Add("House1", "Cottage", "House");
    list.Add("Office1", "Tower", "Office");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.FindKey("House1"), 1);
    // The search is case-sensitive, and a key that is not there gives -1, the same value as no
    // selection.
    EXPECT_EQ(list.FindKey("house1"), -1);
    EXPECT_EQ(list.SelectedIndex(), -1);
    list.SetSelectedIndex(1);  // from code: no event
    EXPECT_EQ(list.SelectedItem()->tag, "House");
    EXPECT_TRUE(log.empty());

    // The list starts at y 24. Its 2-pixel border and two whole rows are skipped, and 3 more
    // pixels land inside the row with index 2.
    const int rowY = 24 + 2 + list.ItemHeight() * 2 + 3;  // inside the third row
    Click(250, rowY);
    EXPECT_EQ(list.SelectedIndex(), 2);
    EXPECT_EQ(log, std::vector<std::string>{"click Office1"});
    log.clear();
    // Two presses give one click and one double click: the second press, sent with a count of 2,
    // is not reported as another click.
    DoubleClick(250, 24 + 5);
    EXPECT_EQ(log, (std::vector<std::string>{"click Park1", "double Park1"}));
    log.clear();
    // At y 204 the point is still inside the control, which ends at 24 + 184 = 208, so this tests
    // its empty area. The earlier selection must survive the click.
    Click(250, 24 + 180);  // below the last item: nothing
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(list.SelectedIndex(), 0);
}

TEST_F(WidgetsTest, ListViewDrawsIconsAndScrollsLongLists) {
    ListView list(Root(), {0, 0, 120, 60});
    platform::Surface icon(16, 16);
    icon.Clear(Rgb{0, 0, 255});
    for (int i = 0; i < 10; ++i)
        list.Add("K" + std::to_string(i), "Item " + std::to_string(i), "", &icon);
    // This is the centre of the first row's icon: 4 pixels in from the left and 2 from the top,
    // plus half of its 16 pixels.
    EXPECT_EQ(Pixel(list, 2 + 2 + 8, 2 + 8), (Rgb{0, 0, 255}));
    EXPECT_EQ(list.TopIndex(), 0);
    // Selecting an item that is out of sight must scroll it into view, so the highlight can be
    // found on the canvas afterwards.
    list.SetSelectedIndex(9);
    EXPECT_GT(list.TopIndex(), 0);
    EXPECT_TRUE(ui_test::HasColour(list.Canvas(), {2, 2, 100, 56}, kHighlight));
}

TEST_F(WidgetsTest, DropDownOpensChoosesAndClosesOnAPressOutside) {
    DropDown combo(Root(), {240, 78, 139, 21});
    combo.AddItem("Window Mode");
    combo.AddItem("Full Screen Mode");
    combo.SetListIndex(1);
    int clicks = 0;
    combo.onPressed = [&] { ++clicks; };
    EXPECT_EQ(combo.Text(), "Full Screen Mode");
    ClickOn(combo);
    // The next click only tests closing if the list is really open, hence an assertion that stops
    // the test.
    ASSERT_TRUE(combo.IsOpen());
    Click(10, 10);  // outside the list
    EXPECT_FALSE(combo.IsOpen());
    EXPECT_EQ(combo.ListIndex(), 1);
    ClickOn(combo);
    ASSERT_TRUE(combo.IsOpen());
    // The control ends at y 78 + 21 = 99, so y 103 lies 4 pixels into the list that opens below
    // it.
    Click(260, 78 + 21 + 4);  // the first row
    EXPECT_FALSE(combo.IsOpen());
    EXPECT_EQ(combo.ListIndex(), 0);
    EXPECT_EQ(combo.Text(), "Window Mode");
    // The control was clicked open twice, yet the count is 1, so opening the list does not raise
    // the event.
    EXPECT_EQ(clicks, 1);
    // An index past the two items clears the choice instead of keeping the old one or clamping to
    // the last.
    combo.SetListIndex(5);
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
}

TEST_F(WidgetsTest, CheckBoxTogglesOnClicksOnly) {
    CheckBox box(Root(), {240, 78, 97, 13}, "Sound Effects");
    int clicks = 0;
    box.onPressed = [&] { ++clicks; };
    box.SetValue(true);
    // Setting the value from code changes the state without raising the event.
    EXPECT_EQ(clicks, 0);
    ClickOn(box);
    EXPECT_FALSE(box.Value());
    EXPECT_EQ(clicks, 1);
    window.DispatchKeyPress(' ');  // it has the focus now
    EXPECT_TRUE(box.Value());
    EXPECT_EQ(clicks, 2);
    // The box is checked again at this point, so the black pixels looked for inside its frame are
    // those of the mark.
    EXPECT_TRUE(ui_test::HasColour(box.Canvas(), {2, 2, 9, 9}, Rgb{0, 0, 0}));
}

TEST_F(WidgetsTest, PushButtonClicksUnlessDisabled) {
    PushButton start(Root(), {414, 76, 67, 25}, "Start");
    int clicks = 0;
    start.onPressed = [&] { ++clicks; };
    ClickOn(start);
    EXPECT_EQ(clicks, 1);
    // The click above left the focus on the button, so Enter presses it.
    window.DispatchKeyPress('\r');
    EXPECT_EQ(clicks, 2);
    // Released outside: no click.
    window.DispatchMouseDown(platform::MouseButton::Left, 420, 80);
    EXPECT_TRUE(start.Pressed());
    // Dragging off the button while the mouse is held lifts it again, and the release out there
    // must not count.
    window.DispatchMouseMove(10, 10);
    EXPECT_FALSE(start.Pressed());
    window.DispatchMouseUp(platform::MouseButton::Left, 10, 10);
    EXPECT_EQ(clicks, 2);
    start.SetEnabled(false);
    ClickOn(start);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, ProgressBarFillsInProportionWithinItsRange) {
    ProgressBar bar(Root(), {240, 78, 313, 13});
    bar.SetMax(9);
    EXPECT_EQ(bar.FilledWidth(), 0);
    bar.SetValue(bar.Value() + 1);
    // Of the 313 pixels, 4 go to the borders, which leaves 309. One step of nine is 309 / 9 = 34,
    // rounded down.
    EXPECT_EQ(bar.FilledWidth(), 309 / 9);
    bar.SetValue(9);
    EXPECT_EQ(bar.FilledWidth(), 309);
    bar.SetValue(12);
    EXPECT_EQ(bar.Value(), 9);
    // The last strip before the right border is coloured only when the bar is full, which also
    // confirms that 12 was cut to 9.
    EXPECT_TRUE(ui_test::HasColour(bar.Canvas(), {300, 2, 10, 9}, kHighlight));
}

TEST_F(WidgetsTest, LabelSizesItselfToItsText) {
    Label label(Root(), 240, 60, "Loading...");
    const platform::Font f = DialogFont();
    EXPECT_EQ(label.Width(), f.TextWidth("Loading..."));
    EXPECT_EQ(label.Height(), f.TextHeight());
    label.SetText("Select Resolution:");
    EXPECT_EQ(label.Width(), f.TextWidth("Select Resolution:"));
    // From here the label keeps the size it is given, so the shorter text must not shrink it.
    label.SetAutoSize(false);
    label.Resize(300, 20);
    label.SetText("x");
    EXPECT_EQ(label.Width(), 300);
}

TEST_F(WidgetsTest, TextBoxScrollsWithItsScrollBar) {
    MultiLineTextBox box(Root(), {0, 0, 120, 60});
    box.SetScrollBar(true);
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "Line " + std::to_string(i) + "\r\n";
    box.SetText(text);
    EXPECT_EQ(box.TopLine(), 0);
    Click(110, 57);  // the down arrow
    EXPECT_EQ(box.TopLine(), 1);
    box.SetTopLine(100);
    // Four lines fit in the box, so the scroll stops with the last four showing, however large the
    // requested line is.
    EXPECT_EQ(box.TopLine(), static_cast<int>(box.Lines().size()) - 4);
    window.DispatchKeyPress('x');  // read-only: typing changes nothing
    EXPECT_EQ(box.Text(), text);
}

TEST_F(WidgetsTest, TheWheelScrollsListsThreeLinesANotchWithinTheirRange) {
    ListView list(Root(), {0, 0, 120, 60});
    for (int i = 0; i < 20; ++i)
        list.Add("K" + std::to_string(i), "Item " + std::to_string(i));
    MultiLineTextBox box(Root(), {200, 0, 120, 60});
    box.SetScrollBar(true);
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "Line " + std::to_string(i) + "\r\n";
    box.SetText(text);

    // One notch down moves three lines, from 0 to 3. The next two notches add six, giving 9, and
    // five notches up would pass the start, so the list stops at 0.
    window.DispatchMouseWheel(30, 30, 0, -1, false);  // towards the player: down
    EXPECT_EQ(list.TopIndex(), 3);
    window.DispatchMouseWheel(110, 57, 0, -2, false);  // over the list's scroll bar too
    EXPECT_EQ(list.TopIndex(), 9);
    window.DispatchMouseWheel(30, 30, 0, 5, false);
    EXPECT_EQ(list.TopIndex(), 0);

    // Ten notches ask for 30 lines, more than the text has, so the box stops at its last four
    // lines. One notch back then gives three less, hence the 7.
    window.DispatchMouseWheel(230, 30, 0, -10, false);
    EXPECT_EQ(box.TopLine(), static_cast<int>(box.Lines().size()) - 4);
    window.DispatchMouseWheel(230, 30, 0, 1, false);
    EXPECT_EQ(box.TopLine(), static_cast<int>(box.Lines().size()) - 7);
    EXPECT_EQ(list.TopIndex(), 0);  // only the list under the pointer moves
}

}  // namespace
