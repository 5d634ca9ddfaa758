// SPDX-License-Identifier: GPL-3.0-or-later
// NewsTicker: the pass, its restart, the quiet timer while hidden, and drawing.
#include "ui/NewsTicker.h"

#include <algorithm>

#include "ui/ShadowText.h"
#include "ui/widgets/ClassicLook.h"

namespace ui {

// Keeps the scroll position in left_, which Restart sets to the panel's width and each Tick lowers
// by kStepPixels until the text has left the panel. While the panel is hidden the timer is quiet
// and only counts; OnShownChanged then takes that count and has Advance work out the position in
// one go.
NewsTicker::NewsTicker(platform::Panel& parent, platform::EventLoop& loop, platform::Rect bounds)
    : platform::Panel(parent, bounds),
      back_(widgets::kButtonFace),
      timer_(loop, kStepMs, [this] { Tick(); }) {
    SetBackground(back_);
    timer_.SetQuiet(!Shown());
    Restart();
}

int NewsTicker::TextWidth() const {
    return widgets::BoldDialogFont().TextWidth(caption_);
}

void NewsTicker::SetCaption(std::string text) {
    caption_ = std::move(text);
    Restart();
}

void NewsTicker::SetEnabled(bool enabled) {
    timer_.SetEnabled(enabled);
    Restart();
}

void NewsTicker::SetBackColor(platform::Rgb colour) {
    back_ = colour;
    SetBackground(back_);
    Redraw();
}

void NewsTicker::OnShownChanged() {
    timer_.SetQuiet(!Shown());
    if (const std::uint64_t missed = timer_.TakeQuietTicks(); missed > 0) {
        Advance(missed);
        Redraw();
    }
}

void NewsTicker::Restart() {
    timer_.TakeQuietTicks();  // steps before a restart no longer count
    left_ = Width();
    Redraw();
}

void NewsTicker::Tick() {
    left_ -= kStepPixels;
    if (left_ + TextWidth() <= 0)
        Restart();
    else
        Redraw();
}

void NewsTicker::Advance(std::uint64_t steps) {
    const int width = TextWidth();
    // Ticks until a pass from left ends (the tick that restarts it included).
    const auto passSteps = [width](int left) {
        // Rounded up: left 100 and width 51 need 76 steps of 2 pixels. The minimum of 1 matches
        // Tick, which moves before it tests, and keeps the divisor below from being zero.
        return static_cast<std::uint64_t>(
            std::max(1, (left + width + kStepPixels - 1) / kStepPixels));
    };
    const std::uint64_t toEnd = passSteps(left_);
    if (steps >= toEnd) {
        // Whole passes drop out. With a panel of 200, text of 100 and left_ at 10, 400 steps lose
        // 55 to finish this pass; 345 % 150 leaves 45, so left_ becomes 110.
        steps = (steps - toEnd) % passSteps(Width());
        left_ = Width();
    }
    left_ -= kStepPixels * static_cast<int>(steps);
}

void NewsTicker::OnResize() {
    Restart();
}

void NewsTicker::Redraw() {
    platform::Surface& s = Canvas();
    s.Clear(back_);
    DrawShadowText(s, widgets::BoldDialogFont(), left_, 0, caption_, {255, 255, 255});
    Invalidate();
}

}  // namespace ui
