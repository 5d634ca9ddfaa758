// SPDX-License-Identifier: GPL-3.0-or-later
// The game's idle cost: CPU time of a started game doing nothing, on the real clock, as a share
// of wall time; and the time to build a state report. Run under an X server (xvfb-run with
// SDL_VIDEODRIVER=x11) for figures that include the real event wait; the offscreen driver
// polls for events every millisecond by itself.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "LivingTown.h"
#include "audio/SoundEffects.h"
#include "platform/Timer.h"
#include "scenario/ScenarioFiles.h"
#include "scenario/StateReport.h"
#include "shell/DisplayService.h"
#include "shell/Launcher.h"
#include "shell/MainWindow.h"
#include "shell/Program.h"
#include "world/Containers.h"

namespace {

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A started game in window mode in a temporary copy of the game folder.
struct Game {
    Game()
        : folder(*shell::TempFolder::Create("tolvane-bench-game-")),
          config(*shell::TempFolder::Create("tolvane-bench-config-")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        shell::CopyGameFolder(TOLVANE_GAME_DIR, folder.Path());
        shell::ProgramOptions options;
        options.gameDir = folder.Path();
        options.configHome = config.Path();
        options.display = &display;
        program = std::make_unique<shell::Program>(options);
        program->Start();
        program->Splash()->ChooseMode(0);
        program->Splash()->PressStart();
        // The start-up's timed steps, on the real clock.
        program->Loop().RunUntil([this] { return !program->Busy() || program->Ended(); });
        program->DestroyRetired();
    }
    shell::TempFolder folder, config;
    shell::VirtualDisplay display;
    std::unique_ptr<shell::Program> program;
};

// Once the game has been left alone long enough for the sound device to rest: the share of one
// core the program takes over windows of windowMs on the real clock, as the counter cpu_percent.
void MeasureCpuShare(benchmark::State& state, platform::EventLoop& loop, std::uint64_t windowMs) {
    const auto settled = loop.NowMs() + audio::kSilenceBeforeRestMs + 500;
    loop.RunUntil([&] { return loop.NowMs() >= settled; });
    double share = 0;
    for (auto _ : state) {
        const double cpu0 = CpuSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        const auto end = loop.NowMs() + windowMs;
        loop.RunUntil([&] { return loop.NowMs() >= end; });
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        share = (CpuSeconds() - cpu0) / wall * 100.0;
    }
    state.counters["cpu_percent"] = share;
}

// The share of one core that a game left alone takes; with tool:1 the information tool is
// selected and the pointer rests over the map, which must idle like a game without a tool.
void BM_IdleGameCpuShare(benchmark::State& state) {
    Game game;
    auto& loop = game.program->Loop();
    if (state.range(0) != 0) {
        shell::MainWindow& main = *game.program->Main();
        main.ButtonClicked("INFO", 1);
        main.Window().DispatchMouseMove(300, 200);  // over the view: a tile to highlight
    }
    MeasureCpuShare(state, loop, 3000);
}
BENCHMARK(BM_IdleGameCpuShare)
    ->ArgName("tool")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The share of one core that a living town left alone takes: 88 complete buildings in view
// whose taxes fall due on different days, so that money labels rise on nearly every day, in
// 10 s windows (the median of five is the figure).
void BM_IdleLivingTownCpuShare(benchmark::State& state) {
    Game game;
    auto& loop = game.program->Loop();
    shell::MainWindow& main = *game.program->Main();
    world::GameState& world = main.State();
    bench::BuildLivingTown(world);
    main.Render();
    MeasureCpuShare(state, loop, 10000);
}
BENCHMARK(BM_IdleLivingTownCpuShare)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The reference for the living town: the same wake-ups doing nothing. The empty game with a 50 ms
// timer whose handler does nothing (the animation's beat) and a thread that only wakes every
// 2048 frames of 44.1 kHz sound (the sound device's mixing beat), measured as the living town
// is. What the living town takes beyond it is its composing, presenting and mixing; the rest is
// what waking a thread costs on the machine.
void BM_IdleWakeUpsCpuShare(benchmark::State& state) {
    Game game;
    auto& loop = game.program->Loop();
    platform::Timer beat(
        loop, 50, [] {}, true);
    std::atomic<bool> stop{false};
    std::thread mixer([&stop] {
        const auto period = std::chrono::microseconds(2048 * 1000000LL / 44100);
        for (auto next = std::chrono::steady_clock::now() + period; !stop; next += period) {
            std::this_thread::sleep_until(next);
        }
    });
    MeasureCpuShare(state, loop, 10000);
    stop = true;
    mixer.join();
}
BENCHMARK(BM_IdleWakeUpsCpuShare)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_StateReport(benchmark::State& state) {
    Game game;
    auto& world = game.program->Main()->State();
    for (int i = 0; i < state.range(0); ++i) {
        auto b = std::make_shared<world::Building>();
        b->Key = std::string("b").append(std::to_string(i + 1));
        b->Textures = {"HOUSE1_1", "HOUSE1_2", "HOUSE1_3"};
        world.Buildings.Add(b->Key, b);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(shell::StateText(shell::BuildState(*game.program), 2));
    }
}
BENCHMARK(BM_StateReport)->Arg(0)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
