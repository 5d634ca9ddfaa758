// SPDX-License-Identifier: GPL-3.0-or-later
// Timers and the event loop on a virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/Timer.h"

using platform::EventLoop;
using platform::Timer;
using platform::VirtualClock;

namespace {

// Drives the event loop and its timers on a virtual clock, so each expected tick can be stated to
// the exact millisecond. The fixture starts the clock at 1000 and hands it to the loop, and most
// handlers append to a shared log or bump a local counter. A test arms its timers, moves time with
// AdvanceBy, WaitMs, Sleep or a run call, then compares what fired and when. Sleep moves the clock
// without running handlers, which is how the tests make a timer late.
struct LoopTest : ::testing::Test {
    VirtualClock clock{1000};
    // Must stay declared after the clock, because members are built in declaration order and the
    // loop is constructed from the clock.
    EventLoop loop{clock};
    std::vector<std::pair<std::string, uint64_t>> log;
    // The time is read when the callback runs, so a late tick is logged at its actual time and not
    // at its due time. The callback keeps its own copy of the name but points back at the fixture.
    std::function<void()> Logger(std::string name) {
        return [this, name] { log.emplace_back(name, clock.NowMs()); };
    }
};

using Log = std::vector<std::pair<std::string, uint64_t>>;

}  // namespace

TEST_F(LoopTest, TimersFireInTimeOrderAtTheirDueTimes) {
    Timer a(loop, 30, Logger("a"), true);
    Timer b(loop, 20, Logger("b"), true);
    Timer c(loop, 50, Logger("c"), true);
    Timer off(loop, 10, Logger("off"));  // never enabled
    // An interval of 0 never fires even though the timer is enabled, so "zero" has no entry in the
    // expected log.
    Timer zero(loop, 0, Logger("zero"), true);
    loop.AdvanceBy(60);
    // Both a and b are due at 1060; a goes first, having been created earlier and also rearmed
    // earlier (at 1030 against 1040).
    const Log expected{{"b", 1020}, {"a", 1030}, {"b", 1040},
                       {"c", 1050}, {"a", 1060}, {"b", 1060}};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(clock.NowMs(), 1060u);
}

