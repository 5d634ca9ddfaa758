// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of SDL's video and event subsystems, and the headless check.
#include "platform/Platform.h"

#include <signal.h>

#include <SDL.h>

#include "platform/GoneWindowErrors.h"

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// SDL turns SIGTERM and SIGINT into a quit request; SIGHUP, which a session that logs out
// sends, ends the process unless it is handled. It is passed on as SIGTERM, so the game ends as
// it does for the others (the town autosaved first). A SIGHUP the caller ignores (nohup) stays
// ignored. raise() may be called from a signal handler.
void HangUpToTerminate(int) {
    raise(SIGTERM);
}

void ForwardHangUpAsQuit() {
    struct sigaction current {};
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) {
        return;
    }
    struct sigaction forward {};
    forward.sa_handler = HangUpToTerminate;
    sigemptyset(&forward.sa_mask);
    sigaction(SIGHUP, &forward, nullptr);
}

}  // namespace

bool InitVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The windows are plain pixel surfaces: keeping SDL from putting them on OpenGL keeps an
    // idle game cheap on displays without a graphics driver, and the GL driver's allocations
    // away (without a display it would load a software GL stack for nothing).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The close box is a close request the game may answer with a question; only a request
    // from the session (SIGTERM) comes as SDL_QUIT.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The windows' class (X11's WM_CLASS, Wayland's app id) is the desktop entry's
    // StartupWMClass whatever the executable is called, so that docks show the game's icon. SDL
    // reads it from the environment only; a class the player set stays.
    setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        return false;
    ForwardHangUpAsQuit();
    IgnoreErrorsForGoneWindows();
    return true;
}

void ShutDownVideo() {
    SDL_Quit();
}

bool IsHeadless() {
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    if (!driver)
        driver = std::getenv("SDL_VIDEODRIVER");
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace platform
