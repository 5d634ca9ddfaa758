// SPDX-License-Identifier: GPL-3.0-or-later
// stub
#include "ui/widgets/TextBox.h"
#include "ui/widgets/ClassicLook.h"
namespace ui::widgets {
TextBox::TextBox(platform::Panel& parent, platform::Rect bounds) : Panel(parent, bounds) { SetFocusable(true); Redraw(); }
void TextBox::SetText(std::string t) { text_ = std::move(t); Redraw(); }
void TextBox::OnKeyPress(char c) {
    if (c == '\r') { if (onEnter) onEnter(); return; }
    if (c == '\b') { if (!text_.empty()) text_.pop_back(); }
    else if (c == 27) { if (onEscape) onEscape(); return; }
    else if (static_cast<unsigned char>(c) >= 32) text_ += c;
    Redraw(); if (onChanged) onChanged();
}
void TextBox::OnKeyDown(const platform::KeyEvent& e) { Panel::OnKeyDown(e); }
void TextBox::Redraw() {
    Canvas().Fill({0, 0, Width(), Height()}, kWindow);
    Canvas().DrawText(DialogFont(), 4, 3, text_, kWindowText);
    DrawSunkenBorder(Canvas(), {0, 0, Width(), Height()});
    Invalidate();
}
}
