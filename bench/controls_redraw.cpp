// SPDX-License-Identifier: GPL-3.0-or-later
// Redraw costs of the controls that repaint on timer ticks: the status bar's day step, the
// ticker's step, a flat button's hover bevel and a tool window's frame.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/Window.h"
#include "ui/LineButton.h"
#include "ui/NewsTicker.h"
#include "ui/StatusBar.h"
#include "ui/ToolWindow.h"

namespace {

struct Host {
    Host() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        root.Resize(640, 480);
    }
    platform::VirtualClock clock;
    platform::EventLoop loop{clock};
    platform::Panel root;
};

void BM_StatusBarDayStep(benchmark::State& state) {
    Host host;
    world::GameState world;
    world.Balance = 200000;
    ui::StatusBar bar(host.root, world, 640);
    for (auto _ : state) {
        world.CurrentDate = world.CurrentDate.AddDays(1);
        bar.Refresh();
    }
}
BENCHMARK(BM_StatusBarDayStep);

void BM_NewsTickerStep(benchmark::State& state) {
    Host host;
    // In a window: a ticker that is not shown rests.
    platform::Window window(host.loop, {"Bench", 640, 480, false, true, {}});
    ui::NewsTicker ticker(window.Root(), host.loop, {6, 96, 139, 13});
    ticker.SetCaption("A track with a rather long name.mp3");
    ticker.SetEnabled(true);
    for (auto _ : state)
        host.loop.AdvanceBy(ui::NewsTicker::kStepMs);
}
BENCHMARK(BM_NewsTickerStep);

void BM_LineButtonHoverBevel(benchmark::State& state) {
    Host host;
    ui::LineButtonProps props;
    props.FlatButtons = true;
    props.Style = 1;
    ui::LineButton button(host.root, host.loop, {0, 2, 22, 22}, props);
    int s = 0;
    for (auto _ : state) {
        button.PaintBevel(s);
        s = 1 - s;
    }
}
BENCHMARK(BM_LineButtonHoverBevel);

void BM_ToolWindowPaintFrame(benchmark::State& state) {
    Host host;
    ui::ToolWindow window(host.root, host.loop, ui::tool_windows::kBuildings);
    for (auto _ : state)
        window.PaintFrame();
}
BENCHMARK(BM_ToolWindowPaintFrame);

}  // namespace
