// SPDX-License-Identifier: GPL-3.0-or-later
// TextBox: a one-line box to type a short text in (a name), UTF-8 throughout.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/Font.h"
#include "platform/Panel.h"
#include "ui/widgets/ClassicLook.h"

namespace ui::widgets {

// The text takes what the system's text input types (accents, other scripts, an input
// method's composed words), with a caret and a selection moved by the keys and the mouse:
// Left, Right, Home and End (Shift extends the selection), Backspace and Delete (the
// selection or one whole character), Ctrl+A, Ctrl+C, Ctrl+X and Ctrl+V (Shift+Insert,
// Ctrl+Insert too). It never holds line breaks, control characters or broken UTF-8. A text
// wider than the box scrolls sideways to keep the caret in view.
class TextBox : public platform::Panel {
public:
    TextBox(platform::Panel& parent, platform::Rect bounds);

    const std::string& Text() const { return text_; }
    // Replaces the text (cleaned as typed text is, cut to the longest length) and selects it
    // all, the caret at its end, so that typing replaces a proposed text. No onChanged.
    void SetText(std::string text);
    // The most characters (code points) the text may hold; typing and pasting beyond it is left
    // out, a longer text is cut. 0: no limit (the start).
    void SetMaxLength(int codePoints);
    int MaxLength() const { return maxLength_; }
    void SetFont(platform::Font font);
    const platform::Font& GetFont() const { return font_; }

    void SelectAll();
    // The caret and the selection's other end, as byte offsets into Text(); they are equal
    // when nothing is selected.
    std::size_t Caret() const { return caret_; }
    std::size_t Anchor() const { return anchor_; }
    std::string SelectedText() const;
    // How far the text is scrolled to the left, in pixels.
    int ScrollOffset() const { return scroll_; }

    // The text changed by the player's typing, deleting or pasting.
    std::function<void()> onChanged;
    // Return and Esc while the box has the focus.
    std::function<void()> onEnter;
    std::function<void()> onEscape;

    bool TakesText() const override { return true; }
    void OnTextInput(const std::string& utf8) override;
    void OnKeyPress(char c) override;
    void OnKeyDown(const platform::KeyEvent& e) override;
    void OnMouseDown(platform::MouseButton b, int x, int y) override;
    void OnMouseMove(platform::ButtonMask held, int x, int y) override;
    void OnMouseUp(platform::MouseButton b, int x, int y) override;
    void OnDoubleClick(platform::MouseButton b, int x, int y) override;
    void OnGotFocus() override;
    void OnLostFocus() override;
    void OnResize() override;

private:
    platform::Rect TextArea() const;
    std::size_t SelectionStart() const;
    std::size_t SelectionEnd() const;
    // Puts text in place of the selection, as much of it as the longest length leaves room
    // for; true when the text changed.
    bool Replace(const std::string& text);
    bool DeleteSelection();
    // Moves the caret; extend keeps the selection's other end where it is.
    void MoveCaret(std::size_t to, bool extend);
    // The byte offset of the character boundary nearest to x (box pixels).
    std::size_t OffsetAt(int x) const;
    int XOf(std::size_t offset) const;  // in the text, unscrolled
    void ScrollToCaret();
    void Changed();
    void Redraw();

    std::string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    int maxLength_ = 0;
    int scroll_ = 0;
    bool selecting_ = false;  // the left button went down in the box and is held
    platform::Font font_ = DialogFont();
};

}  // namespace ui::widgets
