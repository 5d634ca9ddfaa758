// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting for input from the X server without SDL's event wait.
//
// SDL's wait wakes itself when an event is queued during it by sending an X event, over a
// second connection, to the newest window; the window events it queues for input arriving
// during the wait do that too. When that window (the About window) is destroyed before the
// server gets to the event, the server's BadWindow error ends the program through Xlib's
// default error handler. Here the loop waits on the connection itself, and nothing is sent.
#include "platform/DisplayWait.h"

#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>

namespace platform {

namespace {

// The longest sleep between two looks at the event queue where the connection cannot be
// waited on (another video driver): short enough that input waits no longer than a frame.
constexpr int kInputSliceMs = 4;

// The X server connection behind window, or -1 for another video driver.
int XConnection(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        return ConnectionNumber(info.info.x11.display);
#else
    (void)window;
#endif
    return -1;
}

}  // namespace

void WaitForDisplayInput(SDL_Window* anyWindow, int ms) {
    if (ms <= 0)
        return;
    // Whatever Xlib has read already (presenting reads the server's replies, and events with
    // them) would not make the connection readable again: take it into the queue first.
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
        return;
    const int fd = XConnection(anyWindow);
    if (fd < 0) {
        SDL_Delay(Uint32(std::min(ms, kInputSliceMs)));
        return;
    }
    pollfd connection{fd, POLLIN, 0};
    ::poll(&connection, 1, ms);  // an interruption (a signal) just ends the wait early
}

}  // namespace platform
