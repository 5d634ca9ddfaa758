// PushButton: a classic raised button with a centred caption.
#pragma once

#include <functional>
#include <string>

#include "platform/Font.h"
#include "platform/Panel.h"
#include "platform/widgets/ClassicLook.h"

namespace platform::widgets {

class PushButton : public Panel {
public:
    PushButton(Panel& parent, Rect bounds, std::string caption, Font font = DialogFont());

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    void SetFont(Font font);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Pressed() const { return pressed_; }

    // A left click, or Space or Return while the button has the focus.
    std::function<void()> Click;

    void OnMouseDown(MouseButton b, int x, int y) override;
    void OnMouseMove(ButtonMask held, int x, int y) override;
    void OnMouseUp(MouseButton b, int x, int y) override;
    void OnClick(MouseButton b) override;
    void OnKeyPress(char c) override;
    void OnGotFocus() override;
    void OnLostFocus() override;
    void OnResize() override;

private:
    void Redraw();

    std::string caption_;
    Font font_;
    bool enabled_ = true;
    bool pressed_ = false;
    bool tracking_ = false;  // the left button went down on the button
};

}  // namespace platform::widgets
