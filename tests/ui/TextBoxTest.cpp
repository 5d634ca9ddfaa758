// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line text box: editing by whole characters, the longest length, the clipboard, the
// mouse, sideways scrolling, its picture, and typed text arriving through SDL's event queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/Clipboard.h"
#include "platform/SyntheticInput.h"
#include "platform/TextInput.h"
#include "ui/widgets/PushButton.h"
#include "ui/widgets/TextBox.h"

using namespace ui::widgets;
namespace keys = platform::keys;

namespace {

// Exercises the one-line text box through the window that holds it, so keys, text and mouse events
// are routed by focus and position before they reach the box. Most editing rules sit in one table:
// each row sets a start text and a length limit, plays its steps through Do, and compares text,
// selection, caret and the number of change calls. The later tests cover the key handlers,
// dragging, scrolling, the drawn selection and SDL's event queue. The strings below have
// characters of two to four bytes, which makes an edit that works on bytes show up.
const std::string kE = "\xC3\xA9";             // é, two bytes
const std::string kU = "\xC3\xBC";             // ü
const std::string kNichi = "\xE6\x97\xA5";     // 日, three bytes
const std::string kFace = "\xF0\x9F\x98\x80";  // 😀, four bytes

// One thing the player does to the box.
struct Step {
    // Type sends text without any key event, and Paste is a Ctrl+V after the clipboard has been
    // filled.
    enum class Kind { Key, Type, Paste } kind = Kind::Key;
    platform::KeyEvent key;
    std::string text;  // typed, or put on the clipboard and pasted
};

// Short makers for the steps, so a table row reads as a list of what the player does. K is a key
// without modifiers; Shift and Ctrl each set their own flag and leave the others off.
Step K(int key) {
    return {Step::Kind::Key, {key, false, false, false}, {}};
}
Step Shift(int key) {
    return {Step::Kind::Key, {key, true, false, false}, {}};
}
Step Ctrl(int key) {
    return {Step::Kind::Key, {key, false, true, false}, {}};
}
Step T(std::string text) {
    return {Step::Kind::Type, {}, std::move(text)};
}
Step Paste(std::string clipboard) {
    return {Step::Kind::Paste, {}, std::move(clipboard)};
}

struct EditCase {
    const char* name;
    std::string start;  // set first: all of it selected, the caret at its end
    // Counted in characters, with 0 for no limit.
    int maxLength;
    std::vector<Step> steps;
    std::string text;
    std::string selected;
    // A byte offset into the UTF-8 text, not a count of characters: after "Ville " and one
    // three-byte character it is 9.
    std::size_t caret;
    int changes;  // onChanged calls
};

// The constructor gives the box the focus, without which the window would not pass it keys and
// text. SetText does not raise onChanged, so the counter holds edits alone.
struct TextBoxTest : ui_test::UiFixture {
    TextBox box{Root(), {20, 20, 160, 21}};
    int changes = 0;

    TextBoxTest() {
        box.onChanged = [this] { ++changes; };
        box.Focus();
    }

