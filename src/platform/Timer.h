// Interval timers driven by the event loop, in the manner of a UI toolkit's timer control.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/EventLoop.h"

namespace platform {

// Fires onTick every interval while enabled. A late timer fires once and then counts its next
// period from the end of that tick (no burst of catch-up ticks). An interval of 0 never fires.
// A disabled or destroyed timer never fires; the handler may disable or re-enable its own
// timer, and may call WaitMs (other timers then run; this one does not until it returns).
class Timer {
public:
    Timer(EventLoop& loop, std::uint32_t intervalMs, std::function<void()> onTick,
          bool enabled = false);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Changing the interval of an enabled timer restarts its period from now.
    void SetInterval(std::uint32_t ms);
    std::uint32_t Interval() const { return interval_; }
    // Enabling a disabled timer starts its period from now; enabling an enabled one changes
    // nothing.
    void SetEnabled(bool enabled);
    // Enables the timer with its next tick due at dueMs (at the next chance when that has
    // passed); the ticks after it follow every interval as usual.
    void EnableAt(std::uint64_t dueMs);
    bool Enabled() const { return enabled_; }
    void SetHandler(std::function<void()> onTick) { onTick_ = std::move(onTick); }

    // For the event loop.
    std::uint64_t DueMs() const { return due_; }
    bool Running() const { return running_; }
    void Fire();

private:
    EventLoop& loop_;
    std::uint32_t interval_;
    std::function<void()> onTick_;
    bool enabled_ = false;
    bool running_ = false;
    std::uint64_t due_ = 0;
    std::uint64_t order_ = 0;    // tie-break among timers due at the same time
    bool* destroyed_ = nullptr;  // set while Fire runs, so a handler may delete its timer
    friend struct EventLoop::Impl;
    friend class EventLoop;
};

}  // namespace platform
