// SPDX-License-Identifier: GPL-3.0-or-later
// Screen mode: switching the display to 640 x 480 in full screen mode and back, the activation
// watch, and topmost placement.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Timer.h"

#include "shell/DisplayService.h"
#include "world/ProductName.h"

namespace platform {
class EventLoop;
class Window;
}  // namespace platform

namespace shell {

// The message shown when the display cannot be switched.
inline constexpr std::string_view kFullScreenFailure =
    "640x480 screen mode either not supported by your graphics card or windows requires restart "
    "when display mode is changed; hence game cannot continue.";
// The program's title, used for message boxes.
inline constexpr std::string_view kProgramTitle = world::kProductName;

// What the screen-mode code needs to know about the program's windows.
class ScreenHost {
public:
    virtual ~ScreenHost() = default;
    // The main window, or nullptr while it is not loaded.
    virtual platform::Window* MainWindowHandle() = 0;
    // Whether window is one of the game's loaded windows (main window, launcher / About).
    virtual bool IsGameWindow(const platform::Window* window) = 0;
    // Whether the launcher (or the About window) is loaded, and unloading it.
    virtual bool LauncherLoaded() = 0;
    virtual void UnloadLauncher() = 0;
};

// The largest whole-number scale, at least 1, at which a picture of that size fits the area.
int LargestFittingScale(platform::Size picture, platform::Size area);
// The window scale for a setting (0 automatic: the largest that fits; 1..8 that scale, lowered
// to the largest that fits).
int ChooseWindowScale(int setting, platform::Size picture, platform::Size area);

class ScreenMode {
public:
    ScreenMode(ScreenHost& host, DisplayService& display, platform::EventLoop& loop);

    // 0 window mode, 1 full screen mode; set by the launcher's Start button.
    std::int16_t DisplayMode = 0;
    // The desktop resolution, measured once just before the first switch.
    std::int32_t SavedScreenWidth = 0;
    std::int32_t SavedScreenHeight = 0;

    bool SetDisplayMode(int width, int height, int bits);
    // True on success or in window mode; false once the failure message is shown (onMessageClosed
    // runs when the player has closed it). Where the display has no 640 x 480 mode the main
    // window covers the desktop in its own mode instead, the picture scaled by the largest whole
    // number that fits; only when even that fails comes the message.
    bool EnterFullScreen(std::function<void()> onMessageClosed = {});
    // Puts the desktop's own mode back, then runs done. In full screen mode this takes timed
    // steps that the event loop advances: 100 ms, the switch, 2000 ms for the display to settle;
    // in window mode done runs at once. Asked again meanwhile, done runs at the same end.
    void RestoreDisplayMode(std::function<void()> done = {});
    // Whether a restore is under way.
    bool Restoring() const { return restoreStep_.Waiting(); }
    // Run first in every tick of the watch timer: follows the game's activation in full screen
    // mode (in window mode the game is a window like any other and is left alone). While a
    // restore is under way it looks again when that has ended.
    void WatchActivation();
    // Topmost placement of window (nullptr: the main window), shown but not activated. In
    // window mode nothing is made topmost.
    void SetTopmost(bool topmost, platform::Window* window = nullptr);

    // Whether the game is in full screen now (the display switched, or the main window
    // covering the desktop).
    bool Switched() const;
    // Whether the full screen is the desktop-sized scaled window.
    bool ScaledFullScreen() const;
    DisplayService& Display() { return display_; }

private:
    // The switch back to the desktop resolution, without waits.
    void PutDesktopModeBack();
    // Whether one of the game's windows has the focus.
    bool GameActive();

    ScreenHost& host_;
    DisplayService& display_;
    platform::DelayedCall restoreStep_;
    std::vector<std::function<void()>> afterRestore_;
    std::optional<int> displayContext_;  // colour depth read through the held display context
    std::uint32_t lastActive_ = 0;       // window id seen by the previous WatchActivation
};

}  // namespace shell
