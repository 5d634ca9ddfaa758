// SPDX-License-Identifier: GPL-3.0-or-later
// Composition speed: the busiest view the game can show, an empty map and the terrain build.
// Compare with BM_PlainCopyView, the copy that presents a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/Font.h"
#include "platform/Resources.h"
#include "render/FrameComposer.h"
#include "render/Terrain.h"
#include "world/CellList.h"
#include "world/Geometry.h"

namespace {

constexpr int kViewW = 640;
constexpr int kViewH = 454;

// The sprites a busy frame draws, from the game's resources.
const render::Textures& GameTextures() {
    static const render::Textures textures = [] {
        render::Textures t;
        for (const char* name : {"GRASS", "GRASS_MASK", "SPOT", "SELECT", "BLD_8B"}) {
            std::optional<platform::Surface> s = platform::LoadBitmapResource(name);
            t.Add(name, s ? std::move(*s) : platform::Surface(64, 31));
        }
        return t;
    }();
    return textures;
}

const platform::Surface& GameTerrain() {
    static const platform::Surface terrain = render::BuildTerrain(GameTextures());
    return terrain;
}

void PlaceTower(world::GameState& state, int x, int y) {
    auto b = std::make_shared<world::Building>();
    b->Key = std::string("b").append(std::to_string(state.Buildings.Count() + 1));
    b->BuildingType = "Office";
    b->Textures = {"BLD_8B"};
    b->CurPhase = 1;
    b->MaxPhases = 1;
    b->X = static_cast<float>(x);
    b->Y = static_cast<float>(y);
    state.Buildings.Add(b->Key, b);
    state.Tiles.Add(b->X, b->Y, b->Key);
    world::AddToCellList(state.CellList, b->X, b->Y);
}

// Every tile of the map holds the tallest building; the pointer is over one in the middle of
// the view and 20 money labels float over it.
std::unique_ptr<world::GameState> BusiestWorld() {
    auto state = std::make_unique<world::GameState>();
    for (int y = 0; y < world::kMapHeight; y += 16) {
        for (int x = (y % 32 == 0) ? 0 : 32; x < world::kMapWidth; x += 64) {
            if (world::TileInsideTerrain(x, y)) {
                PlaceTower(*state, x, y);
            }
        }
    }
    world::ViewStateRecord& v = state->ViewState;
    v.OriginX = 320;
    v.OriginY = 96;
    v.ToolActive = true;
    v.Tool = world::kToolInfo;
    v.HoveredX = 640;
    v.HoveredY = 320;
    for (int i = 0; i < 20; ++i) {
        auto t = std::make_shared<world::MoneyLabel>();
        t->Key = std::string("t").append(std::to_string(1000 + i));
        t->Amount = i % 2 ? "Rs.12,500" : "Rs.-1,250";
        t->Color = i % 2 ? world::kIncomeColor : world::kCostColor;
        t->X = static_cast<float>(320 + (i % 5) * 128);
        t->Y = static_cast<float>(96 + (i / 5) * 96);
        state->Transactions.Add(t->Key, t);
    }
    return state;
}

// Composes frames of world; before each one, step may change the view or the world.
template <typename Step>
void ComposeLoop(benchmark::State& bench, world::GameState& world, bool useLayer, Step step) {
    render::GrowingSurface back;
    back.SetHeight(kViewH);
    back.SetWidth(kViewW);
    const platform::Font label = platform::Font::Default();
    const platform::Font measure(platform::FontFace::Sans, 8.25f);
    render::FrameComposer composer(GameTextures(), GameTerrain(), back, label, measure,
                                   render::SteadySeconds(), useLayer);
    composer.Render(world, kViewW, kViewH);  // the first frame draws the layer
    long frame = 0;
    for (auto _ : bench) {
        step(world, ++frame);
        composer.Render(world, kViewW, kViewH);
        benchmark::ClobberMemory();
    }
    bench.counters["from_layer"] = benchmark::Counter(
        static_cast<double>(composer.FramesFromLayer()), benchmark::Counter::kAvgIterations);
    bench.counters["layer_updates"] = benchmark::Counter(
        static_cast<double>(composer.LayerUpdates()), benchmark::Counter::kAvgIterations);
    bench.counters["layer_rebuilds"] = benchmark::Counter(
        static_cast<double>(composer.LayerRebuilds()), benchmark::Counter::kAvgIterations);
    bench.counters["cell_list_walks"] = benchmark::Counter(
        static_cast<double>(composer.CellListWalks()), benchmark::Counter::kAvgIterations);
}

void Still(world::GameState&, long) {}

// The busiest view, as the hover tracker or an animation tick composes it again.
void BM_RenderBusiestView(benchmark::State& bench) {
    const auto world = BusiestWorld();
    ComposeLoop(bench, *world, true, Still);
}
BENCHMARK(BM_RenderBusiestView)->Unit(benchmark::kMicrosecond);

// The busiest view while a drag scroll moves it every frame.
void BM_RenderBusiestViewScrolling(benchmark::State& bench) {
    const auto world = BusiestWorld();
    ComposeLoop(bench, *world, true, [](world::GameState& w, long frame) {
        w.ViewState.OriginX = 320 + static_cast<int>(frame % 200) - 100;
        w.ViewState.OriginY = 96 + static_cast<int>(frame % 150) - 75;
    });
}
BENCHMARK(BM_RenderBusiestViewScrolling)->Unit(benchmark::kMicrosecond);

// The busiest view composed from scratch, object by object, every frame.
void BM_RenderBusiestViewDirect(benchmark::State& bench) {
    const auto world = BusiestWorld();
    ComposeLoop(bench, *world, false, Still);
}
BENCHMARK(BM_RenderBusiestViewDirect)->Unit(benchmark::kMicrosecond);

// The busiest view when an object in it changes before every frame (the map-wide picture is
// drawn again around that tile each time): the frame after an animation tick or a placement.
void BM_RenderBusiestViewChanging(benchmark::State& bench) {
    const auto world = BusiestWorld();
    world::Building& tower =
        **world->Buildings.Find(world->Tiles.Item(world::CellKey(640, 320))->Data);
    tower.Textures.push_back("GRASS");
    ComposeLoop(bench, *world, true, [&tower](world::GameState&, long frame) {
        tower.CurPhase = static_cast<float>(1 + frame % 2);
    });
}
BENCHMARK(BM_RenderBusiestViewChanging)->Unit(benchmark::kMicrosecond);

void BM_RenderEmptyMap(benchmark::State& bench) {
    world::GameState world;
    world.ViewState.OriginX = 320;
    world.ViewState.OriginY = 96;
    ComposeLoop(bench, world, true, Still);
}
BENCHMARK(BM_RenderEmptyMap)->Unit(benchmark::kMicrosecond);

void BM_BuildTerrain(benchmark::State& bench) {
    for (auto _ : bench) {
        benchmark::DoNotOptimize(render::BuildTerrain(GameTextures()));
    }
}
BENCHMARK(BM_BuildTerrain)->Unit(benchmark::kMicrosecond);

}  // namespace
