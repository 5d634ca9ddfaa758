// SPDX-License-Identifier: GPL-3.0-or-later
// LineButton: bevel painting, layout, hover tracking and the click rules.
#include "ui/LineButton.h"

#include "platform/Window.h"
#include "ui/ShadowText.h"

namespace ui {

using platform::Rgb;

namespace {

// Draws a button as a face, a caption or picture, and four bevel lines, and turns mouse events
// into callbacks. Setters here store a value and then run LayoutContents for positions, PaintBevel
// for line colours, or just Redraw, which paints from the stored results. drawState_ keeps the
// bevel last chosen and decides whether a hover may start. A mouse move starts the hover, and a
// timer that polls the pointer ends it.
constexpr std::uint32_t kHoverIntervalMs = 50;
constexpr Rgb kSparkColor{255, 255, 255};

}  // namespace

LineButton::LineButton(platform::Panel& parent, platform::EventLoop& loop, platform::Rect bounds,
                       const LineButtonProps& props)
    : platform::Panel(parent, bounds), hoverTimer_(loop, 0, [this] { HoverTick(); }) {
    SetBackground(colorNormal_);
    SetColorNormal(props.ColorNormal);
    SetColorLight(props.ColorLight);
    SetColorDark(props.ColorDark);
    SetCaption(props.Caption);
    font_ = props.Font;  // straight to the caption, without a new layout
    SetPicture(props.Picture);
    SetStyle(props.Style);
    SetFlatButtons(props.FlatButtons);
    SetEnabled(props.Enabled);
    SetSelected(props.Selected);
    // Applies the selection again, so a selected check button ends up pressed although SetSelected
    // ran before its kind was known.
    SetCheckButton(props.CheckButton);
    SetToolTip(props.ToolTip);
    OnResize();
}

LineButtonProps LineButton::Properties() const {
    LineButtonProps p;
    p.ColorNormal = colorNormal_;
    p.ColorLight = colorLight_;
    p.ColorDark = colorDark_;
    p.Caption = caption_;
    p.Font = font_;
    // Points at this button's own surface, so use the result before the picture is replaced or the
    // button destroyed; a LineButton built from it makes its own clone.
    p.Picture = Picture();
    p.Style = style_;
    p.FlatButtons = flatButtons_;
    p.Enabled = enabled_;
    p.Selected = selected_;
    p.CheckButton = checkButton_;
    p.ToolTip = ToolTip();
    return p;
}

void LineButton::SetColorNormal(Rgb c) {
    colorNormal_ = c;
    LayoutContents();
    PaintBevel(kNormal);
}

void LineButton::SetColorLight(Rgb c) {
    colorLight_ = c;
    PaintBevel(kNormal);
}

void LineButton::SetColorDark(Rgb c) {
    colorDark_ = c;
    PaintBevel(kNormal);
}

void LineButton::SetCaption(std::string text) {
    caption_ = std::move(text);
    LayoutContents();
    PaintBevel(kNormal);
}

void LineButton::SetFont(platform::Font font) {
    font_ = std::move(font);
    LayoutContents();
}

void LineButton::SetPicture(const platform::Surface* picture) {
    if (picture && picture->Valid())
        picture_ = picture->Clone();
    else
        picture_.reset();
    LayoutContents();
    PaintBevel(kNormal);
}

void LineButton::SetStyle(int style) {
    style_ = style;
    // No new layout is needed: LayoutContents places caption and picture alike, whichever of them
    // is shown.
    Redraw();
}

void LineButton::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Only the caption shows the disabled state; a picture and the bevel are drawn as before.
    captionColor_ = enabled ? Rgb{0, 0, 0} : widgets::kDarkShadow3D;
    Redraw();
}

void LineButton::SetSelected(bool selected) {
    selected_ = selected;
    PaintBevel(selected_ && checkButton_ ? kPressed : kNormal);
}

void LineButton::SetCheckButton(bool check) {
    checkButton_ = check;
    SetSelected(selected_);
}

void LineButton::SetSpark(bool spark) {
    spark_ = spark;
    // Repaints in the recorded state, so switching the spark does not end a hover or a press.
    PaintBevel(drawState_);
}

