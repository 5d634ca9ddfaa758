// SPDX-License-Identifier: GPL-3.0-or-later
// StoreMap (a fresh store file, read back, renamed into place) and LoadMap on a full map (every
// tile inside the map occupied, half of them animating) and on an empty map, in a scratch folder;
// and the part of an autosave of the full map that the game's thread waits for.
#include <benchmark/benchmark.h>

#include "../tests/store/StoreTestSupport.h"
#include "store/Autosave.h"
#include "store/MapStore.h"
#include "store/Towns.h"

namespace {

const world::Date kDay(2005, 6, 1);

world::GameState MapOf(bool full) {
    world::GameState world = full ? storetest::FullWorld() : world::GameState{};
    world.Balance = 200000;
    world.CurrentDate = kDay;
    return world;
}

void BM_SaveMap(benchmark::State& state) {
    storetest::ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    world::GameState world = MapOf(state.range(0) != 0);
    for (auto _ : state) {
        store::SaveResult r = store::StoreMap(store, world);
        if (!r.Ok()) {
            state.SkipWithError(r.Detail.c_str());
            break;
        }
    }
}
BENCHMARK(BM_SaveMap)->ArgName("full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadMap(benchmark::State& state) {
    storetest::ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    store::StoreMap(store, MapOf(state.range(0) != 0));
    for (auto _ : state) {
        store::LoadResult r = store::LoadMap(store);
        if (!r.Map) {
            state.SkipWithError(r.Detail.c_str());
            break;
        }
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_LoadMap)->ArgName("full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Only AutosaveWriter::Start is timed (the world turned into records on the caller's thread);
// the writing on the worker runs while the clock is stopped.
void BM_AutosaveStall(benchmark::State& state) {
    storetest::ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    const world::GameState world = MapOf(true);
    store::AutosaveWriter writer(store::TownPlacesBeside(store), 3);
    std::time_t now = 1'800'000'000;
    for (auto _ : state) {
        if (!writer.Start(world, store, ++now)) {
            state.SkipWithError("the writer is still busy");
            break;
        }
        state.PauseTiming();
        writer.Wait();
        std::optional<store::AutosaveOutcome> outcome = writer.TakeFinished();
        if (!outcome || !outcome->ok) {
            state.SkipWithError(outcome ? outcome->detail.c_str() : "no outcome");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutosaveStall)->Unit(benchmark::kMillisecond);

}  // namespace
