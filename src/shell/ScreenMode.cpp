// SPDX-License-Identifier: GPL-3.0-or-later
// Display switching and the activation watch.
#include "shell/ScreenMode.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/EventLoop.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

namespace shell {

namespace {

// The pause before switching back, and the time the display is given to settle after it.
constexpr std::uint32_t kBeforeRestoreMs = 100;
constexpr std::uint32_t kSettleMs = 2000;

}  // namespace

int LargestFittingScale(platform::Size picture, platform::Size area) {
    if (picture.w <= 0 || picture.h <= 0) {
        return 1;
    }
    return std::max(1, std::min(area.w / picture.w, area.h / picture.h));
}

int ChooseWindowScale(int setting, platform::Size picture, platform::Size area) {
    const int largest = LargestFittingScale(picture, area);
    return setting >= 1 ? std::min(setting, largest) : largest;
}

ScreenMode::ScreenMode(ScreenHost& host, DisplayService& display, platform::EventLoop& loop)
    : host_(host), display_(display), restoreStep_(loop) {}

bool ScreenMode::SetDisplayMode(int width, int height, int bits) {
    // The display service applies the mode and tells the windows; a mode it cannot set, or one
    // that would need a restart, comes back false.
    return display_.SetMode(width, height, bits);
}

bool ScreenMode::EnterFullScreen(std::function<void()> onMessageClosed) {
    if (DisplayMode == 0) {
        return true;
    }
    if (SavedScreenWidth == 0 && SavedScreenHeight == 0) {
        const platform::Size desktop = display_.DesktopSize();
        SavedScreenWidth = desktop.w;
        SavedScreenHeight = desktop.h;
    }
    displayContext_ = display_.BitsPerPixel();
    platform::Window* main = host_.MainWindowHandle();
    if (main != nullptr && main->FullscreenDesktop()) {
        return true;  // already covering the desktop
    }
    if (SetDisplayMode(640, 480, *displayContext_)) {
        return true;
    }
    // Most displays today offer no 640 x 480 mode: cover the desktop in its own mode.
    if (main != nullptr && main->SetFullscreenDesktop(display_.DesktopSize())) {
        return true;
    }
    platform::ShowMessageBox(std::string(kProgramTitle), std::string(kFullScreenFailure),
                             platform::MessageBoxIcon::Warning, std::move(onMessageClosed));
    // The switch did not happen, so there is no new mode to wait out: back at once.
    PutDesktopModeBack();
    return false;
}

void ScreenMode::RestoreDisplayMode(std::function<void()> done) {
    if (DisplayMode == 0) {
        if (done) {
            done();
        }
        return;
    }
    if (done) {
        afterRestore_.push_back(std::move(done));
    }
    if (Restoring()) {
        return;
    }
    restoreStep_.Start(kBeforeRestoreMs, [this] {
        PutDesktopModeBack();
        restoreStep_.Start(kSettleMs, [this] {
            for (auto& then : std::exchange(afterRestore_, {})) {
                then();
            }
        });
    });
}

void ScreenMode::PutDesktopModeBack() {
    // The scaled full screen is the main window covering the desktop: it gives the desktop back
    // by leaving full screen.
    if (platform::Window* main = host_.MainWindowHandle(); main != nullptr && main->Fullscreen()) {
        main->LeaveFullscreen();
    }
    const int bits = displayContext_.value_or(display_.BitsPerPixel());
    // Without a measured desktop there is nothing to go back to.
    if (SavedScreenWidth != 0 || SavedScreenHeight != 0) {
        SetDisplayMode(SavedScreenWidth, SavedScreenHeight, bits);
    }
    displayContext_.reset();
}

bool ScreenMode::Switched() const {
    return display_.Switched() || ScaledFullScreen();
}

bool ScreenMode::ScaledFullScreen() const {
    platform::Window* main = host_.MainWindowHandle();
    return main != nullptr && main->FullscreenDesktop();
}

void ScreenMode::WatchActivation() {
    if (Restoring()) {
        return;
    }
    platform::Window* active = platform::ActiveWindow();
    const std::uint32_t id = active != nullptr ? active->SdlId() : 0;
    if (id == lastActive_) {
        return;
    }
    lastActive_ = id;
    if (DisplayMode == 0) {
        return;  // a window among the desktop's others: it stays as the player left it
    }
    // Every game window is a top-level window, so it is its own ancestor.
    if (active != nullptr && host_.IsGameWindow(active)) {
        EnterFullScreen();
        SetTopmost(true);
        return;
    }
    if (host_.LauncherLoaded()) {
        host_.UnloadLauncher();
    }
    RestoreDisplayMode([this] {
        // The focus may have come back while the display was restored (a moment's loss, as a
        // window manager may cause while the game's windows change): the game then stays, and
        // the next watch covers the desktop again. Minimised now, it would stay minimised
        // while having the focus, and nothing would bring it back.
        if (GameActive()) {
            return;
        }
        SetTopmost(false);
        if (platform::Window* main = host_.MainWindowHandle()) {
            main->Minimize();
        }
    });
}

bool ScreenMode::GameActive() {
    platform::Window* active = platform::ActiveWindow();
    return active != nullptr && host_.IsGameWindow(active);
}

void ScreenMode::SetTopmost(bool topmost, platform::Window* window) {
    platform::Window* target = window != nullptr ? window : host_.MainWindowHandle();
    if (target == nullptr) {
        return;
    }
    // Only a full screen stays above other programs; a window is stacked like any other.
    target->SetTopmost(topmost && DisplayMode != 0);
    if (!target->Visible()) {
        target->Show();
    }
}

}  // namespace shell
