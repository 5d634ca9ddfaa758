// SPDX-License-Identifier: GPL-3.0-or-later
// StoreMap (a fresh store file, read back, renamed into place) and LoadMap on a full map (every
// tile inside the map occupied, half of them animating) and on an empty map, in a scratch folder.
#include <benchmark/benchmark.h>

#include "../tests/store/StoreTestSupport.h"
#include "store/MapStore.h"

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

}  // namespace
