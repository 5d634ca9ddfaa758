// SPDX-License-Identifier: GPL-3.0-or-later
// LineButton: the game's self-drawn button with a four-line bevel (push, latched or toggle).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/EventLoop.h"
#include "platform/Font.h"
#include "platform/Panel.h"
#include "platform/Surface.h"
#include "platform/Timer.h"
#include "ui/widgets/ClassicLook.h"

namespace ui {

// The properties a host layout gives a button, applied in this order at creation.
struct LineButtonProps {
    platform::Rgb ColorNormal = widgets::kButtonFace;
    platform::Rgb ColorLight = widgets::kLight3D;
    platform::Rgb ColorDark = widgets::kButtonShadow;
    std::string Caption = "x";
    platform::Font Font = widgets::BoldDialogFont();
    const platform::Surface* Picture = nullptr;  // copied by the button
    int Style = 0;
    bool FlatButtons = false;
    bool Enabled = true;
    bool Selected = false;
    bool CheckButton = false;
    std::string ToolTip;
};

// The panel itself takes the mouse (it is its own input mask) and carries the tooltip.
class LineButton : public platform::Panel {
public:
    enum State { kNormal = 0, kHover = 1, kPressed = 2 };

    LineButton(platform::Panel& parent, platform::EventLoop& loop, platform::Rect bounds,
               const LineButtonProps& props = {});

    platform::Rgb ColorNormal() const { return colorNormal_; }
    void SetColorNormal(platform::Rgb c);
    platform::Rgb ColorLight() const { return colorLight_; }
    void SetColorLight(platform::Rgb c);
    platform::Rgb ColorDark() const { return colorDark_; }
    void SetColorDark(platform::Rgb c);
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string text);
    const platform::Font& Font() const { return font_; }
    void SetFont(platform::Font font);
    // nullptr when the button has no picture.
    const platform::Surface* Picture() const { return picture_ ? &*picture_ : nullptr; }
    void SetPicture(const platform::Surface* picture);
    int Style() const { return style_; }
    void SetStyle(int style);
    bool FlatButtons() const { return flatButtons_; }
    void SetFlatButtons(bool flat) { flatButtons_ = flat; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Selected() const { return selected_; }
    void SetSelected(bool selected);
    bool CheckButton() const { return checkButton_; }
    void SetCheckButton(bool check);
    // ToolTip and SetToolTip are the panel's own: the tooltip of the whole button.
    bool Spark() const { return spark_; }
    void SetSpark(bool spark);
    int DrawState() const { return drawState_; }

    // The current settings, for making a copy of this button.
    LineButtonProps Properties() const;

    // What is shown: the caption when Style is 0, otherwise the picture.
    bool CaptionVisible() const { return style_ == 0; }
    bool PictureVisible() const { return style_ != 0; }
    bool HoverTimerRunning() const { return hoverTimer_.Enabled(); }

    // Raised by a left click as the click rules allow.
    std::function<void()> onPressed;
    // A right click on the enabled button (a shortcut to what the button leads to).
    std::function<void()> onRightClicked;
    // Acts as a left click of the player's would (a key standing in for the click).
    void PerformClick() { OnClick(platform::MouseButton::Left); }

    void PaintBevel(int state);
    void LayoutContents();

    void OnMouseDown(platform::MouseButton b, int x, int y) override;
    void OnMouseMove(platform::ButtonMask held, int x, int y) override;
    void OnMouseUp(platform::MouseButton b, int x, int y) override;
    void OnClick(platform::MouseButton b) override;
    void OnResize() override;

private:
    void HoverTick();
    void Redraw();

    platform::Rgb colorNormal_ = widgets::kButtonFace;
    platform::Rgb colorLight_ = widgets::kLight3D;
    platform::Rgb colorDark_ = widgets::kButtonShadow;
    bool enabled_ = true;
    int style_ = 0;
    bool flatButtons_ = false;
    bool selected_ = false;
    bool checkButton_ = false;
    bool spark_ = false;
    int drawState_ = kNormal;

    std::string caption_ = "x";
    platform::Font font_ = widgets::BoldDialogFont();
    platform::Rgb captionColor_{0, 0, 0};
    std::optional<platform::Surface> picture_;

    // What was last laid out and painted: the face colour, the caption and picture places
    // and the colours of the top-left and bottom-right bevel lines.
    platform::Rgb face_ = widgets::kButtonFace;
    platform::Point captionAt_, pictureAt_;
    platform::Rgb lineTopLeft_ = widgets::kButtonFace;
    platform::Rgb lineBottomRight_ = widgets::kButtonFace;

    platform::Timer hoverTimer_;
};

}  // namespace ui
