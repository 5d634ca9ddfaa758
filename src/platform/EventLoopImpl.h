// SPDX-License-Identifier: GPL-3.0-or-later
// Internal state of the event loop, shared with timers and windows (platform-internal).
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/EventLoop.h"

namespace platform {

class Timer;
class Window;

struct EventLoop::Impl {
    std::vector<Timer*> timers;
    std::vector<Window*> windows;
    std::uint64_t timerOrder = 0;
    std::mutex postedMutex;
    std::deque<std::function<void()>> posted;
    std::condition_variable postedReady;  // wakes a loop that waits without a display
    std::vector<std::shared_ptr<void>> kept;

    // The enabled timer due first, no later than limit; quiet ones only when withQuiet.
    Timer* NextDue(std::uint64_t limit, bool withQuiet) const;
    void HandleSdlEvent(const SDL_Event& e);
};

}  // namespace platform
