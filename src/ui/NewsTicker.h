// SPDX-License-Identifier: GPL-3.0-or-later
// NewsTicker: one line of shadowed text scrolling from right to left, over and over.
#pragma once

#include <cstdint>
#include <string>

#include "platform/EventLoop.h"
#include "platform/Panel.h"
#include "platform/Timer.h"

namespace ui {

// While the ticker is not shown (its window hidden) its timer is quiet, so a hidden ticker costs
// no wake-ups; shown again, it makes up the steps the timer counted, so it shows just what a
// ticker that had kept scrolling would.
class NewsTicker : public platform::Panel {
public:
    static constexpr std::uint32_t kStepMs = 100;
    static constexpr int kStepPixels = 2;

    NewsTicker(platform::Panel& parent, platform::EventLoop& loop, platform::Rect bounds);

    const std::string& Caption() const { return caption_; }
    // Sets the text and restarts the pass from the right edge.
    void SetCaption(std::string text);
    // Whether the text scrolls; setting it restarts the pass either way.
    bool Enabled() const { return timer_.Enabled(); }
    void SetEnabled(bool enabled);
    // Starts the pass again from the right edge; the steps counted so far no longer count.
    void Restart();
    // The colour behind the text (the controls' face unless set).
    void SetBackColor(platform::Rgb colour);

    // The left edge of the text (its shadow shares it, one pixel lower) and its width.
    int TextLeft() const { return left_; }
    int TextWidth() const;

    void OnResize() override;
    void OnShownChanged() override;

private:
    void Tick();
    // Moves the text on as that many ticks would, restarts included.
    void Advance(std::uint64_t steps);
    void Redraw();

    std::string caption_;
    platform::Rgb back_;
    int left_ = 0;
    platform::Timer timer_;
};

}  // namespace ui
