// CheckBox: a classic tick box with its caption to the right.
#pragma once

#include <functional>
#include <string>

#include "platform/Font.h"
#include "platform/Panel.h"
#include "platform/widgets/ClassicLook.h"

namespace platform::widgets {

class CheckBox : public Panel {
public:
    static constexpr int kBoxSize = 13;

    CheckBox(Panel& parent, Rect bounds, std::string caption, Font font = DialogFont());

    bool Value() const { return value_; }
    // Sets the tick from code; raises nothing.
    void SetValue(bool value);
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    void SetBackColor(Rgb c);

    // Raised after a click (or Space with the focus) has toggled the tick.
    std::function<void()> Click;

    void OnClick(MouseButton b) override;
    void OnKeyPress(char c) override;
    void OnGotFocus() override;
    void OnLostFocus() override;
    void OnResize() override;

private:
    void Toggle();
    void Redraw();

    std::string caption_;
    Font font_;
    Rgb back_ = kButtonFace;
    bool value_ = false;
};

}  // namespace platform::widgets