void LineButton::PaintBevel(int state) {
    if (!checkButton_ && state == kNormal && selected_)
        state = kPressed;  // a latched push button always looks pressed
    Rgb tl, br;
    switch (state) {
        case kHover:
            tl = colorLight_;
            br = colorDark_;
            break;
        case kPressed:
            tl = colorDark_;
            br = colorLight_;
            break;
        default:
            // A flat button at rest draws its bevel in the face colour, which makes the lines
            // disappear until it is hovered or pressed.
            tl = flatButtons_ ? colorNormal_ : colorLight_;
            br = flatButtons_ ? colorNormal_ : colorDark_;
            break;
    }
    // Recorded after the latch rule above, so a selected push button counts as kPressed and
    // OnMouseMove starts no hover on it.
    drawState_ = state;
    if (spark_)
        tl = kSparkColor;
    lineTopLeft_ = tl;
    lineBottomRight_ = br;
    Redraw();
}

void LineButton::LayoutContents() {
    face_ = colorNormal_;
    SetBackground(face_);
    const int w = Width(), h = Height();
    // The difference is negative for a caption wider than the button, which then starts left of
    // the edge.
    captionAt_ = {FloorHalf(w - font_.TextWidth(caption_)), FloorHalf(h - font_.TextHeight())};
    if (picture_)
        pictureAt_ = {FloorHalf(w - picture_->Width()), FloorHalf(h - picture_->Height())};
    Redraw();
}

void LineButton::Redraw() {
    platform::Surface& s = Canvas();
    const int w = Width(), h = Height();
    s.Clear(face_);
    // With a nonzero style and no picture, neither branch draws and the face stays bare.
    if (CaptionVisible())
        s.DrawText(font_, captionAt_.x, captionAt_.y, caption_, captionColor_);
    else if (picture_)
        s.CopyTransparent(*picture_, {0, 0, picture_->Width(), picture_->Height()}, pictureAt_.x,
                          pictureAt_.y, platform::kIconKey);
    s.Line(0, 0, w, 0, lineTopLeft_);
    s.Line(0, 0, 0, h - 1, lineTopLeft_);
    // Starting at row 1 leaves the top right corner to the top line's colour, while the bottom
    // line, drawn last, takes the bottom left corner.
    s.Line(w - 1, 1, w - 1, h - 1, lineBottomRight_);
    s.Line(0, h - 1, w, h - 1, lineBottomRight_);
    Invalidate();
}

void LineButton::OnMouseDown(platform::MouseButton, int, int) {
    if (enabled_)
        PaintBevel(kPressed);
}

void LineButton::OnMouseUp(platform::MouseButton, int, int) {
    if (enabled_)
        PaintBevel(kNormal);
}

void LineButton::OnMouseMove(platform::ButtonMask, int, int) {
    // Needing kNormal means further moves during a hover neither repaint nor set the timer again.
    if (!enabled_ || !flatButtons_ || drawState_ != kNormal)
        return;
    PaintBevel(kHover);
    hoverTimer_.SetInterval(kHoverIntervalMs);
    hoverTimer_.SetEnabled(true);
}

void LineButton::HoverTick() {
    const platform::Window* window = GetWindow();
    if (window) {
        // The button's rectangle in window pixels, its right and bottom edges included.
        const platform::Point at = WindowPosition();
        const platform::Point p = window->PointerPosition();
        if (p.x >= at.x && p.y >= at.y && p.x <= at.x + Width() && p.y <= at.y + Height())
            return;
    }
    // A pressed bevel is left alone when the pointer is outside; only a hover is undone, and the
    // polling stops either way.
    if (drawState_ == kHover)
        PaintBevel(kNormal);
    hoverTimer_.SetEnabled(false);
}

void LineButton::OnClick(platform::MouseButton b) {
    if (enabled_ && b == platform::MouseButton::Right && onRightClicked) {
        onRightClicked();
        return;
    }
    if (!enabled_ || b != platform::MouseButton::Left)
        return;
    if (checkButton_) {
        // Toggled before onPressed runs, so the handler already reads the new selection.
        SetSelected(!selected_);
    } else if (selected_) {
        // A latched push button ignores further left clicks. A click never selects a push button
        // here; that takes a call to SetSelected.
        return;
    }
    if (onPressed)
        onPressed();
}

void LineButton::OnResize() {
    LayoutContents();
    // A selected check button stays pressed through a resize, as the Selected rule draws it.
    PaintBevel(selected_ && checkButton_ ? kPressed : kNormal);
}

}  // namespace ui
