// SPDX-License-Identifier: GPL-3.0-or-later
// CheckBox: a classic tick box with its caption to the right.
#pragma once

#include <functional>
#include <string>

#include "platform/Font.h"
#include "platform/Panel.h"
#include "ui/widgets/ClassicLook.h"

namespace ui::widgets {

class CheckBox : public platform::Panel {
public:
    static constexpr int kBoxSize = 13;

    CheckBox(platform::Panel& parent, platform::Rect bounds, std::string caption,
             platform::Font font = DialogFont());

    bool Value() const { return value_; }
    // Sets the tick from code; raises nothing.
    void SetValue(bool value);
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    void SetBackColor(platform::Rgb c);

    // Raised after a click (or Space with the focus) has toggled the tick.
    std::function<void()> onPressed;

    void OnClick(platform::MouseButton b) override;
    void OnKeyPress(char c) override;
    void OnGotFocus() override;
    void OnLostFocus() override;
    void OnResize() override;

private:
    void Toggle();
    void Redraw();

    std::string caption_;
    platform::Font font_;
    platform::Rgb back_ = kButtonFace;
    bool value_ = false;
};

}  // namespace ui::widgets
