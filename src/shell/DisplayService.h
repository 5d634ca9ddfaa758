// SPDX-License-Identifier: GPL-3.0-or-later
// The display's modes as the screen-mode code sees them: the desktop size, the colour depth and
// switching to a mode. The game uses the SDL display through its main window; the scenario
// runner and the tests use a simulated display whose modes they choose.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace platform {
class Window;
}

namespace shell {

class DisplayService {
public:
    virtual ~DisplayService() = default;
    // The desktop's own resolution.
    virtual platform::Size DesktopSize() = 0;
    // The part of the desktop a window may cover (without panels and docks).
    virtual platform::Size UsableSize() = 0;
    // The colour depth the display runs at.
    virtual int BitsPerPixel() = 0;
    // Switches the display to w x h at that depth; true when it now runs in that mode. Asking
    // for the desktop size puts the desktop mode back.
    virtual bool SetMode(int w, int h, int bits) = 0;
    // Whether the display runs in a mode other than the desktop's now.
    virtual bool Switched() const = 0;
};

// The real display: full screen on the given window (the main window) with an exact display
// mode, and back to the desktop by leaving full screen.
class WindowDisplay final : public DisplayService {
public:
    // window() gives the window to make full screen; it may return nullptr before it exists.
    explicit WindowDisplay(std::function<platform::Window*()> window);
    platform::Size DesktopSize() override;
    platform::Size UsableSize() override;
    int BitsPerPixel() override { return 32; }
    bool SetMode(int w, int h, int bits) override;
    bool Switched() const override;

private:
    std::function<platform::Window*()> window_;
};

// A display that exists only in memory: a list of offered modes, the first being the
// desktop's (and the usable area, as on a desktop without panels), and a record of every switch
// asked for.
class VirtualDisplay final : public DisplayService {
public:
    explicit VirtualDisplay(std::vector<platform::Size> modes = {{1024, 768}, {640, 480}},
                            int bits = 32);
    platform::Size DesktopSize() override { return modes_.front(); }
    platform::Size UsableSize() override { return modes_.front(); }
    int BitsPerPixel() override { return bits_; }
    bool SetMode(int w, int h, int bits) override;
    bool Switched() const override { return !(current_ == modes_.front()); }

    platform::Size Current() const { return current_; }
    // Every SetMode request as "WxHxBITS", successful or not, in order.
    const std::vector<std::string>& Requests() const { return requests_; }
    // From now on the desktop measures as this size (the offered modes stay).
    void SetDesktopSize(platform::Size s) { modes_.front() = s; }

private:
    std::vector<platform::Size> modes_;
    int bits_;
    platform::Size current_;
    std::vector<std::string> requests_;
};

// Parses "1024x768,640x480" into sizes; empty when any entry is malformed.
std::vector<platform::Size> ParseModeList(const std::string& text);

}  // namespace shell
