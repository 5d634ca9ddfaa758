// A headless window on a virtual clock for the control tests, with input and pixel helpers.
#pragma once

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/Surface.h"
#include "platform/Window.h"

namespace controls_test {

struct ControlsFixture : ::testing::Test {
    platform::VirtualClock clock;
    platform::EventLoop loop{clock};
    platform::Window window{loop, platform::WindowOptions{"Test", 640, 480, false, true, {}}};

    platform::Panel& Root() { return window.Root(); }

    void Click(int x, int y, platform::MouseButton b = platform::MouseButton::Left) {
        window.DispatchMouseMove(x, y);
        window.DispatchMouseDown(b, x, y);
        window.DispatchMouseUp(b, x, y);
    }
    void DoubleClick(int x, int y) {
        Click(x, y);
        window.DispatchMouseDown(platform::MouseButton::Left, x, y, 2);
        window.DispatchMouseUp(platform::MouseButton::Left, x, y);
    }
    // Centre of a panel in window pixels.
    static platform::Point Centre(const platform::Panel& p) {
        const platform::Point at = p.WindowPosition();
        return {at.x + p.Width() / 2, at.y + p.Height() / 2};
    }
    void ClickOn(const platform::Panel& p) {
        const platform::Point c = Centre(p);
        Click(c.x, c.y);
    }
    static platform::Rgb Pixel(const platform::Panel& p, int x, int y) {
        return p.Canvas().GetPixel(x, y).value_or(platform::Rgb{1, 2, 3});
    }
    // The panel as it shows, with its children.
    static platform::Surface Snapshot(const platform::Panel& p) {
        platform::Surface out(p.Width(), p.Height());
        p.Composite(out, 0, 0, {0, 0, p.Width(), p.Height()});
        return out;
    }
};

// Whether any pixel of the rectangle has exactly this colour.
inline bool HasColour(const platform::Surface& s, platform::Rect r, platform::Rgb c) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (s.GetPixel(x, y) == c)
                return true;
    return false;
}

}  // namespace ui_test
