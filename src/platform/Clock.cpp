// SPDX-License-Identifier: GPL-3.0-or-later
// The real millisecond clock.
#include "platform/Clock.h"

#include <SDL.h>

namespace platform {

std::uint64_t RealClock::NowMs() const {
    return SDL_GetTicks64();
}

}  // namespace platform