    void Do(const Step& s) {
        switch (s.kind) {
            case Step::Kind::Key:
                window.DispatchKeyDown(s.key);
                break;
            case Step::Kind::Type:
                window.DispatchTextInput(s.text);
                break;
            case Step::Kind::Paste:
                // The clipboard has to be filled before Ctrl+V reads it. If that fails,
                // ASSERT_TRUE leaves Do at once, and the old clipboard is not pasted.
                ASSERT_TRUE(platform::SetClipboardText(s.text));
                window.DispatchKeyDown({'V', false, true, false});
                break;
        }
    }
};

TEST_F(TextBoxTest, EditsByWholeCharacters) {
    // Limits count characters while carets count bytes. With a limit of 5, typing three two-byte
    // letters twice takes all of the first three and two of the next: 5 characters, caret at 10,
    // two changes. With a limit of 3 and "abc" selected, the selection is removed first, so three
    // of the four typed characters fit. Pasting "Neue\r\nStadt\tam é" with a control character at
    // its end leaves 4 + 5 + 2 + 1 + 2 = 14 bytes and counts as one change. Input that is refused
    // whole changes nothing and calls nothing.
    const EditCase cases[] = {
        {"Backspace takes a two-byte character",
         "Caf" + kE,
         0,
         {K(keys::End), K(keys::Backspace)},
         "Caf",
         "",
         3,
         1},
        {"Backspace takes a four-byte character",
         "a" + kFace,
         0,
         {K(keys::End), K(keys::Backspace)},
         "a",
         "",
         1,
         1},
        {"Delete takes the character after the caret",
         kNichi + "x" + kNichi,
         0,
         {K(keys::Home), K(keys::Delete), K(keys::Delete)},
         kNichi,
         "",
         0,
         2},
        {"Left steps over a whole character",
         kE + "t" + kE,
         0,
         {K(keys::End), K(keys::Left), K(keys::Backspace)},
         kE + kE,
         "",
         2,
         1},
        {"Backspace and Delete at the ends change nothing",
         "ab",
         0,
         {K(keys::Home), K(keys::Backspace), K(keys::End), K(keys::Delete)},
         "ab",
         "",
         2,
         0},
        {"typing replaces the proposed text",
         "Town",
         0,
         {T("Ville " + kNichi)},
         "Ville " + kNichi,
         "",
         6 + kNichi.size(),
         1},
        {"Backspace takes the selection", "Town", 0, {K(keys::Backspace)}, "", "", 0, 1},
        {"Shift+Home selects back to the start",
         "abc def",
         0,
         {K(keys::End), K(keys::Left), K(keys::Left), K(keys::Left), Shift(keys::Home)},
         "abc def",
         "abc ",
         0,
         0},
        {"typing over a Shift+Home selection",
         "abc def",
         0,
         {K(keys::End), K(keys::Left), K(keys::Left), K(keys::Left), Shift(keys::Home), T(kU)},
         kU + "def",
         "",
         2,
         1},
        {"Shift+End selects to the end",
         "Nouvelle",
         0,
         {K(keys::Home), K(keys::Right), Shift(keys::End), K(keys::Delete)},
         "N",
         "",
         1,
         1},
        {"Shift+Left extends by a whole character",
         "x" + kFace,
         0,
         {K(keys::End), Shift(keys::Left)},
         "x" + kFace,
         kFace,
         1,
         0},
        {"Left and Right end a selection at its ends",
         "abcd",
         0,
         {K(keys::Home), Shift(keys::Right), Shift(keys::Right), K(keys::Right)},
         "abcd",
         "",
         2,
         0},
        {"Left ends the whole selection at the start",
         "abcd",
         0,
         {K(keys::Left)},
         "abcd",
         "",
         0,
         0},
        {"Ctrl+A selects all again", "abcd", 0, {K(keys::Home), Ctrl('A')}, "abcd", "abcd", 4, 0},
        {"the longest length counts characters, not bytes",
         "",
         5,
         {T(kE + kE + kE), T(kE + kE + kE)},
         kE + kE + kE + kE + kE,
         "",
         10,
         2},
        {"typing at the longest length is left out",
         "abc",
         3,
         {K(keys::End), T("d")},
         "abc",
         "",
         3,
         0},
        {"a selection makes room at the longest length",
         "abc",
         3,
         {T(kE + "f" + kE + "g")},
         kE + "f" + kE,
         "",
         5,
         1},
        {"SetText cuts to the longest length",
         "Z" + kU + "richsee",
         4,
         {},
         "Z" + kU + "ri",
         "Z" + kU + "ri",
         5,
         0},
        {"control characters are refused",
         "",
         0,
         {T("\x1B"), T("\t"), T("\r\n"),
          T("a\x7F"
            "b"),
          T("\xC2\x85")},
         "ab",
         "",
         2,
         1},
        {"broken UTF-8 is refused", "", 0, {T("\xC3"), T("\xE2\x82"), T("x\xFF")}, "x", "", 1, 1},
        {"paste drops line breaks and control characters",
         "",
         0,
         {Paste("Neue\r\nStadt\tam " + kE + "\x07")},
         "NeueStadtam " + kE,
         "",
         14,
         1},
        {"paste goes in up to the longest length",
         "ab",
         6,
         {K(keys::End), Paste("cd" + kE + "fgh")},
         "abcd" + kE + "f",
         "",
         7,
         1},
        {"paste of nothing that fits keeps the selection",
         "keep",
         0,
         {Paste("\r\n")},
         "keep",
         "keep",
         4,
         0},
        {"Ctrl+C and Ctrl+V copy the selection",
         "Tolv" + kE,
         0,
         {Ctrl('C'), K(keys::End), Ctrl('V')},
         "Tolv" + kE + "Tolv" + kE,
         "",
         12,
         1},
        {"Ctrl+X cuts the selection",
         "Tolvane",
         0,
         {K(keys::End), Shift(keys::Left), Shift(keys::Left), Ctrl('X'), K(keys::Home), Ctrl('V')},
         "neTolva",
         "",
         2,
         2},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        changes = 0;
        // The box is shared by the rows, so the limit of the row before is lifted first. The text
        // is then set again under this row's own limit, which cuts "Zürichsee" to the four
        // characters "Züri" and leaves them selected.
        box.SetMaxLength(0);
        box.SetText(c.start);
        box.SetMaxLength(c.maxLength);
        box.SetText(c.start);
        for (const Step& s : c.steps)
            Do(s);
        EXPECT_EQ(box.Text(), c.text);
        EXPECT_EQ(box.SelectedText(), c.selected);
        EXPECT_EQ(box.Caret(), c.caret);
        // Compared exactly, so a step that changes nothing must stay silent and a step that
        // replaces a selection must call once, not once for the removal and once for the
        // insertion.
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(TextBoxTest, ReturnAndEscapeGoToTheirHandlersAndTypeNothing) {
    std::vector<std::string> log;
    box.onEnter = [&] { log.push_back("enter"); };
    box.onEscape = [&] { log.push_back("escape"); };
    box.SetText("Name");
    // A real press arrives as a key and then as a character. The handler must run for the key, and
    // the character after it must neither run it again nor end up in the text.
    window.DispatchKeyDown({keys::Return, false, false, false});
    window.DispatchKeyPress('\r');
    window.DispatchKeyDown({keys::Escape, false, false, false});
    window.DispatchKeyPress(27);
    window.DispatchKeyPress('\b');  // Backspace works from its key, not from its character
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "escape"}));
    EXPECT_EQ(box.Text(), "Name");
    EXPECT_TRUE(box.TakesText());
}

