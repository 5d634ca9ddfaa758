// Display switching and the activation watch.
#include "shell/ScreenMode.h"

#include <string>

#include "platform/EventLoop.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

namespace shell {

void WaitMs(std::uint32_t ms) {
    if (ms == 0) {
        return;
    }
    if (auto* loop = platform::EventLoop::Current()) {
        loop->WaitMs(ms);
    }
}

void ProcessPendingEvents() {
    if (auto* loop = platform::EventLoop::Current()) {
        loop->ProcessPending();
    }
}

ScreenMode::ScreenMode(ScreenHost& host, DisplayService& display)
    : host_(host), display_(display) {}

bool ScreenMode::SetDisplayMode(int width, int height, int bits) {
    // The display service applies the mode and tells the windows; a mode it cannot set, or one
    // that would need a restart, comes back false.
    return display_.SetMode(width, height, bits);
}

bool ScreenMode::EnterFullScreen() {
    if (DisplayMode == 0) {
        return true;
    }
    if (SavedScreenWidth == 0 && SavedScreenHeight == 0) {
        const platform::Size desktop = display_.DesktopSize();
        SavedScreenWidth = desktop.w;
        SavedScreenHeight = desktop.h;
    }
    displayContext_ = display_.BitsPerPixel();
    if (SetDisplayMode(640, 480, *displayContext_)) {
        return true;
    }
    platform::ShowMessageBox(std::string(kProgramTitle), std::string(kFullScreenFailure),
                             platform::MessageBoxIcon::Warning);
    RestoreDisplayMode();
    return false;
}

bool ScreenMode::RestoreDisplayMode() {
    if (DisplayMode == 0) {
        return true;
    }
    WaitMs(100);
    const int bits = displayContext_.value_or(display_.BitsPerPixel());
    // Without a measured desktop there is nothing to go back to.
    if (SavedScreenWidth != 0 || SavedScreenHeight != 0) {
        SetDisplayMode(SavedScreenWidth, SavedScreenHeight, bits);
    }
    displayContext_.reset();
    ProcessPendingEvents();
    WaitMs(2000);
    ProcessPendingEvents();
    return true;
}

void ScreenMode::WatchActivation() {
    platform::Window* active = platform::ActiveWindow();
    const std::uint32_t id = active != nullptr ? active->SdlId() : 0;
    if (id == lastActive_) {
        return;
    }
    lastActive_ = id;
    // Every game window is a top-level window, so it is its own ancestor.
    if (active != nullptr && host_.IsGameWindow(active)) {
        EnterFullScreen();
        ProcessPendingEvents();
        SetTopmost(true);
        return;
    }
    if (host_.IsFormLoaded("frmSplash")) {
        host_.UnloadForm("frmSplash");
    }
    RestoreDisplayMode();
    SetTopmost(false);
    if (platform::Window* main = host_.MainWindowHandle()) {
        main->Minimize();
    }
}

void ScreenMode::SetTopmost(bool topmost, platform::Window* window) {
    platform::Window* target = window != nullptr ? window : host_.MainWindowHandle();
    if (target == nullptr) {
        return;
    }
    target->SetTopmost(topmost);
    if (!target->Visible()) {
        target->Show();
    }
}

}  // namespace shell
