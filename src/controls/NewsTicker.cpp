// NewsTicker: the pass, its restart and drawing.
#include "controls/NewsTicker.h"

#include "controls/ShadowText.h"
#include "platform/widgets/ClassicLook.h"

namespace controls {

NewsTicker::NewsTicker(platform::Panel& parent, platform::EventLoop& loop, platform::Rect bounds)
    : platform::Panel(parent, bounds), timer_(loop, kStepMs, [this] { Tick(); }) {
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
    timer_.SetEnabled(enabled);
    Restart();
}

void NewsTicker::Restart() {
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
