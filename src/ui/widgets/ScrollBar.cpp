// SPDX-License-Identifier: GPL-3.0-or-later
// ScrollBar: arrow clicks, page clicks on the track, thumb dragging and the classic look.
#include "ui/widgets/ScrollBar.h"

#include <algorithm>

#include "ui/widgets/ClassicLook.h"

namespace ui::widgets {

namespace {

// Draws a vertical bar and turns presses and drags into a value from 0 to max_. Moves by the user
// go through ScrollTo, which raises onChanged if the value differs. The owner uses SetRange and
// SetValue, which stay silent, so it can write its position back from a scroll without starting a
// loop. Thumb supplies the geometry for both drawing and hit testing.
void DrawArrow(platform::Surface& s, platform::Rect box, bool up) {
    const int cx = box.x + box.w / 2 - 1, cy = box.y + box.h / 2 - 2;
    for (int i = 0; i < 4; ++i) {
        const int y = up ? cy + i : cy + 3 - i;
        s.Fill({cx - i, y, 2 * i + 1, 1}, kBlack);
    }
}

}  // namespace

ScrollBar::ScrollBar(platform::Panel& parent, platform::Rect bounds)
    : platform::Panel(parent, bounds) {
    SetBackground(kLight3D);
    Redraw();
}

void ScrollBar::SetRange(int max, int largeChange) {
    max_ = std::max(max, 0);
    largeChange_ = std::max(largeChange, 1);
    // A shrinking range can lower the value without raising onChanged, so the owner has to clamp
    // its own position.
    value_ = std::clamp(value_, 0, max_);
    Redraw();
}

void ScrollBar::SetValue(int value) {
    value_ = std::clamp(value, 0, max_);
    Redraw();
}

void ScrollBar::ScrollTo(int value) {
    value = std::clamp(value, 0, max_);
    if (value == value_)
        return;
    value_ = value;
    Redraw();
    if (onChanged)
        onChanged(value_);
}

// The thumb's share of the track is the page's share of the whole. With Height 132, max_ 5, page 5
// and value 2, the track is 100, len is 50, top is 20 and the thumb starts at y = 36.
platform::Rect ScrollBar::Thumb() const {
    const int track = Height() - 2 * kWidth;
    if (track <= 0)
        return {};
    const int total = max_ + largeChange_;
    const int len = std::clamp(track * largeChange_ / std::max(total, 1), 8, track);
    const int top = max_ > 0 ? (track - len) * value_ / max_ : 0;
    return {0, kWidth + top, Width(), len};
}

void ScrollBar::OnMouseDown(platform::MouseButton b, int x, int y) {
    (void)x;
    if (b != platform::MouseButton::Left)
        return;
    const platform::Rect thumb = Thumb();
    // The arrows are tested first, so the remaining cases lie on the track: above the thumb, below
    // it or on it.
    if (y < kWidth)
        ScrollTo(value_ - 1);
    else if (y >= Height() - kWidth)
        ScrollTo(value_ + 1);
    else if (y < thumb.y)
        ScrollTo(value_ - largeChange_);
    else if (y >= thumb.y + thumb.h)
        ScrollTo(value_ + largeChange_);
    else {
        draggingThumb_ = true;
        // Remembers where the thumb was gripped, so it does not jump to the pointer on the first
        // move.
        grabOffset_ = y - thumb.y;
    }
}

void ScrollBar::OnMouseMove(platform::ButtonMask, int, int y) {
    if (!draggingThumb_)
        return;
    const platform::Rect thumb = Thumb();
    const int room = Height() - 2 * kWidth - thumb.h;
    // A thumb that fills the track has nowhere to go, and room is the divisor below.
    if (room <= 0)
        return;
    const int top = y - grabOffset_ - kWidth;
    // Reverses the sum in Thumb, with half of room added to round to the nearest value: top 23,
    // max_ 5 and room 50 give 140 / 50 = 2. ScrollTo clamps drags past either end.
    ScrollTo((top * max_ + room / 2) / room);
}

void ScrollBar::OnMouseUp(platform::MouseButton b, int, int) {
    if (b == platform::MouseButton::Left)
        draggingThumb_ = false;
}

void ScrollBar::OnResize() {
    Redraw();
}

void ScrollBar::Redraw() {
    platform::Surface& s = Canvas();
    s.Clear(kLight3D);
    const platform::Rect up{0, 0, Width(), kWidth}, down{0, Height() - kWidth, Width(), kWidth};
    for (const platform::Rect& r : {up, down}) {
        s.Fill(r, kButtonFace);
        DrawRaisedBorder(s, r);
    }
    DrawArrow(s, up, true);
    DrawArrow(s, down, false);
    if (max_ > 0) {
        const platform::Rect thumb = Thumb();
        s.Fill(thumb, kButtonFace);
        DrawRaisedBorder(s, thumb);
    }
    Invalidate();
}

}  // namespace ui::widgets