TEST_F(TextBoxTest, APressPlacesTheCaretAndADragSelects) {
    box.SetText("abcdef");
    const platform::Font& f = box.GetFont();
    const int textLeft = 4;  // the border and the margin
    // Measured with the box's own font, so the point falls right after the "c" whatever the letter
    // widths are.
    const platform::Point afterC = At(box, textLeft + f.TextWidth("abc"), 10);
    Click(afterC.x, afterC.y);
    EXPECT_EQ(box.Caret(), 3u);
    // The press also drops the selection that SetText made.
    EXPECT_EQ(box.SelectedText(), "");
    window.DispatchMouseDown(platform::MouseButton::Left, afterC.x, afterC.y);
    // The press at offset 3 is the fixed end of the selection. The box must go on following the
    // mouse outside its own area, and a point left of the text counts as offset 0.
    window.DispatchMouseMove(At(box, -30, 10).x, afterC.y);  // past the left edge
    window.DispatchMouseUp(platform::MouseButton::Left, At(box, -30, 10).x, afterC.y);
    EXPECT_EQ(box.SelectedText(), "abc");
    // The caret is the end that moved, so after a drag to the left it stands before the selected
    // text.
    EXPECT_EQ(box.Caret(), 0u);
    DoubleClick(afterC.x, afterC.y);
    EXPECT_EQ(box.SelectedText(), "abcdef");
}

