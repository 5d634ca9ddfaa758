// SPDX-License-Identifier: GPL-3.0-or-later
// TextBox: editing by whole characters, the clipboard, sideways scrolling and drawing.
#include "ui/widgets/TextBox.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Clipboard.h"
#include "platform/Utf8.h"
#include "ui/widgets/ClassicLook.h"

namespace ui::widgets {

namespace {
// Edits one line of UTF-8 text. caret_ and anchor_ are byte offsets into text_, the selection lies
// between them, and equal offsets mean no selection. User edits go through Replace or
// DeleteSelection, which return whether the text changed; if so, Changed scrolls, repaints and
// raises onChanged. SetText and SetMaxLength do not raise it. The mouse and the arrow keys move
// the caret through MoveCaret, which either carries the anchor along or leaves it to extend the
// selection.
constexpr int kTextMargin = 2;  // between the border and the text
}  // namespace

TextBox::TextBox(platform::Panel& parent, platform::Rect bounds) : platform::Panel(parent, bounds) {
    SetBackground(kWindow);
    SetFocusable(true);
    Redraw();
}

void TextBox::SetText(std::string text) {
    text_ = platform::OneLineText(text);
    if (maxLength_ > 0)
        text_.resize(platform::AfterCharacters(text_, maxLength_));
    // Also replaces both offsets, which could otherwise lie past the end of a shorter text.
    SelectAll();
}

void TextBox::SetMaxLength(int codePoints) {
    // Zero means no limit, and negative values are treated the same.
    maxLength_ = std::max(codePoints, 0);
    if (maxLength_ > 0 && platform::CharacterCount(text_) > maxLength_) {
        text_.resize(platform::AfterCharacters(text_, maxLength_));
        // Both offsets are pulled back inside the shortened text; SelectedText would otherwise
        // call substr with a start past the end, which throws.
        caret_ = std::min(caret_, text_.size());
        anchor_ = std::min(anchor_, text_.size());
        ScrollToCaret();
        Redraw();
    }
}

void TextBox::SetFont(platform::Font font) {
    font_ = std::move(font);
    ScrollToCaret();
    Redraw();
}

void TextBox::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
    ScrollToCaret();
    Redraw();
}

// The caret may stand on either side of the anchor, so the order is worked out here.
std::size_t TextBox::SelectionStart() const {
    return std::min(caret_, anchor_);
}

std::size_t TextBox::SelectionEnd() const {
    return std::max(caret_, anchor_);
}

std::string TextBox::SelectedText() const {
    return text_.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

bool TextBox::Replace(const std::string& typed) {
    std::string text = platform::OneLineText(typed);
    if (text.empty())
        return false;  // nothing that may go in a line: the selection stays
    const std::size_t start = SelectionStart(), end = SelectionEnd();
    if (maxLength_ > 0) {
        // Selected characters are about to go and do not count: with a limit of 10, 8 characters
        // and 3 of them selected, kept is 5 and up to 5 new ones fit. Longer input is cut to what
        // fits.
        const int kept =
            platform::CharacterCount(text_) -
            platform::CharacterCount(std::string_view(text_).substr(start, end - start));
        text.resize(platform::AfterCharacters(text, std::max(maxLength_ - kept, 0)));
        if (text.empty())
            return false;  // full: typing is left out
    }
    text_.replace(start, end - start, text);
    caret_ = anchor_ = start + text.size();
    return true;
}

bool TextBox::DeleteSelection() {
    if (caret_ == anchor_)
        return false;
    const std::size_t start = SelectionStart();
    text_.erase(start, SelectionEnd() - start);
    caret_ = anchor_ = start;
    return true;
}

void TextBox::MoveCaret(std::size_t to, bool extend) {
    // Only the end is clamped. The callers pass 0, the text size or offsets found by stepping
    // whole characters, so the caret does not split one.
    caret_ = std::min(to, text_.size());
    if (!extend)
        anchor_ = caret_;
    ScrollToCaret();
    Redraw();
}

void TextBox::Changed() {
    ScrollToCaret();
    Redraw();
    // Raised last, so the handler sees the final text and caret.
    if (onChanged)
        onChanged();
}

void TextBox::OnTextInput(const std::string& utf8) {
    if (Replace(utf8))
        Changed();
}

void TextBox::OnKeyPress(char c) {
    if (c == '\r') {
        if (onEnter)
            onEnter();
    } else if (c == 27) {
        if (onEscape)
            onEscape();
    } else if (static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) < 127) {
        OnTextInput(std::string(1, c));  // a key typed without the system's text input
    }
    platform::Panel::OnKeyPress(c);
}

