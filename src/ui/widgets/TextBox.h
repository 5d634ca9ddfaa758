// SPDX-License-Identifier: GPL-3.0-or-later
// stub
#pragma once
#include <functional>
#include <string>
#include "platform/Panel.h"
namespace ui::widgets {
class TextBox : public platform::Panel {
public:
    TextBox(platform::Panel& parent, platform::Rect bounds);
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    void SetMaxLength(int n) { max_ = n; }
    void SelectAll() {}
    bool TakesText() const override { return true; }
    std::function<void()> onChanged, onEnter, onEscape;
    void OnKeyPress(char c) override;
    void OnKeyDown(const platform::KeyEvent& e) override;
private:
    void Redraw();
    std::string text_;
    int max_ = 1000;
};
}
