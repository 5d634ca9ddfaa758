// SPDX-License-Identifier: GPL-3.0-or-later
// CheckBox: toggling and drawing.
#include "ui/widgets/CheckBox.h"

namespace ui::widgets {

// Keeps the tick as a bool and repaints box, tick, caption and focus mark together after each
// change. A left click or a Space key press goes through Toggle, which flips the value and redraws
// before raising onPressed, so a handler already reads the new Value. SetValue redraws too but
// raises nothing, so code can set the tick without setting off the handler.
CheckBox::CheckBox(platform::Panel& parent, platform::Rect bounds, std::string caption,
                   platform::Font font)
    : platform::Panel(parent, bounds), caption_(std::move(caption)), font_(std::move(font)) {
    SetBackground(back_);
    SetFocusable(true);
    Redraw();
}

void CheckBox::SetValue(bool value) {
    value_ = value;
    Redraw();
}

void CheckBox::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Redraw();
}

void CheckBox::SetBackColor(platform::Rgb c) {
    back_ = c;
    SetBackground(c);
    Redraw();
}

void CheckBox::Toggle() {
    value_ = !value_;
    Redraw();
    if (onPressed)
        onPressed();
}

void CheckBox::OnClick(platform::MouseButton b) {
    if (b == platform::MouseButton::Left)
        Toggle();
}

void CheckBox::OnKeyPress(char c) {
    if (c == ' ')
        Toggle();
}

// Redraw asks HasFocus whether to draw the dotted rectangle, so gaining and losing the focus both
// need a repaint.
void CheckBox::OnGotFocus() {
    Redraw();
    platform::Panel::OnGotFocus();
}

void CheckBox::OnLostFocus() {
    Redraw();
    platform::Panel::OnLostFocus();
}

void CheckBox::OnResize() {
    Redraw();
}

void CheckBox::Redraw() {
    platform::Surface& s = Canvas();
    s.Clear(back_);
    const int by = (Height() - kBoxSize) / 2;
    const platform::Rect box{0, by, kBoxSize, kBoxSize};
    s.Fill(box, kWindow);
    DrawSunkenBorder(s, box);
    if (value_) {
        // The classic tick: a short stroke down and a long one up, three pixels thick.
        const int x0 = 3, y0 = by + 5;
        // With by = 0, y0 is 5 and the column tops run 5, 6, 7 and then 6, 5, 4, 3; the second
        // formula takes over at i = 3, one pixel above the lowest point.
        for (int i = 0; i < 7; ++i) {
            const int y = i < 3 ? y0 + i : y0 + 4 - i;
            s.Fill({x0 + i, y, 1, 3}, kBlack);
        }
    }
    const int tx = kBoxSize + 4, ty = (Height() - font_.TextHeight()) / 2;
    s.DrawText(font_, tx, ty, caption_, kButtonText);
    // One pixel wider than the caption on either side, which keeps the dots off its first and last
    // letters.
    if (HasFocus())
        DrawFocusRect(s, {tx - 1, ty, font_.TextWidth(caption_) + 2, font_.TextHeight()});
    Invalidate();
}

}  // namespace ui::widgets
