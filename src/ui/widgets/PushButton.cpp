// SPDX-License-Identifier: GPL-3.0-or-later
// PushButton: pressed look while held over it, clicks and drawing.
#include "ui/widgets/PushButton.h"

namespace ui::widgets {

// Draws a captioned button and calls onPressed on a left click, Space or Return. The mouse-down,
// move and up handlers manage only the look: tracking_ marks a press that began here, pressed_
// whether the pointer is still over the button. The action comes separately from OnClick or
// OnKeyPress, both of which test enabled_.
PushButton::PushButton(platform::Panel& parent, platform::Rect bounds, std::string caption,
                       platform::Font font)
    : platform::Panel(parent, bounds), caption_(std::move(caption)), font_(std::move(font)) {
    SetBackground(kButtonFace);
    SetFocusable(true);
    Redraw();
}

void PushButton::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Redraw();
}

void PushButton::SetFont(platform::Font font) {
    font_ = std::move(font);
    Redraw();
}

void PushButton::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SetFocusable(enabled);
    // Drops a press in progress, so later moves and the release find nothing to track.
    pressed_ = tracking_ = false;
    Redraw();
}

void PushButton::OnMouseDown(platform::MouseButton b, int, int) {
    if (!enabled_ || b != platform::MouseButton::Left)
        return;
    tracking_ = pressed_ = true;
    Redraw();
}

void PushButton::OnMouseMove(platform::ButtonMask, int x, int y) {
    if (!tracking_)
        return;
    // Leaving with the button held raises the face and coming back sinks it again, as tracking_
    // stays set until the release.
    const bool inside = x >= 0 && y >= 0 && x < Width() && y < Height();
    if (inside != pressed_) {
        pressed_ = inside;
        Redraw();
    }
}

void PushButton::OnMouseUp(platform::MouseButton b, int, int) {
    if (b != platform::MouseButton::Left || !tracking_)
        return;
    tracking_ = pressed_ = false;
    Redraw();
}

void PushButton::OnClick(platform::MouseButton b) {
    if (enabled_ && b == platform::MouseButton::Left && onPressed)
        onPressed();
}

void PushButton::OnKeyPress(char c) {
    if (enabled_ && (c == ' ' || c == '\r') && onPressed)
        onPressed();
}

void PushButton::OnGotFocus() {
    Redraw();
    platform::Panel::OnGotFocus();
}

void PushButton::OnLostFocus() {
    Redraw();
    platform::Panel::OnLostFocus();
}

void PushButton::OnResize() {
    Redraw();
}

void PushButton::Redraw() {
    platform::Surface& s = Canvas();
    const platform::Rect all{0, 0, Width(), Height()};
    s.Clear(kButtonFace);
    // A pressed caption moves one pixel right and down with the face.
    const int shift = pressed_ ? 1 : 0;
    const platform::Rect face{shift, shift, Width(), Height()};
    if (enabled_) {
        DrawTextCentred(s, font_, face, caption_, kButtonText);
    } else {  // the classic etched look of a disabled caption
        // The light copy goes first, one pixel right and down, so the grey text drawn over it
        // leaves only a bright edge.
        DrawTextCentred(s, font_, {1, 1, Width(), Height()}, caption_, kButtonHighlight);
        DrawTextCentred(s, font_, all, caption_, kGrayText);
    }
    if (HasFocus()) {
        // The black frame takes the outermost pixel, so the button's own edge moves in by one. A
        // pressed button with the focus gets a flat shadow line in place of the sunken border.
        DrawThinBorder(s, all, kBlack, kBlack);
        const platform::Rect inner{1, 1, Width() - 2, Height() - 2};
        if (pressed_)
            DrawThinBorder(s, inner, kButtonShadow, kButtonShadow);
        else
            DrawRaisedBorder(s, inner);
        DrawFocusRect(s, {4, 4, Width() - 8, Height() - 8});
    } else if (pressed_) {
        DrawSunkenBorder(s, all);
    } else {
        DrawRaisedBorder(s, all);
    }
    Invalidate();
}

}  // namespace ui::widgets
