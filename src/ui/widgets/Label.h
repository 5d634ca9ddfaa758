// SPDX-License-Identifier: GPL-3.0-or-later
// Label: a line of text on an opaque background, sized to its text unless told otherwise.
#pragma once

#include <string>

#include "platform/Font.h"
#include "platform/Panel.h"
#include "ui/widgets/ClassicLook.h"

namespace ui::widgets {

class Label : public platform::Panel {
public:
    enum class Align { Left, Centre, Right };

    // The label is placed at (x, y) and, with AutoSize on, sized to its text.
    Label(platform::Panel& parent, int x, int y, std::string text,
          platform::Font font = DialogFont());

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    void SetFont(platform::Font font);
    void SetForeColor(platform::Rgb c);
    void SetBackColor(platform::Rgb c);
    platform::Rgb ForeColor() const { return fore_; }
    void SetAlignment(Align a);
    // On: the label takes the size of its text whenever the text or font changes.
    void SetAutoSize(bool on);

    void OnResize() override;

private:
    void Fit();
    void Redraw();

    std::string text_;
    platform::Font font_;
    platform::Rgb fore_ = kButtonText;
    platform::Rgb back_ = kButtonFace;
    Align align_ = Align::Left;
    bool autoSize_ = true;
};

}  // namespace ui::widgets
