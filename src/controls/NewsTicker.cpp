// NewsTicker: the pass, its restart, resting while hidden, and drawing.
#include "controls/NewsTicker.h"

#include <algorithm>

#include "controls/ShadowText.h"
#include "platform/widgets/ClassicLook.h"

namespace controls {

// Scrolls a caption from right to left across the panel, one step per timer tick, and begins again
// at the right edge once the text's end has left on the other side. While the panel is hidden the
// timer rests and restingDue_ keeps the time of the next step, so that showing it again can jump
// to where the text would have been. A new caption or a resize begins a fresh pass.
NewsTicker::NewsTicker(platform::Panel& parent, platform::EventLoop& loop, platform::Rect bounds)
    : platform::Panel(parent, bounds), loop_(loop), timer_(loop, kStepMs, [this] { Tick(); }) {
    SetBackground(platform::widgets::kButtonFace);
    Restart();
}

int NewsTicker::TextWidth() const {
    return platform::widgets::BoldDialogFont().TextWidth(caption_);
}

void NewsTicker::SetCaption(std::string text) {
    caption_ = std::move(text);
    Restart();
}

void NewsTicker::SetEnabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        restingDue_.reset();
        if (!enabled)
            timer_.SetEnabled(false);
        else if (Shown())
            timer_.SetEnabled(true);
        else
            restingDue_ = loop_.NowMs() + kStepMs;  // the period starts now, as the timer's would
    }
    Restart();
}

void NewsTicker::OnShownChanged() {
    // Nothing changes when the timer already matches the visibility, and a disabled ticker stays
    // stopped even when shown.
    if (Shown() == timer_.Enabled() || !enabled_)
        return;
    if (!Shown()) {
        restingDue_ = timer_.DueMs();
        timer_.SetEnabled(false);
        return;
    }
    std::uint64_t due = restingDue_.value_or(loop_.NowMs() + kStepMs);
    restingDue_.reset();
    if (due <= loop_.NowMs()) {
        // If the step was due 2.5 periods ago, three steps are made up and the next falls half a
        // period from now, so the rhythm is kept.
        const std::uint64_t missed = (loop_.NowMs() - due) / kStepMs + 1;
        Advance(missed);
        due += missed * kStepMs;
        Redraw();
    }
    timer_.EnableAt(due);
}

void NewsTicker::Restart() {
    left_ = Width();
    // Steps missed before a restart no longer count.
    if (restingDue_ && *restingDue_ <= loop_.NowMs())
        *restingDue_ += ((loop_.NowMs() - *restingDue_) / kStepMs + 1) * kStepMs;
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
        return static_cast<std::uint64_t>(
            std::max(1, (left + width + kStepPixels - 1) / kStepPixels));
    };
    const std::uint64_t toEnd = passSteps(left_);
    if (steps >= toEnd) {
        // Whole passes end where they began, so only the remainder counts, however long the panel
        // was hidden.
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
    s.Clear(platform::widgets::kButtonFace);
    DrawShadowText(s, platform::widgets::BoldDialogFont(), left_, 0, caption_, {255, 255, 255});
    Invalidate();
}

}  // namespace controls
