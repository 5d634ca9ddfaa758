// SPDX-License-Identifier: GPL-3.0-or-later
// The display mode's refresh rate, asked of SDL.
#include "platform/DisplayRefresh.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Platform.h"
#include "platform/Window.h"

namespace platform {

int DisplayRefreshRate(const Window& window) {
    if (!InitVideo())
        return 0;
    SDL_Window* shown = SDL_GetWindowFromID(window.SdlId());
    const int display = shown ? std::max(SDL_GetWindowDisplayIndex(shown), 0) : 0;
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(display, &mode) != 0)
        return 0;
    return mode.refresh_rate;
}

}  // namespace platform
