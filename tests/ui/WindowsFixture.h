// A main window on the offscreen driver with virtual time, for the floating windows' tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/Surface.h"
#include "platform/Window.h"

namespace windows_testing {

struct WindowsFixture : ::testing::Test {
    platform::VirtualClock clock;
    platform::EventLoop loop{clock};
    platform::Window window{loop, platform::WindowOptions{"Test", 640, 480, false, true, {}}};

    // A left click (press and release) at a point of the main window.
    void Click(int x, int y) {
        window.DispatchMouseDown(platform::MouseButton::Left, x, y);
        window.DispatchMouseUp(platform::MouseButton::Left, x, y);
    }
    // A double click: a click, then the second press with its release.
    void DoubleClick(int x, int y) {
        Click(x, y);
        window.DispatchMouseDown(platform::MouseButton::Left, x, y, 2);
        window.DispatchMouseUp(platform::MouseButton::Left, x, y);
    }
    // A point of a child panel given in its own coordinates, in main-window pixels.
    static platform::Point At(const platform::Panel& p, int x, int y) {
        const platform::Point o = p.WindowPosition();
        return {o.x + x, o.y + y};
    }
};

// The panel and its children as they look on screen.
inline platform::Surface Snapshot(const platform::Panel& p) {
    platform::Surface out(p.Width(), p.Height());
    p.Composite(out, 0, 0, {0, 0, p.Width(), p.Height()});
    return out;
}

// Compares a picture with the committed golden image tests/ui/golden/<name>.png exactly;
// with TOLVANE_UPDATE_GOLDEN=1 in the environment it writes the golden image instead.
inline void ExpectGolden(const platform::Surface& actual, const std::string& name) {
    const std::string golden = std::string(TOLVANE_SOURCE_DIR) + "/tests/ui/golden/" + name;
    if (const char* update = std::getenv("TOLVANE_UPDATE_GOLDEN");
        update && std::string(update) == "1") {
        ASSERT_TRUE(actual.SavePng(golden)) << golden;
        return;
    }
    const auto expected = platform::Surface::LoadFile(golden);
    ASSERT_TRUE(expected.has_value())
        << "missing golden image " << golden << " (run with TOLVANE_UPDATE_GOLDEN=1)";
    const std::string actualPath = std::string(TOLVANE_BINARY_DIR) + "/actual-" + name;
    ASSERT_EQ(expected->Width(), actual.Width());
    ASSERT_EQ(expected->Height(), actual.Height());
    int differing = 0;
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            differing += expected->GetPixel(x, y) != actual.GetPixel(x, y) ? 1 : 0;
        }
    }
    if (differing != 0) {
        actual.SavePng(actualPath);
    }
    EXPECT_EQ(differing, 0) << "pixels differ from " << golden << "; actual written to "
                            << actualPath;
}

}  // namespace windows_testing
