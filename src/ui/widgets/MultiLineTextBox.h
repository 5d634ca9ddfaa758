// SPDX-License-Identifier: GPL-3.0-or-later
// MultiLineTextBox: a text box of several wrapped lines, read-only or typed into at its end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/Panel.h"
#include "ui/widgets/ClassicLook.h"
#include "ui/widgets/ScrollBar.h"

namespace ui::widgets {

class MultiLineTextBox : public platform::Panel {
public:
    MultiLineTextBox(platform::Panel& parent, platform::Rect bounds);

    const std::string& Text() const { return text_; }
    // Replaces the whole text and scrolls back to the top.
    void SetText(std::string text);
    void SetFont(platform::Font font);
    const platform::Font& GetFont() const { return font_; }
    void SetBackColor(platform::Rgb c);
    void SetForeColor(platform::Rgb c);
    // A read-only box takes no keys; otherwise typed characters go at the end of the text.
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const { return readOnly_; }
    bool TakesText() const override { return !readOnly_; }
    // With a vertical scroll bar a text taller than the box scrolls; without one it is clipped.
    void SetScrollBar(bool on);
    void SetBorder(bool on);

    // The text as laid out in lines, and the first line shown.
    const std::vector<std::string>& Lines() const { return lines_; }
    int TopLine() const { return topLine_; }
    void SetTopLine(int line);

    void OnKeyPress(char c) override;
    void OnKeyDown(const platform::KeyEvent& e) override;
    void OnGotFocus() override;
    void OnLostFocus() override;
    void OnResize() override;
    // The wheel scrolls the lines (Shift and sideways turns are not for a vertical list).
    bool OnMouseWheel(int dx, int dy, bool shift) override;

private:
    platform::Rect TextArea() const;
    int VisibleLines() const;
    void Relayout();
    void Redraw();

    std::string text_;
    platform::Font font_ = DialogFont();
    platform::Rgb back_ = kWindow, fore_ = kWindowText;
    bool readOnly_ = true;
    bool border_ = true;
    std::vector<std::string> lines_;
    int topLine_ = 0;
    std::unique_ptr<ScrollBar> scrollBar_;
};

}  // namespace ui::widgets