void TextBox::OnKeyDown(const platform::KeyEvent& e) {
    namespace keys = platform::keys;
    // Alt rules out a shortcut because AltGr can arrive as Ctrl+Alt on Windows, where it types
    // characters.
    const bool ctrlOnly = e.ctrl && !e.alt;
    const bool paste = (ctrlOnly && e.key == 'V') || (e.shift && !e.ctrl && e.key == keys::Insert);
    const bool copy = (ctrlOnly && e.key == 'C') || (ctrlOnly && e.key == keys::Insert);
    // Shift+Delete is caught here, ahead of the plain Delete branch further down.
    const bool cut = (ctrlOnly && e.key == 'X') || (e.shift && !e.ctrl && e.key == keys::Delete);
    if (copy || cut) {
        // Copying or cutting with nothing selected leaves the clipboard as it was.
        if (caret_ != anchor_)
            platform::SetClipboardText(SelectedText());
        if (cut && DeleteSelection())
            Changed();
    } else if (paste) {
        if (Replace(platform::ClipboardText()))
            Changed();
    } else if (ctrlOnly && e.key == 'A') {
        SelectAll();
    } else if (e.key == keys::Left) {
        // Without Shift, an arrow key first collapses a selection to its near edge instead of
        // moving one character.
        const bool collapse = !e.shift && caret_ != anchor_;
        MoveCaret(collapse ? SelectionStart() : platform::PreviousCharacter(text_, caret_),
                  e.shift);
    } else if (e.key == keys::Right) {
        const bool collapse = !e.shift && caret_ != anchor_;
        MoveCaret(collapse ? SelectionEnd() : platform::NextCharacter(text_, caret_), e.shift);
    } else if (e.key == keys::Home) {
        MoveCaret(0, e.shift);
    } else if (e.key == keys::End) {
        MoveCaret(text_.size(), e.shift);
    } else if (e.key == keys::Backspace || e.key == keys::Delete) {
        if (caret_ == anchor_) {
            // Selects the neighbouring character so that DeleteSelection handles both cases. If
            // the caret cannot move, the selection stays empty and nothing is raised.
            caret_ = e.key == keys::Backspace ? platform::PreviousCharacter(text_, caret_)
                                              : platform::NextCharacter(text_, caret_);
        }
        if (DeleteSelection())
            Changed();
    }
    platform::Panel::OnKeyDown(e);
}

// Finds the character boundary nearest to x by measuring the text up to each one. With boundaries
// at 0, 8 and 16 pixels, textX 11 gives the one at 8. The strict comparison lets the earlier
// boundary win a tie.
std::size_t TextBox::OffsetAt(int x) const {
    const int textX = x - TextArea().x + scroll_;
    std::size_t best = 0;
    int bestDistance = std::abs(textX);
    for (std::size_t pos = 0; pos < text_.size();) {
        pos = platform::NextCharacter(text_, pos);
        const int distance = std::abs(XOf(pos) - textX);
        if (distance < bestDistance) {
            best = pos;
            bestDistance = distance;
        }
    }
    return best;
}

int TextBox::XOf(std::size_t offset) const {
    return offset == 0 ? 0 : font_.TextWidth(std::string_view(text_).substr(0, offset));
}

