// SPDX-License-Identifier: GPL-3.0-or-later
// Interval timers registered with the event loop.
#include "platform/Timer.h"

#include <algorithm>
#include <utility>

#include "platform/EventLoopImpl.h"

namespace platform {

Timer::Timer(EventLoop& loop, std::uint32_t intervalMs, std::function<void()> onTick, bool enabled)
    : loop_(loop), interval_(intervalMs), onTick_(std::move(onTick)) {
    loop_.GetImpl().timers.push_back(this);
    SetEnabled(enabled);
}

Timer::~Timer() {
    auto& timers = loop_.GetImpl().timers;
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
    if (destroyed_)
        *destroyed_ = true;
}

void Timer::SetInterval(std::uint32_t ms) {
    interval_ = ms;
    if (enabled_) {
        due_ = loop_.NowMs() + interval_;
        order_ = ++loop_.GetImpl().timerOrder;
    }
}

void Timer::SetRate(std::uint32_t ticksPerSecond) {
    rate_ = ticksPerSecond;
    if (rate_ != 0) {
        // The loop tells a stopped timer by its interval; keep one that is about a period.
        interval_ = std::max<std::uint32_t>(1, 1000 / rate_);
    }
    if (enabled_)
        StartPeriod();
}

void Timer::StartPeriod() {
    if (rate_ != 0)
        StartBeat(loop_.NowMs());
    else
        due_ = loop_.NowMs() + interval_;
    order_ = ++loop_.GetImpl().timerOrder;
}

void Timer::Restart() {
    StartPeriod();
    enabled_ = true;
}

std::uint64_t Timer::BeatDue(std::uint64_t tick) const {
    return beatStart_ + (tick * 1000 + rate_ - 1) / rate_;
}

void Timer::StartBeat(std::uint64_t now) {
    beatStart_ = now;
    beatTicks_ = 0;
    due_ = BeatDue(1);
}

void Timer::SetEnabled(bool enabled) {
    if (enabled && !enabled_)
        StartPeriod();
    enabled_ = enabled;
}

std::uint64_t Timer::TakeQuietTicks() {
    return std::exchange(quietTicks_, 0);
}

void Timer::TickQuietly(bool catchUp) {
    const std::uint64_t now = loop_.NowMs();
    std::uint64_t ticks = 1;
    if (catchUp && now > due_)
        ticks += (now - due_) / interval_;
    quietTicks_ += ticks;
    due_ = catchUp ? due_ + ticks * interval_ : now + interval_;  // as Fire counts the next period
    order_ = ++loop_.GetImpl().timerOrder;
}

void Timer::Fire() {
    running_ = true;
    bool destroyed = false;
    bool* outer = destroyed_;
    destroyed_ = &destroyed;
    // The next period counts from the end of this tick, unless the handler restarted it.
    const std::uint64_t orderBefore = order_;
    if (onTick_) {
        auto handler = onTick_;  // the handler may replace itself
        handler();
    }
    if (destroyed) {
        if (outer)
            *outer = true;
        return;
    }
    destroyed_ = outer;
    running_ = false;
    if (order_ == orderBefore) {
        const std::uint64_t now = loop_.NowMs();
        if (rate_ != 0) {
            ++beatTicks_;
            due_ = BeatDue(beatTicks_ + 1);
            if (due_ <= now)
                StartBeat(now);  // fell behind by a whole period: a new beat, no catch-up
        } else {
            due_ = now + interval_;
        }
        order_ = ++loop_.GetImpl().timerOrder;
    }
}

DelayedCall::DelayedCall(EventLoop& loop)
    : timer_(loop, 1, [this] {
          timer_.SetEnabled(false);
          // The call may start the next step, which replaces call_.
          std::function<void()> call = std::move(call_);
          call_ = nullptr;
          if (call)
              call();
      }) {}

void DelayedCall::Start(std::uint32_t ms, std::function<void()> call) {
    call_ = std::move(call);
    timer_.SetEnabled(false);
    timer_.SetInterval(ms > 0 ? ms : 1);  // a timer of 0 ms never fires
    timer_.SetEnabled(true);
}

void DelayedCall::Cancel() {
    timer_.SetEnabled(false);
    call_ = nullptr;
}

}  // namespace platform
