// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one event loop: input events, timers, posted tasks and window presentation.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Clock.h"
#include "platform/Types.h"

namespace platform {

class Timer;
class Window;

// Where the game's own dialog windows open: at the whole-number scale (lowered until the
// dialog fits area, when area is not empty), centred on over (the main window) wherever the
// player has moved it, or without it in the middle of the first display.
struct DialogPlace {
    int scale = 1;
    const Window* over = nullptr;
    Size area;
};

// All game code runs on the thread that owns the loop. Game code does not run the loop from
// inside a handler: an action that has to wait goes on in timed steps (Timer, DelayedCall).
// ProcessPending, WaitMs, AdvanceBy and RunUntil are for whoever owns the loop: the program's
// run, the scenario runner and tests. A timer whose handler is running is not fired again until
// it returns.
class EventLoop {
public:
    explicit EventLoop(Clock& clock);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    // The loop constructed last and not yet destroyed, or nullptr.
    static EventLoop* Current();

    Clock& GetClock() const { return clock_; }
    std::uint64_t NowMs() const { return clock_.NowMs(); }

    // Handles queued input events, posted tasks and due timers, presents invalidated windows,
    // and returns without waiting.
    void ProcessPending();
    // Keeps processing for ms milliseconds, sleeping until the next event or due timer.
    // With a virtual clock it advances the clock instead (as AdvanceBy).
    void WaitMs(std::uint32_t ms);
    // Plain sleep that processes nothing; a virtual clock just moves on (overdue timers fire
    // at the next processing, once each).
    void Sleep(std::uint32_t ms);
    // With a virtual clock: moves time forward by ms, firing every timer that falls due, in
    // time order, each with the clock set to its due time; then processes pending events.
    // With the real clock: the same as WaitMs.
    void AdvanceBy(std::uint64_t ms);

    // Processes until Quit (with a virtual clock, time jumps to the next due timer).
    void Run();
    // Processes until done() returns true or Quit is called (the program's run, tests).
    void RunUntil(const std::function<bool()>& done);
    void Quit();
    bool QuitRequested() const { return quit_; }
    void ResetQuit() { quit_ = false; }

    // The system asks the program to end (SIGTERM, SIGINT, the session ending). Unset, the
    // first window is asked to close.
    std::function<void()> onQuitRequest;
    // Asked where a dialog window opens (Window::PlaceAsDialog); unset: 1 x on the display.
    std::function<DialogPlace()> onPlaceDialog;

    // Runs task on the loop thread at the next processing. Safe to call from any thread; a
    // loop waiting for input on a real display gets to it within 100 ms.
    void Post(std::function<void()> task);

    // Keeps object alive until Release(object) or the loop's end, whichever comes first: for a
    // window nobody else owns, which closes itself from its own handler. Release it from a
    // posted task, never from the object's own handler.
    void Keep(std::shared_ptr<void> object);
    void Release(const void* object);

    // Milliseconds until the next enabled timer is due (0 if overdue), or -1 if none; quiet
    // timers do not count.
    std::int64_t MsUntilNextTimer() const;

    struct Impl;
    Impl& GetImpl() const { return *impl_; }

private:
    Clock& clock_;
    bool quit_ = false;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
