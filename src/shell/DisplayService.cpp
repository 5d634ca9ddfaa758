// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL-backed display and the simulated one.
#include "shell/DisplayService.h"

#include <charconv>

#include "platform/Strings.h"
#include "platform/Window.h"

namespace shell {

// Answers mode requests either through a real window or from a list in memory. WindowDisplay keeps
// a function instead of a window and calls it at each use, so it can be built before the window
// exists. VirtualDisplay matches requests against its list, which ParseModeList can build from
// text.
WindowDisplay::WindowDisplay(std::function<platform::Window*()> window)
    : window_(std::move(window)) {}

platform::Size WindowDisplay::DesktopSize() {
    return platform::DesktopSize();
}

platform::Size WindowDisplay::UsableSize() {
    return platform::UsableDesktopSize();
}

bool WindowDisplay::SetMode(int w, int h, int /*bits*/) {
    // Calling an empty std::function throws, so an unset one is treated like a window that does
    // not exist yet.
    platform::Window* window = window_ ? window_() : nullptr;
    const platform::Size desktop = DesktopSize();
    // The desktop size succeeds even without a window, since there is then no full screen to
    // leave; another size without a window fails.
    if (w == desktop.w && h == desktop.h) {
        if (window != nullptr) {
            window->LeaveFullscreen();
        }
        return true;
    }
    return window != nullptr && window->SetFullscreenMode(w, h);
}

bool WindowDisplay::Switched() const {
    platform::Window* window = window_ ? window_() : nullptr;
    return window != nullptr && window->Fullscreen();
}

VirtualDisplay::VirtualDisplay(std::vector<platform::Size> modes, int bits)
    : modes_(std::move(modes)), bits_(bits) {
    // The list must never be empty, because front() is read as the desktop mode here and in the
    // class's other methods.
    if (modes_.empty()) {
        modes_.push_back({1024, 768});
    }
    current_ = modes_.front();
}

bool VirtualDisplay::SetMode(int w, int h, int bits) {
    requests_.push_back(std::to_string(w) + "x" + std::to_string(h) + "x" + std::to_string(bits));
    // Only width and height are matched; the depth goes into the record but cannot make a request
    // fail.
    for (const auto& m : modes_) {
        if (m.w == w && m.h == h) {
            current_ = m;
            return true;
        }
    }
    return false;
}

std::vector<platform::Size> ParseModeList(const std::string& text) {
    std::vector<platform::Size> out;
    for (std::string_view item : platform::SplitCommas(text)) {
        const std::size_t x = item.find('x');
        platform::Size s;
        if (x == std::string::npos) {
            return {};
        }
        auto r1 = std::from_chars(item.data(), item.data() + x, s.w);
        auto r2 = std::from_chars(item.data() + x + 1, item.data() + item.size(), s.h);
        // from_chars stops quietly at the first character it cannot use, so both end pointers are
        // checked: "640x480b" reads 480 but stops before the "b". It also accepts a minus sign,
        // hence the range test.
        if (r1.ec != std::errc() || r1.ptr != item.data() + x || r2.ec != std::errc() ||
            r2.ptr != item.data() + item.size() || s.w <= 0 || s.h <= 0) {
            return {};
        }
        out.push_back(s);
    }
    return out;
}

}  // namespace shell
