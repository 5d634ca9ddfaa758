// Screen mode: switching the display to 640 x 480 in full screen mode and back, the activation
// watch, and the two window-system helpers WaitMs and SetTopmost.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "shell/DisplayService.h"

namespace platform {
class Window;
}

namespace shell {

// The message shown when the display cannot be switched.
inline constexpr std::string_view kFullScreenFailure =
    "640x480 screen mode either not supported by your graphics card or windows requires restart "
    "when display mode is changed; hence game cannot continue.";
// The program's title, used for message boxes.
inline constexpr std::string_view kProgramTitle = "Quenmar Tolvane";

// What the screen-mode code needs to know about the program's windows.
class ScreenHost {
public:
    virtual ~ScreenHost() = default;
    // The main window, or nullptr while it is not loaded.
    virtual platform::Window* MainWindowHandle() = 0;
    // Whether window is one of the game's loaded windows (main window, launcher / About).
    virtual bool IsGameWindow(const platform::Window* window) = 0;
    virtual bool IsFormLoaded(std::string_view name) = 0;
    virtual void UnloadForm(std::string_view name) = 0;
};

// Returns after at least ms milliseconds, processing pending events (timer ticks and input
// included) all the while. WaitMs(0) returns at once.
void WaitMs(std::uint32_t ms);
// Handles the events that are pending now, without waiting.
void ProcessPendingEvents();

class ScreenMode {
public:
    ScreenMode(ScreenHost& host, DisplayService& display);

    // 0 window mode, 1 full screen mode; set by the launcher's Start button.
    std::int16_t DisplayMode = 0;
    // The desktop resolution, measured once just before the first switch.
    std::int32_t SavedScreenWidth = 0;
    std::int32_t SavedScreenHeight = 0;

    bool SetDisplayMode(int width, int height, int bits);
    // True on success or in window mode; false after the failure message.
    bool EnterFullScreen();
    // Always true.
    bool RestoreDisplayMode();
    // Run first in every the watch timer tick: follows the game's activation.
    void WatchActivation();
    // Topmost placement of window (nullptr: the main window), shown but not activated.
    void SetTopmost(bool topmost, platform::Window* window = nullptr);

    // Whether the display is switched away from the desktop mode now.
    bool Switched() const { return display_.Switched(); }
    DisplayService& Display() { return display_; }

private:
    ScreenHost& host_;
    DisplayService& display_;
    std::optional<int> displayContext_;  // colour depth read through the held display context
    std::uint32_t lastActive_ = 0;       // window id seen by the previous WatchActivation
};

}  // namespace shell
