// SPDX-License-Identifier: GPL-3.0-or-later
// MultiLineTextBox: wrapping, scrolling, typing at the end and drawing.
#include "ui/widgets/MultiLineTextBox.h"

#include <algorithm>

#include "ui/widgets/ClassicLook.h"
#include "ui/widgets/TextLayout.h"

namespace ui::widgets {

namespace {
// Wraps a text into lines, shows the part that starts at topLine_ and lets the user type at the
// end. What affects wrapping (text, font, border, bar, size) goes through Relayout, which rebuilds
// lines_, updates the bar and ends in SetTopLine. SetTopLine clamps the position, moves the bar
// and repaints. Colour and focus changes need only Redraw.
constexpr int kLineMargin = 1;  // between the border and the text
}  // namespace

MultiLineTextBox::MultiLineTextBox(platform::Panel& parent, platform::Rect bounds)
    : platform::Panel(parent, bounds) {
    SetBackground(back_);
    Relayout();
}

void MultiLineTextBox::SetText(std::string text) {
    text_ = std::move(text);
    topLine_ = 0;
    Relayout();
}

void MultiLineTextBox::SetFont(platform::Font font) {
    font_ = std::move(font);
    Relayout();
}

void MultiLineTextBox::SetBackColor(platform::Rgb c) {
    back_ = c;
    SetBackground(c);
    Redraw();
}

void MultiLineTextBox::SetForeColor(platform::Rgb c) {
    fore_ = c;
    Redraw();
}

// Focus is offered only to an editable box, and the repaint adds or removes the caret, which
// Redraw leaves out when read-only.
void MultiLineTextBox::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    SetFocusable(!readOnly);
    Redraw();
}

void MultiLineTextBox::SetBorder(bool on) {
    border_ = on;
    Relayout();
}

// Turning the bar on twice keeps the existing one. It takes ScrollBar::kWidth from the text area,
// so the text is wrapped again either way.
void MultiLineTextBox::SetScrollBar(bool on) {
    if (on && !scrollBar_) {
        scrollBar_ = std::make_unique<ScrollBar>(*this, platform::Rect{});
        scrollBar_->onChanged = [this](int v) {
            topLine_ = v;
            Redraw();
        };
    } else if (!on) {
        scrollBar_.reset();
    }
    Relayout();
}

// The margin applies left and right but not above or below. A box 100 wide without a border but
// with a bar gets x = 1 and w = 100 - 2 - 16 = 82.
platform::Rect MultiLineTextBox::TextArea() const {
    const int b = border_ ? kBorderWidth : 0;
    const int bar = scrollBar_ ? ScrollBar::kWidth : 0;
    return {b + kLineMargin, b, Width() - 2 * b - 2 * kLineMargin - bar, Height() - 2 * b};
}

int MultiLineTextBox::VisibleLines() const {
    // The inner max avoids dividing by a zero line height; the outer one keeps a page at one line
    // or more.
    return std::max(TextArea().h / std::max(font_.LineHeight(), 1), 1);
}

void MultiLineTextBox::SetTopLine(int line) {
    topLine_ = std::clamp(line, 0, std::max(static_cast<int>(lines_.size()) - VisibleLines(), 0));
    if (scrollBar_)
        scrollBar_->SetValue(topLine_);
    Redraw();
}

void MultiLineTextBox::Relayout() {
    // Wrapping comes first because the bar's range and the clamp in SetTopLine both depend on the
    // new number of lines.
    lines_ = WrapText(font_, text_, std::max(TextArea().w, 1));
    if (scrollBar_) {
        const int b = border_ ? kBorderWidth : 0;
        scrollBar_->SetBounds(
            {Width() - b - ScrollBar::kWidth, b, ScrollBar::kWidth, Height() - 2 * b});
        scrollBar_->SetRange(static_cast<int>(lines_.size()) - VisibleLines(), VisibleLines());
    }
    SetTopLine(topLine_);
}

void MultiLineTextBox::Redraw() {
    platform::Surface& s = Canvas();
    s.Clear(back_);
    const platform::Rect area = TextArea();
    // Draw into a clip of the text area so partly shown lines do not spill onto the border.
    platform::Surface clip(std::max(area.w, 1), std::max(area.h, 1));
    clip.Clear(back_);
    const int lh = font_.LineHeight();
    int y = 0;
    for (std::size_t i = static_cast<std::size_t>(topLine_); i < lines_.size() && y < area.h;
         ++i, y += lh)
        clip.DrawText(font_, 0, y, lines_[i], fore_);
    if (HasFocus() && !readOnly_ && !lines_.empty()) {
        const int last = static_cast<int>(lines_.size()) - 1;
        const int cy = (last - topLine_) * lh;
        const int cx = font_.TextWidth(lines_.back());
        clip.Fill({std::min(cx, area.w - 1), cy, 1, lh}, fore_);
    }
    s.Copy(clip, area.x, area.y);
    if (border_)
        DrawSunkenBorder(s, {0, 0, Width(), Height()});
    Invalidate();
}

// Works on single bytes, so a multi-byte UTF-8 character arrives over several calls. Control
// characters other than Backspace and Return leave before the layout is touched.
void MultiLineTextBox::OnKeyPress(char c) {
    if (readOnly_)
        return;
    if (c == '\b') {
        if (!text_.empty()) {
            // Remove a whole line break or one UTF-8 character.
            if (text_.size() >= 2 && text_.compare(text_.size() - 2, 2, "\r\n") == 0)
                text_.resize(text_.size() - 2);
            else {
                // Steps back over continuation bytes (10xxxxxx) to the lead byte. For "aé", 3
                // bytes long, n goes from 2 to 1 and the resize leaves "a".
                std::size_t n = text_.size() - 1;
                while (n > 0 && (static_cast<unsigned char>(text_[n]) & 0xC0) == 0x80)
                    --n;
                text_.resize(n);
            }
        }
    } else if (c == '\r') {
        // Stored as the pair that the Backspace branch removes in one go.
        text_ += "\r\n";
    } else if (static_cast<unsigned char>(c) >= 32 || c < 0) {
        text_ += c;
    } else {
        return;
    }
    Relayout();
    // One past the last line, which SetTopLine clamps to the last page. Relayout alone would keep
    // the old position.
    SetTopLine(static_cast<int>(lines_.size()));  // keep the end in view
}

// These keys scroll the view and do not move the caret, which stays at the end of the text.
void MultiLineTextBox::OnKeyDown(const platform::KeyEvent& e) {
    if (e.key == platform::keys::PageUp)
        SetTopLine(topLine_ - VisibleLines());
    else if (e.key == platform::keys::PageDown)
        SetTopLine(topLine_ + VisibleLines());
    else if (e.key == platform::keys::Up)
        SetTopLine(topLine_ - 1);
    else if (e.key == platform::keys::Down)
        SetTopLine(topLine_ + 1);
    platform::Panel::OnKeyDown(e);
}

// The caret is drawn only with the focus, so gaining or losing it needs a repaint.
void MultiLineTextBox::OnGotFocus() {
    Redraw();
    platform::Panel::OnGotFocus();
}

void MultiLineTextBox::OnLostFocus() {
    Redraw();
    platform::Panel::OnLostFocus();
}

void MultiLineTextBox::OnResize() {
    Relayout();
}

bool MultiLineTextBox::OnMouseWheel(int, int dy, bool) {
    if (dy == 0)
        return false;
    SetTopLine(topLine_ - dy * kWheelLines);
    return true;
}

}  // namespace ui::widgets