void TextBox::OnMouseDown(platform::MouseButton b, int x, int y) {
    if (b == platform::MouseButton::Left) {
        selecting_ = true;
        // Puts the anchor at the press, and OnMouseMove then extends the selection from there.
        MoveCaret(OffsetAt(x), false);
    }
    platform::Panel::OnMouseDown(b, x, y);
}

void TextBox::OnMouseMove(platform::ButtonMask held, int x, int y) {
    // The button mask is tested as well, so a drag does not go on if its release never reached the
    // box.
    if (selecting_ && (held & platform::Mask(platform::MouseButton::Left)) != 0)
        MoveCaret(OffsetAt(x), true);  // dragging selects, past the edges too
    platform::Panel::OnMouseMove(held, x, y);
}

void TextBox::OnMouseUp(platform::MouseButton b, int x, int y) {
    if (b == platform::MouseButton::Left)
        selecting_ = false;
    platform::Panel::OnMouseUp(b, x, y);
}

void TextBox::OnDoubleClick(platform::MouseButton b, int x, int y) {
    if (b == platform::MouseButton::Left)
        SelectAll();
    platform::Panel::OnDoubleClick(b, x, y);
}

void TextBox::OnGotFocus() {
    Redraw();
    platform::Panel::OnGotFocus();
}

void TextBox::OnLostFocus() {
    selecting_ = false;
    Redraw();
    platform::Panel::OnLostFocus();
}

void TextBox::OnResize() {
    ScrollToCaret();
    Redraw();
    platform::Panel::OnResize();
}

platform::Rect TextBox::TextArea() const {
    return {kBorderWidth + kTextMargin, kBorderWidth,
            std::max(Width() - 2 * (kBorderWidth + kTextMargin), 1),
            std::max(Height() - 2 * kBorderWidth, 1)};
}

// Scrolls just enough to show the caret. With an area 100 wide, room is 99, and a caret at the end
// of 150 pixels of text gives scroll_ 51. If the text then shrinks to 120, the last step lowers
// scroll_ to 21.
void TextBox::ScrollToCaret() {
    const int room = TextArea().w - 1;  // the caret's column stays inside
    const int caretX = XOf(caret_);
    if (caretX - scroll_ > room)
        scroll_ = caretX - room;
    if (caretX < scroll_)
        scroll_ = caretX;
    // No empty room after the text while some of it is hidden on the left.
    scroll_ = std::max(0, std::min(scroll_, XOf(text_.size()) - room));
}

void TextBox::Redraw() {
    platform::Surface& s = Canvas();
    s.Clear(kWindow);
    const platform::Rect area = TextArea();
    // Scrolled text starts at a negative x and may run past the right edge; the separate surface
    // keeps it off the border and margin.
    platform::Surface clip(area.w, area.h);
    clip.Clear(kWindow);
    const int y = (area.h - font_.TextHeight()) / 2;
    clip.DrawText(font_, -scroll_, y, text_, kWindowText);
    const bool focused = HasFocus();
    // The selection is kept without the focus but not shown. The highlight covers the normal text,
    // so the selected part is drawn again on top in its own colour.
    if (focused && caret_ != anchor_) {
        const std::size_t start = SelectionStart();
        const int x0 = XOf(start) - scroll_, x1 = XOf(SelectionEnd()) - scroll_;
        clip.Fill({x0, y, x1 - x0, font_.TextHeight()}, kHighlight);
        clip.DrawText(font_, x0, y, SelectedText(), kHighlightText);
    }
    if (focused)
        clip.Fill({XOf(caret_) - scroll_, y, 1, font_.TextHeight()}, kWindowText);
    s.Copy(clip, area.x, area.y);
    DrawSunkenBorder(s, {0, 0, Width(), Height()});
    Invalidate();
}

}  // namespace ui::widgets
