// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time: from the launcher shown to the main window shown, on a virtual clock so that
// the start-up's deliberate pauses (100 and 3 x 500 ms) cost no real time; what is measured is
// the real time of the work itself: toolbar, sounds, sprites, catalogues, terrain, first frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/Clock.h"
#include "platform/Window.h"
#include "scenario/ScenarioFiles.h"
#include "shell/DisplayService.h"
#include "shell/Launcher.h"
#include "shell/MainWindow.h"
#include "shell/Program.h"

namespace {

// A copy of the built game folder and an empty settings folder, shared by the iterations.
struct Folders {
    Folders()
        : game(*shell::TempFolder::Create("tolvane-bench-startup-")),
          config(*shell::TempFolder::Create("tolvane-bench-startup-config-")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        copied = shell::CopyGameFolder(TOLVANE_GAME_DIR, game.Path());
    }
    shell::TempFolder game, config;
    bool copied = false;
};

// One program with its launcher shown and a display mode chosen.
struct LauncherShown {
    LauncherShown(const Folders& folders, int mode) {
        shell::ProgramOptions options;
        options.gameDir = folders.game.Path();
        options.configHome = folders.config.Path();
        options.clock = &clock;
        options.display = &display;
        options.random = [] { return 0.0; };
        program = std::make_unique<shell::Program>(options);
        program->Start();
        program->Loop().ProcessPending();
        program->Splash()->ChooseMode(mode);
    }
    platform::VirtualClock clock{0};
    shell::VirtualDisplay display;
    std::unique_ptr<shell::Program> program;
};

// Arg 0: window mode; 1: full screen on the simulated display.
void BM_StartupLauncherToMainWindow(benchmark::State& state) {
    Folders folders;
    if (!folders.copied) {
        state.SkipWithError("cannot copy the built game folder; build the tolvane target");
        return;
    }
    std::uint64_t virtualMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<LauncherShown>(folders, static_cast<int>(state.range(0)));
        const std::uint64_t before = run->clock.NowMs();
        state.ResumeTiming();

        run->program->Splash()->PressStart();
        // The start-up's timed steps, the clock jumping from one to the next.
        while (run->program->Busy() && !run->program->Ended()) {
            const std::int64_t next = run->program->Loop().MsUntilNextTimer();
            if (next < 0) {
                break;
            }
            run->program->Loop().AdvanceBy(static_cast<std::uint64_t>(next));
        }

        state.PauseTiming();
        shell::MainWindow* main = run->program->Main();
        if (main == nullptr || !main->Window().Visible() || run->program->Ended()) {
            state.SkipWithError("the main window was not shown");
            break;
        }
        virtualMs = run->clock.NowMs() - before;
        run.reset();
        state.ResumeTiming();
    }
    // The sleeps and waits that passed on the virtual clock, not in the measured time.
    state.counters["virtual_ms"] = static_cast<double>(virtualMs);
}
BENCHMARK(BM_StartupLauncherToMainWindow)
    ->ArgName("fullscreen")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The program entry to the launcher shown, for comparison.
void BM_StartupEntryToLauncher(benchmark::State& state) {
    Folders folders;
    if (!folders.copied) {
        state.SkipWithError("cannot copy the built game folder; build the tolvane target");
        return;
    }
    for (auto _ : state) {
        auto run = std::make_unique<LauncherShown>(folders, 0);
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupEntryToLauncher)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
