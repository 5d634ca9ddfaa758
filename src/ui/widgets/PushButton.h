// SPDX-License-Identifier: GPL-3.0-or-later
// PushButton: a classic raised button with a centred caption.
#pragma once

#include <functional>
#include <string>

#include "platform/Font.h"
#include "platform/Panel.h"
#include "ui/widgets/ClassicLook.h"

namespace ui::widgets {

class PushButton : public platform::Panel {
public:
    PushButton(platform::Panel& parent, platform::Rect bounds, std::string caption,
               platform::Font font = DialogFont());

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    void SetFont(platform::Font font);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Pressed() const { return pressed_; }

    // A left click, or Space or Return while the button has the focus.
    std::function<void()> onPressed;

    void OnMouseDown(platform::MouseButton b, int x, int y) override;
    void OnMouseMove(platform::ButtonMask held, int x, int y) override;
    void OnMouseUp(platform::MouseButton b, int x, int y) override;
    void OnClick(platform::MouseButton b) override;
    void OnKeyPress(char c) override;
    void OnGotFocus() override;
    void OnLostFocus() override;
    void OnResize() override;

private:
    void Redraw();

    std::string caption_;
    platform::Font font_;
    bool enabled_ = true;
    bool pressed_ = false;
    bool tracking_ = false;  // the left button went down on the button
};

}  // namespace ui::widgets
