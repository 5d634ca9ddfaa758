// SPDX-License-Identifier: GPL-3.0-or-later
// Container speed: what the frame composer does per frame with a full map of objects.
#include <benchmark/benchmark.h>

#include <memory>

#include "world/GameState.h"
#include "world/Geometry.h"

namespace {

// A map with an object on every tile of both lattices that the rules accept.
world::GameState FullMap() {
    world::GameState s;
    for (int y = 0; y + world::kTileHeight < world::kMapHeight; y += world::kTileHeight / 2) {
        const int startX = (y / (world::kTileHeight / 2)) % 2 == 0 ? 0 : world::kTileWidth / 2;
        for (int x = startX; x + world::kTileWidth <= world::kMapWidth; x += world::kTileWidth) {
            auto b = std::make_shared<world::Building>();
            b->Key = s.PropCount.NextKey("b");
            b->X = static_cast<float>(x);
            b->Y = static_cast<float>(y);
            s.Buildings.Add(b->Key, b);
            s.Tiles.Add(b->X, b->Y, b->Key);
            world::AddToCellList(s.CellList, b->X, b->Y);
        }
    }
    return s;
}

// Every CellList entry to its object, through TileIndex and Buildings, as a frame does.
void BM_FrameLookups(benchmark::State& state) {
    const world::GameState s = FullMap();
    for (auto _ : state) {
        for (const std::string& entry : *s.CellList) {
            const auto pos = world::ParseCellListEntry(entry);
            const world::OccupiedTile* cell = s.Tiles.Item(world::CellKey(pos->X, pos->Y));
            benchmark::DoNotOptimize(s.Buildings.Find(cell->Data));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(s.CellList->size()));
}
BENCHMARK(BM_FrameLookups);

void BM_FillMap(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(FullMap());
    }
}
BENCHMARK(BM_FillMap)->Unit(benchmark::kMillisecond);

}  // namespace
