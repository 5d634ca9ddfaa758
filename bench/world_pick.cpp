// SPDX-License-Identifier: GPL-3.0-or-later
// Picking speed: one pick per pointer move, and a sweep over the whole map.
#include <benchmark/benchmark.h>

#include "world/Geometry.h"
#include "world/PickTile.h"
#include "world/TileMask.h"

namespace {

// Times the lookup of map points in two patterns: scattered points, one per iteration, and a sweep
// over every point, one whole map per iteration. Both build the mask before the timed loop, so its
// cost is not measured.
void BM_PickTile(benchmark::State& state) {
    const world::TileMask mask = world::TileMask::Diamond();
    std::int32_t x = 0, y = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world::PickTile(x, y, mask));
        x = (x + 37) % world::kMapWidth;
        y = (y + 11) % world::kMapHeight;
    }
}
BENCHMARK(BM_PickTile);

void BM_PickWholeMap(benchmark::State& state) {
    const world::TileMask mask = world::TileMask::Diamond();
    for (auto _ : state) {
        for (std::int32_t y = 0; y < world::kMapHeight; ++y) {
            for (std::int32_t x = 0; x < world::kMapWidth; ++x) {
                benchmark::DoNotOptimize(world::PickTile(x, y, mask));
            }
        }
    }
    // Each pick counts as one item, so the report also gives picks per second.
    state.SetItemsProcessed(state.iterations() * world::kMapWidth * world::kMapHeight);
}
BENCHMARK(BM_PickWholeMap)->Unit(benchmark::kMillisecond);

}  // namespace