TEST_F(LoopTest, LateTimersCatchUpWithOneTick) {
    Timer t(loop, 10, Logger("t"), true);
    loop.Sleep(55);  // processes nothing
    EXPECT_TRUE(log.empty());
    loop.ProcessPending();
    // The due times 1010 to 1050 all passed during the sleep, yet they give a single tick. The
    // next period counts from 1055, hence 1065 below and not 1060.
    EXPECT_EQ(log, (Log{{"t", 1055}}));
    loop.AdvanceBy(10);
    EXPECT_EQ(log.back(), (std::pair<std::string, uint64_t>{"t", 1065}));
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(LoopTest, EnablingAndIntervalChangesRestartThePeriod) {
    Timer t(loop, 10, Logger("t"));
    loop.AdvanceBy(5);
    // The period starts here at 1005, not at construction, so the first tick is due at 1015. A
    // restart by the second enabling at 1012 would push it to 1022.
    t.SetEnabled(true);
    loop.AdvanceBy(7);
    t.SetEnabled(true);  // already enabled: no restart
    loop.AdvanceBy(3);
    EXPECT_EQ(log, (Log{{"t", 1015}}));
    loop.AdvanceBy(4);
    t.SetInterval(20);  // restarts at 1019
    loop.AdvanceBy(20);
    EXPECT_EQ(log, (Log{{"t", 1015}, {"t", 1039}}));
    EXPECT_EQ(t.Interval(), 20u);
}

TEST_F(LoopTest, DisabledOrDestroyedTimersNeverFire) {
    auto doomed = std::make_unique<Timer>(loop, 10, Logger("doomed"), true);
    Timer victim(loop, 10, Logger("victim"), true);
    // Both due at 1010; the killer is due first and disables/destroys them.
    Timer killer(
        loop, 9,
        [&] {
            log.emplace_back("killer", clock.NowMs());
            victim.SetEnabled(false);
            doomed.reset();
            killer.SetEnabled(false);
        },
        true);
    loop.AdvanceBy(100);
    // One entry after 100 ms shows that changes made inside a handler hold for ticks due a
    // millisecond later, and that the killer is not rearmed once its handler has disabled it.
    EXPECT_EQ(log, (Log{{"killer", 1009}}));
    EXPECT_FALSE(victim.Enabled());
}

TEST_F(LoopTest, HandlerMayDestroyItsOwnTimer) {
    std::unique_ptr<Timer> self;
    int ticks = 0;
    self = std::make_unique<Timer>(
        loop, 10,
        [&] {
            ++ticks;
            // Destroys the timer whose handler is still running, so this stays the last statement
            // and nothing captured is used after it.
            self.reset();
        },
        true);
    loop.AdvanceBy(50);
    EXPECT_EQ(ticks, 1);
}

TEST_F(LoopTest, WaitInsideAHandlerRunsOtherTimersButNotItself) {
    int outerCalls = 0, innerTicks = 0, nestedOuter = 0;
    bool inOuter = false;
    Timer other(
        loop, 20,
        [&] {
            ++innerTicks;
            // Adds 1 only when this tick comes while the outer handler is still waiting.
            nestedOuter += inOuter;
        },
        true);
    Timer outer(
        loop, 10,
        [&] {
            ++outerCalls;
            if (outerCalls == 1) {
                inOuter = true;
                loop.WaitMs(100);  // 1010 .. 1110
                inOuter = false;
            }
        },
        true);
    loop.AdvanceBy(10);
    EXPECT_EQ(outerCalls, 1);
    // The nested wait carried the clock past the 1010 that AdvanceBy aimed for, and the clock is
    // not set back.
    EXPECT_EQ(clock.NowMs(), 1110u);
    EXPECT_EQ(innerTicks, 5);  // 1020, 1040, ..., 1100
    EXPECT_EQ(nestedOuter, 5);
    // Goes from 1110 to 1120, where the outer timer is due again; the ticks it missed while
    // waiting are not made up.
    loop.AdvanceBy(10);  // the outer timer resumes 10 ms after its tick ended
    EXPECT_EQ(outerCalls, 2);
}

TEST_F(LoopTest, ADelayedCallRunsOnceAndMayStartTheNextStep) {
    platform::DelayedCall step(loop);
    Timer other(loop, 40, Logger("other"), true);
    step.Start(100, [&] {
        log.emplace_back("first", clock.NowMs());
        // Reuses the object from within its own callback. The new call counts from 1100 and so
        // runs at 1150.
        step.Start(50, Logger("second"));
    });
    EXPECT_TRUE(step.Waiting());
    loop.AdvanceBy(200);
    other.SetEnabled(false);
    EXPECT_FALSE(step.Waiting());
    const Log expected{{"other", 1040},  {"other", 1080}, {"first", 1100}, {"other", 1120},
                       {"second", 1150}, {"other", 1160}, {"other", 1200}};
    EXPECT_EQ(log, expected);

    log.clear();
    step.Start(10, Logger("dropped"));
    step.Start(20, Logger("kept"));  // replaces the waiting call
    loop.AdvanceBy(30);
    step.Start(10, Logger("cancelled"));
    step.Cancel();
    loop.AdvanceBy(30);
    // The clock stood at 1200 when the log was cleared, so the 20 ms call lands on 1220, and
    // neither the replaced nor the cancelled call leaves an entry.
    EXPECT_EQ(log, (Log{{"kept", 1220}}));
}

TEST_F(LoopTest, WaitAndSleepOnTheVirtualClock) {
    Timer t(loop, 10, Logger("t"), true);
    loop.WaitMs(0);
    EXPECT_EQ(clock.NowMs(), 1000u);
    loop.WaitMs(25);
    EXPECT_EQ(log, (Log{{"t", 1010}, {"t", 1020}}));
    EXPECT_EQ(clock.NowMs(), 1025u);
    // The last tick was at 1020, so the next is due at 1030, 5 ms from now. With no enabled timer
    // the answer is -1.
    EXPECT_EQ(loop.MsUntilNextTimer(), 5);
    t.SetEnabled(false);
    EXPECT_EQ(loop.MsUntilNextTimer(), -1);
}

TEST_F(LoopTest, PostedTasksRunOnTheLoop) {
    int ran = 0;
    std::thread worker([&] { loop.Post([&] { ++ran; }); });
    // Once joined, the task is certainly queued, and the plain int is only touched by the thread
    // that processes the loop.
    worker.join();
    EXPECT_EQ(ran, 0);
    loop.ProcessPending();
    EXPECT_EQ(ran, 1);
    loop.ProcessPending();
    EXPECT_EQ(ran, 1);
}

TEST_F(LoopTest, RunJumpsToTimersUntilQuit) {
    int ticks = 0;
    Timer t(
        loop, 1000,
        [&] {
            if (++ticks == 3)
                loop.Quit();
        },
        true);
    loop.Run();
    EXPECT_EQ(ticks, 3);
    // Three periods of 1000 ms from 1000; the clock stops at the tick that asked to quit.
    EXPECT_EQ(clock.NowMs(), 4000u);
    EXPECT_TRUE(loop.QuitRequested());
    loop.ResetQuit();
    bool done = false;
    Timer finish(
        loop, 500, [&] { done = true; }, true);
    loop.RunUntil([&] { return done; });
    EXPECT_TRUE(done);
    EXPECT_EQ(EventLoop::Current(), &loop);
}

TEST_F(LoopTest, AQuietTimerCountsTheTicksARunningOneWouldHaveHad) {
    int fired = 0;
    Timer loud(
        loop, 100, [&] { ++fired; }, true);
    Timer quiet(loop, 100, Logger("quiet"), true);
    // A quiet timer keeps its schedule but counts its ticks instead of calling the handler, so the
    // log stays empty until quietness is switched off.
    quiet.SetQuiet(true);
    EXPECT_EQ(loop.MsUntilNextTimer(), 100);
    loud.SetEnabled(false);
    EXPECT_EQ(loop.MsUntilNextTimer(), -1);  // it wakes nobody
    loud.SetEnabled(true);                   // the two now differ by nothing but quietness
    quiet.SetEnabled(false);
    quiet.SetEnabled(true);
    loop.AdvanceBy(250);
    loop.Sleep(420);  // a late tick comes once, then counts its period anew
    loop.AdvanceBy(30);
    loop.Sleep(300);
    loop.ProcessPending();
    loop.AdvanceBy(175);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(fired, 5);  // at 1100, 1200, 1670, 2000 and 2100
    // Taking the count also resets it, as the second call shows.
    EXPECT_EQ(quiet.TakeQuietTicks(), std::uint64_t(fired));
    EXPECT_EQ(quiet.TakeQuietTicks(), 0u);
    EXPECT_EQ(quiet.DueMs(), loud.DueMs());
    quiet.SetQuiet(false);
    loop.AdvanceBy(100);
    // The tick came at 2200 and the timer is already rearmed for 2300, so the due time less one
    // period gives the logged time.
    EXPECT_EQ(log, (Log{{"quiet", quiet.DueMs() - 100}}));
}

TEST_F(LoopTest, ARateKeepsItsBeatWhereAPeriodIsNoWholeNumberOfMilliseconds) {
    int ticks = 0;
    Timer t(loop, 1, [&] { ++ticks; });
    // 64 ticks a second make a period of 15.625 ms, replacing the interval of 1. Each due time is
    // rounded up from the exact beat (31.25 gives 32, 46.875 gives 47), so the error does not add
    // up; a fixed 16 ms would give only 62 ticks in the first second.
    t.SetRate(64);
    t.SetEnabled(true);
    loop.AdvanceBy(1000);
    EXPECT_EQ(ticks, 64);
    loop.AdvanceBy(500);
    EXPECT_EQ(ticks, 96);
    // The first ticks of a new beat fall 16, 32 and 47 ms after it starts.
    t.SetEnabled(false);
    std::vector<uint64_t> at;
    t.SetHandler([&] { at.push_back(clock.NowMs()); });
    const uint64_t start = clock.NowMs();
    t.SetEnabled(true);
    loop.AdvanceBy(50);
    EXPECT_EQ(at, (std::vector<uint64_t>{start + 16, start + 32, start + 47}));
}

TEST_F(LoopTest, ALateRateTickStartsANewBeatWithoutABurst) {
    std::vector<uint64_t> at;
    Timer t(loop, 1, [&] {
        at.push_back(clock.NowMs());
        if (at.size() == 1)
            clock.Advance(100);  // a slow tick
    });
    t.SetRate(64);
    t.SetEnabled(true);
    // Ends at 1140. After the tick at 1132 the new beat's next one falls at 1116 + 31.25, rounded
    // up to 1148, so just two are seen.
    loop.AdvanceBy(140);
    // 16, then the slow tick ends at 116: the next tick is a period after that, not at once.
    EXPECT_EQ(at, (std::vector<uint64_t>{1016, 1132}));
}
