// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting for input on a real display (platform-internal).
#pragma once

#include <SDL.h>

namespace platform {

// Sleeps up to ms or until input for the program's windows arrives. anyWindow is any of the
// program's windows (they share one display connection), or nullptr.
void WaitForDisplayInput(SDL_Window* anyWindow, int ms);

}  // namespace platform
