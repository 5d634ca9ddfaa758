// SPDX-License-Identifier: GPL-3.0-or-later
// An Xlib error handler that lets requests about destroyed windows fail quietly.
//
// X requests run asynchronously: SDL may ask about a window (XTranslateCoordinates for a
// pending ConfigureNotify, focus and property requests) whose destruction the server sees
// first, as when full screen is left at the end of the game or a window goes while its events
// are still queued. The server then answers BadWindow, and Xlib's default handler, which SDL's
// own hands the error to, prints it and ends the program with status 1 before the settings are
// written. Such a request has nothing left to act on, so passing over its error loses nothing.
#include "platform/GoneWindowErrors.h"

#include <SDL.h>
#include <dlfcn.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

#include <cstring>

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

ErrorHandler gNextHandler = nullptr;

int PassOverGoneWindows(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable)
        return 0;
    return gNextHandler ? gNextHandler(display, error) : 0;
}

}  // namespace

void IgnoreErrorsForGoneWindows() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0)
        return;
    // SDL loads Xlib itself at run time; the game does not link it. RTLD_NOLOAD finds the copy
    // SDL loaded and loads nothing new.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib)
        return;
    auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
    if (set) {
        ErrorHandler previous = set(PassOverGoneWindows);
        if (previous != PassOverGoneWindows)
            gNextHandler = previous;
    }
    // Xlib stays loaded for as long as SDL uses it; this handle only counts one reference more.
    dlclose(xlib);
}

#else

void IgnoreErrorsForGoneWindows() {}

#endif

}  // namespace platform