TEST_F(TextBoxTest, ALongTextScrollsToKeepTheCaretInView) {
    // 40 pixels less 4 on each side leave 32 for the text, far too few for this name.
    TextBox narrow(Root(), {20, 60, 40, 21});
    narrow.Focus();
    narrow.SetText("Saint-" + kE + "tienne-sur-Loire");
    EXPECT_GT(narrow.ScrollOffset(), 0);  // the caret at the end
    // The caret's column shows in the box: a dark column within the text area.
    const auto caretShows = [&narrow] {
        const platform::Rgb back = kWindow;
        for (int x = 4; x < narrow.Width() - 4; ++x) {
            bool column = true;
            // Eight pixels, one below the other, must all have the text colour. The inner loop
            // stops at the first that does not.
            for (int y = 6; y < 14 && column; ++y)
                column = ui_test::UiFixture::Pixel(narrow, x, y) == kWindowText;
            if (column)
                return true;
        }
        (void)back;
        return false;
    };
    // Ends the selection that SetText made, leaving a bare caret to look for.
    window.DispatchKeyDown({keys::End, false, false, false});
    EXPECT_TRUE(caretShows());
    window.DispatchKeyDown({keys::Home, false, false, false});
    EXPECT_EQ(narrow.ScrollOffset(), 0);
    EXPECT_TRUE(caretShows());
    window.DispatchKeyDown({keys::End, false, false, false});
    // Taken with the caret at the end, as the value to compare with after the text gets shorter.
    // The offset has to shrink with the text.
    const int scrolled = narrow.ScrollOffset();
    window.DispatchKeyDown({keys::Backspace, false, false, false});
    EXPECT_LT(narrow.ScrollOffset(), scrolled);  // no empty room after the end
}

TEST_F(TextBoxTest, TheSelectionAndCaretShowOnlyWithTheFocus) {
    box.SetText("Selected");
    const platform::Rect text{4, 2, box.Width() - 8, box.Height() - 4};
    // SetText selects everything, so the highlight is there without any key press.
    EXPECT_TRUE(ui_test::HasColour(box.Canvas(), text, kHighlight));
    PushButton other(Root(), {200, 20, 60, 21}, "OK");
    other.Focus();
    // Losing the focus hides the highlight and leaves the text as it was.
    EXPECT_FALSE(ui_test::HasColour(box.Canvas(), text, kHighlight));
    EXPECT_EQ(box.Text(), "Selected");
}

// Keys and text posted to SDL's queue take the path of a player's: the system's text input is
// on only while the text box has the focus, and Space presses a button exactly once either way.
TEST_F(TextBoxTest, TypedTextReachesTheBoxThroughTheEventQueue) {
    PushButton button(Root(), {200, 20, 60, 21}, "OK");
    int presses = 0;
    button.onPressed = [&] { ++presses; };
    // Handed to the posting helpers so that what they put in the queue is run through the loop.
    const auto deliver = [this] { loop.ProcessPending(); };

    button.Focus();
    // The loop runs after each change of focus or visibility, before the state of the text input
    // is read.
    loop.ProcessPending();
    EXPECT_FALSE(platform::TextInputOn());
    ASSERT_TRUE(platform::PostKeyPress(window, "Space", deliver));
    // A Space can arrive both as a key and as text, and the two together must count as one press.
    EXPECT_EQ(presses, 1);
    platform::PostText(window, "x", deliver);  // no text box: no text comes
    EXPECT_EQ(presses, 1);

    box.Focus();
    loop.ProcessPending();
    EXPECT_TRUE(platform::TextInputOn());
    box.SetText("");
    // Characters of one to four bytes, 39 bytes for 33 characters. One that was split on its way
    // through the queue would make the comparison below fail.
    const std::string longText = std::string(29, 'a') + kNichi + kFace + " " + kE;
    platform::PostText(window, longText, deliver);
    ASSERT_TRUE(platform::PostKeyPress(window, "Space", deliver));
    ASSERT_TRUE(platform::PostKeyPress(window, "Shift+z", deliver));
    EXPECT_EQ(box.Text(), longText + " Z");
    // With the focus on the box, Space is typed as text and the button's count stays where it was.
    EXPECT_EQ(presses, 1);

    box.SetVisible(false);  // a hidden box takes no text
    loop.ProcessPending();
    EXPECT_FALSE(platform::TextInputOn());
}

}  // namespace
