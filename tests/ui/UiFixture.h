// SPDX-License-Identifier: GPL-3.0-or-later
// A headless main window on a virtual clock for the tests of the game's controls and windows,
// with input, pixel and golden-picture helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/Surface.h"
#include "platform/Window.h"
#include "support/GoldenImage.h"

namespace ui_test {

struct UiFixture : ::testing::Test {
    platform::VirtualClock clock;
    platform::EventLoop loop{clock};
    platform::Window window{loop, platform::WindowOptions{"Test", 640, 480, false, true, {}}};

    platform::Panel& Root() { return window.Root(); }

    // A click as the pointer gives it: moved there, pressed and released.
    void Click(int x, int y, platform::MouseButton b = platform::MouseButton::Left) {
        window.DispatchMouseMove(x, y);
        window.DispatchMouseDown(b, x, y);
        window.DispatchMouseUp(b, x, y);
    }
    // A double click: a click, then the second press with its release.
    void DoubleClick(int x, int y) {
        Click(x, y);
        window.DispatchMouseDown(platform::MouseButton::Left, x, y, 2);
        window.DispatchMouseUp(platform::MouseButton::Left, x, y);
    }
    // A point of a panel given in its own coordinates, in main-window pixels.
    static platform::Point At(const platform::Panel& p, int x, int y) {
        const platform::Point o = p.WindowPosition();
        return {o.x + x, o.y + y};
    }
    // Centre of a panel in main-window pixels.
    static platform::Point Centre(const platform::Panel& p) {
        return At(p, p.Width() / 2, p.Height() / 2);
    }
    void ClickOn(const platform::Panel& p) {
        const platform::Point c = Centre(p);
        Click(c.x, c.y);
    }
    // A pixel of the panel's own canvas; an unlikely colour outside it.
    static platform::Rgb Pixel(const platform::Panel& p, int x, int y) {
        return p.Canvas().GetPixel(x, y).value_or(platform::Rgb{1, 2, 3});
    }
    // The panel as it shows, with its children.
    static platform::Surface Snapshot(const platform::Panel& p) {
        platform::Surface out(p.Width(), p.Height());
        p.Composite(out, 0, 0, {0, 0, p.Width(), p.Height()});
        return out;
    }
    // Compares a picture with the golden picture tests/ui/golden/<name>.png.
    static void ExpectGolden(const platform::Surface& actual, const std::string& name) {
        test_support::ExpectGolden(
            actual, std::string(TOLVANE_SOURCE_DIR) + "/tests/ui/golden/" + name + ".png");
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
