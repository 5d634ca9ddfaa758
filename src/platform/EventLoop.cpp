// SPDX-License-Identifier: GPL-3.0-or-later
// The event loop: SDL event translation, posted tasks, timers and window presentation.
#include "platform/EventLoop.h"

#include <algorithm>
#include <chrono>

#include "platform/DisplayWait.h"
#include "platform/EventLoopImpl.h"
#include "platform/Platform.h"
#include "platform/TextInput.h"
#include "platform/Timer.h"
#include "platform/Window.h"

namespace platform {

namespace {
EventLoop* gCurrent = nullptr;

bool EventsReady() {
    return SDL_WasInit(SDL_INIT_EVENTS) != 0;
}

// The longest the loop sleeps without looking at the tasks posted from other threads.
constexpr std::int64_t kLongestWaitMs = 100;

// Sleeps up to ms, or until input arrives or a task is posted. On a real display the sleep
// waits for input on the display's connection; tasks posted from other threads do not
// interrupt it and run when it ends, at most the loop's longest wait later. Without a display
// (or before SDL is started) no input can arrive, and a posted task ends the sleep at once.
void SleepUntilEvent(EventLoop::Impl& impl, std::int64_t ms) {
    if (ms <= 0)
        return;
    std::unique_lock lock(impl.postedMutex);
    if (!impl.posted.empty())
        return;
    if (EventsReady() && !IsHeadless()) {
        lock.unlock();
        SDL_Window* window =
            impl.windows.empty() ? nullptr : SDL_GetWindowFromID(impl.windows.front()->SdlId());
        WaitForDisplayInput(window, int(std::min(ms, kLongestWaitMs)));
        return;
    }
    impl.postedReady.wait_for(lock, std::chrono::milliseconds(ms),
                              [&impl] { return !impl.posted.empty(); });
}

}  // namespace

void TranslateSdlEvent(EventLoop& loop, const SDL_Event& e);  // WindowEvents.cpp

Timer* EventLoop::Impl::NextDue(std::uint64_t limit, bool withQuiet) const {
    Timer* best = nullptr;
    for (Timer* t : timers) {
        if (!t->enabled_ || t->running_ || t->interval_ == 0 || t->due_ > limit ||
            (t->quiet_ && !withQuiet))
            continue;
        if (!best || t->due_ < best->due_ || (t->due_ == best->due_ && t->order_ < best->order_))
            best = t;
    }
    return best;
}

EventLoop::EventLoop(Clock& clock) : clock_(clock), impl_(std::make_unique<Impl>()) {
    gCurrent = this;
}

EventLoop::~EventLoop() {
    // Kept windows go first: a window unregisters itself from the loop.
    impl_->kept.clear();
    for (Window* w : impl_->windows)
        (void)w;  // windows must not outlive the loop; nothing to release here
    if (gCurrent == this)
        gCurrent = nullptr;
}

EventLoop* EventLoop::Current() {
    return gCurrent;
}

// The loop looks at the posted tasks before every wait; a wait on a real display ends at the
// latest after the loop's longest wait.
void EventLoop::Post(std::function<void()> task) {
    {
        std::lock_guard lock(impl_->postedMutex);
        impl_->posted.push_back(std::move(task));
    }
    impl_->postedReady.notify_all();
}

void EventLoop::Keep(std::shared_ptr<void> object) {
    impl_->kept.push_back(std::move(object));
}

void EventLoop::Release(const void* object) {
    auto& kept = impl_->kept;
    const auto it = std::find_if(kept.begin(), kept.end(),
                                 [object](const auto& held) { return held.get() == object; });
    if (it == kept.end())
        return;
    // Destroyed outside the list, so that a destructor may keep or release others.
    std::shared_ptr<void> released = std::move(*it);
    kept.erase(it);
}

std::int64_t EventLoop::MsUntilNextTimer() const {
    Timer* t = impl_->NextDue(UINT64_MAX, false);
    if (!t)
        return -1;
    const std::uint64_t now = clock_.NowMs();
    return t->due_ <= now ? 0 : std::int64_t(t->due_ - now);
}

void EventLoop::ProcessPending() {
    if (EventsReady()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            TranslateSdlEvent(*this, e);
            // The next key may be meant for a text box that this one gave the focus.
            UpdateTextInput(*this);
        }
    }
    // Posted tasks (may post more; those wait for the next round).
    std::deque<std::function<void()>> tasks;
    {
        std::lock_guard lock(impl_->postedMutex);
        tasks.swap(impl_->posted);
    }
    for (auto& task : tasks)
        task();
    // Every timer that is due now fires once, in due order.
    const std::uint64_t now = clock_.NowMs();
    std::vector<Timer*> due;
    for (Timer* t : impl_->timers)
        if (t->enabled_ && !t->running_ && t->interval_ != 0 && t->due_ <= now)
            due.push_back(t);
    std::sort(due.begin(), due.end(), [](Timer* a, Timer* b) {
        return a->due_ != b->due_ ? a->due_ < b->due_ : a->order_ < b->order_;
    });
    for (Timer* t : due) {
        // A handler may have disabled, restarted or destroyed a later timer.
        if (std::find(impl_->timers.begin(), impl_->timers.end(), t) == impl_->timers.end())
            continue;
        if (t->enabled_ && !t->running_ && t->due_ <= now) {
            if (t->quiet_)
                t->TickQuietly(!clock_.IsVirtual());  // nobody woke for it on the real clock
            else
                t->Fire();
        }
    }
    UpdateTextInput(*this);
    for (Window* w : std::vector<Window*>(impl_->windows))
        if (std::find(impl_->windows.begin(), impl_->windows.end(), w) != impl_->windows.end())
            w->Present();
}

