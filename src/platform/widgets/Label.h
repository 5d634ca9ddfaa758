// Label: a line of text on an opaque background, sized to its text unless told otherwise.
#pragma once

#include <string>

#include "platform/Font.h"
#include "platform/Panel.h"
#include "platform/widgets/ClassicLook.h"

namespace platform::widgets {

class Label : public Panel {
public:
    enum class Align { Left, Centre, Right };

    // The label is placed at (x, y) and, with AutoSize on, sized to its text.
    Label(Panel& parent, int x, int y, std::string text, Font font = DialogFont());

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    void SetFont(Font font);
    void SetForeColor(Rgb c);
    void SetBackColor(Rgb c);
    Rgb ForeColor() const { return fore_; }
    void SetAlignment(Align a);
    // On: the label takes the size of its text whenever the text or font changes.
    void SetAutoSize(bool on);

    void OnResize() override;

private:
    void Fit();
    void Redraw();

    std::string text_;
    Font font_;
    Rgb fore_ = kButtonText;
    Rgb back_ = kButtonFace;
    Align align_ = Align::Left;
    bool autoSize_ = true;
};

}  // namespace platform::widgets
