// SPDX-License-Identifier: GPL-3.0-or-later
// Interval timers driven by the event loop, in the manner of a UI toolkit's timer control.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/EventLoop.h"

namespace platform {

// Fires onTick every interval while enabled. A late timer fires once and then counts its next
// period from the end of that tick (no burst of catch-up ticks). An interval of 0 never fires.
// A disabled or destroyed timer never fires; the handler may disable or re-enable its own
// timer, or destroy it.
class Timer {
public:
    Timer(EventLoop& loop, std::uint32_t intervalMs, std::function<void()> onTick,
          bool enabled = false);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Changing the interval of an enabled timer restarts its period from now.
    void SetInterval(std::uint32_t ms);
    // Fires ticksPerSecond times a second on a steady beat instead of every interval: the n-th
    // tick is due n * 1000 / ticksPerSecond ms (rounded up) after the timer was enabled, so a
    // rate that is no whole number of milliseconds (64 a second) keeps it on any clock. A tick
    // that comes later than the next one's due time starts a new beat from its end (no burst).
    // 0 goes back to the plain interval.
    void SetRate(std::uint32_t ticksPerSecond);
    std::uint32_t Rate() const { return rate_; }
    std::uint32_t Interval() const { return interval_; }
    // Enabling a disabled timer starts its period from now; enabling an enabled one changes
    // nothing.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    // Enables the timer and starts its period (or beat) again from now.
    void Restart();
    // A quiet timer keeps its beat but neither runs its handler nor wakes the loop: its ticks,
    // late or lost just as a running timer's would be, are only counted. On the real clock the
    // loop counts, when it next looks, the ticks it did not wake for.
    void SetQuiet(bool quiet) { quiet_ = quiet; }
    bool Quiet() const { return quiet_; }
    // The ticks counted while quiet, since the last call.
    std::uint64_t TakeQuietTicks();
    void SetHandler(std::function<void()> onTick) { onTick_ = std::move(onTick); }

    // For the event loop.
    std::uint64_t DueMs() const { return due_; }
    bool Running() const { return running_; }
    void Fire();
    // A quiet timer's tick; catchUp counts every period since it was due and keeps the beat.
    void TickQuietly(bool catchUp);

private:
    EventLoop& loop_;
    std::uint32_t interval_;
    std::function<void()> onTick_;
    bool enabled_ = false;
    bool running_ = false;
    bool quiet_ = false;
    std::uint64_t quietTicks_ = 0;
    std::uint64_t due_ = 0;
    std::uint64_t order_ = 0;  // tie-break among timers due at the same time
    std::uint32_t rate_ = 0;   // ticks a second on a beat, 0 for the plain interval
    std::uint64_t beatStart_ = 0;
    std::uint64_t beatTicks_ = 0;  // ticks of the current beat so far
    void StartPeriod();            // the next tick a period (or a beat's first tick) from now
    void StartBeat(std::uint64_t now);
    std::uint64_t BeatDue(std::uint64_t tick) const;
    bool* destroyed_ = nullptr;  // set while Fire runs, so a handler may delete its timer
    friend struct EventLoop::Impl;
    friend class EventLoop;
};

// Runs a function once, a set time from now: one timed step of a longer action, so that the
// action waits without running the event loop inside itself.
class DelayedCall {
public:
    explicit DelayedCall(EventLoop& loop);
    // Runs call ms milliseconds from now; a call still waiting is dropped.
    void Start(std::uint32_t ms, std::function<void()> call);
    void Cancel();
    bool Waiting() const { return timer_.Enabled(); }

private:
    Timer timer_;
    std::function<void()> call_;
};

}  // namespace platform