void EventLoop::AdvanceBy(std::uint64_t ms) {
    if (!clock_.IsVirtual()) {
        WaitMs(std::uint32_t(std::min<std::uint64_t>(ms, UINT32_MAX)));
        return;
    }
    auto& vclock = static_cast<VirtualClock&>(clock_);
    const std::uint64_t target = vclock.NowMs() + ms;
    while (true) {
        Timer* t = impl_->NextDue(target, true);
        if (!t)
            break;
        vclock.Set(std::max(vclock.NowMs(), t->due_));
        if (t->quiet_)
            t->TickQuietly(false);
        else
            t->Fire();
    }
    vclock.Set(std::max(vclock.NowMs(), target));
    ProcessPending();
}

void EventLoop::WaitMs(std::uint32_t ms) {
    if (ms == 0)
        return;
    if (clock_.IsVirtual()) {
        ProcessPending();
        AdvanceBy(ms);
        return;
    }
    const std::uint64_t end = clock_.NowMs() + ms;
    while (true) {
        ProcessPending();
        const std::uint64_t now = clock_.NowMs();
        if (now >= end || quit_)
            break;
        std::int64_t wait = std::int64_t(end - now);
        const std::int64_t next = MsUntilNextTimer();
        if (next >= 0)
            wait = std::min(wait, next);
        if (wait <= 0)
            continue;
        SleepUntilEvent(*impl_, wait);
    }
}

void EventLoop::Sleep(std::uint32_t ms) {
    if (clock_.IsVirtual())
        static_cast<VirtualClock&>(clock_).Advance(ms);
    else if (ms > 0)
        SDL_Delay(ms);
}

void EventLoop::RunUntil(const std::function<bool()>& done) {
    while (!quit_ && !(done && done())) {
        ProcessPending();
        if (quit_ || (done && done()))
            break;
        const std::int64_t next = MsUntilNextTimer();
        if (clock_.IsVirtual()) {
            if (next < 0)
                break;  // nothing can ever happen again
            AdvanceBy(std::uint64_t(next));
        } else {
            SleepUntilEvent(*impl_, next < 0 ? kLongestWaitMs : std::min(next, kLongestWaitMs));
        }
    }
}

void EventLoop::Run() {
    RunUntil(nullptr);
}

void EventLoop::Quit() {
    quit_ = true;  // the loop looks at it before every wait
}

}  // namespace platform
