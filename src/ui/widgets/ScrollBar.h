// SPDX-License-Identifier: GPL-3.0-or-later
// ScrollBar: a classic vertical scroll bar with arrow buttons, a track and a thumb.
#pragma once

#include <functional>

#include "platform/Panel.h"

namespace ui::widgets {

class ScrollBar : public platform::Panel {
public:
    static constexpr int kWidth = 16;

    ScrollBar(platform::Panel& parent, platform::Rect bounds);

    // Value runs from 0 to Max; LargeChange is the page (what one click on the track moves).
    int Max() const { return max_; }
    int Value() const { return value_; }
    int LargeChange() const { return largeChange_; }
    void SetRange(int max, int largeChange);
    // Clamped to 0..Max; raises nothing.
    void SetValue(int value);

    // Raised when the player moves the bar, with the new value.
    std::function<void(int)> onChanged;

    void OnMouseDown(platform::MouseButton b, int x, int y) override;
    void OnMouseMove(platform::ButtonMask held, int x, int y) override;
    void OnMouseUp(platform::MouseButton b, int x, int y) override;
    void OnResize() override;

private:
    platform::Rect Thumb() const;
    void ScrollTo(int value);  // sets and raises Change when it changed
    void Redraw();

    int max_ = 0;
    int value_ = 0;
    int largeChange_ = 1;
    bool draggingThumb_ = false;
    int grabOffset_ = 0;
};

}  // namespace ui::widgets
