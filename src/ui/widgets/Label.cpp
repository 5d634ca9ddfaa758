// SPDX-License-Identifier: GPL-3.0-or-later
// Label: sizing and drawing.
#include "ui/widgets/Label.h"

#include <algorithm>

namespace ui::widgets {

// Shows a text on a panel that fits itself to it while autoSize_ is on. Setters that affect the
// size call Fit before Redraw, the others only Redraw; the 1 by 1 starting size is just a
// placeholder until the first Fit.
Label::Label(platform::Panel& parent, int x, int y, std::string text, platform::Font font)
    : platform::Panel(parent, platform::Rect{x, y, 1, 1}),
      text_(std::move(text)),
      font_(std::move(font)) {
    SetBackground(back_);
    Fit();
    Redraw();
}

void Label::SetText(std::string text) {
    text_ = std::move(text);
    // Does nothing with auto-size off, so the Redraw after it is what shows the new text then.
    Fit();
    Redraw();
}

void Label::SetFont(platform::Font font) {
    font_ = std::move(font);
    Fit();
    Redraw();
}

void Label::SetForeColor(platform::Rgb c) {
    fore_ = c;
    Redraw();
}

void Label::SetBackColor(platform::Rgb c) {
    back_ = c;
    SetBackground(c);
    Redraw();
}

void Label::SetAlignment(Align a) {
    align_ = a;
    Redraw();
}

void Label::SetAutoSize(bool on) {
    autoSize_ = on;
    Fit();
    Redraw();
}

void Label::Fit() {
    if (autoSize_)
        Resize(std::max(font_.TextWidth(text_), 1), font_.TextHeight());
}

void Label::OnResize() {
    Redraw();
}

void Label::Redraw() {
    platform::Surface& s = Canvas();
    s.Clear(back_);
    const int tw = font_.TextWidth(text_);
    int x = 0;
    // Alignment shows only when the panel is wider than the text: 40 pixels of text in a width of
    // 100 start at 30 centred and at 60 right-aligned.
    if (align_ == Align::Centre)
        x = (Width() - tw) / 2;
    else if (align_ == Align::Right)
        x = Width() - tw;
    s.DrawText(font_, x, 0, text_, fore_);
    Invalidate();
}

}  // namespace ui::widgets
