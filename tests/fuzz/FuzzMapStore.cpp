// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the map-store loader on an arbitrary database file. A load either refuses the
// file or yields a world that keeps every invariant.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "FuzzFile.h"
#include "store/MapStore.h"
#include "world/GameState.h"
#include "world/Invariants.h"

#ifndef TOLVANE_FUZZ_ENTRY
#define TOLVANE_FUZZ_ENTRY LLVMFuzzerTestOneInput
#endif

extern "C" int TOLVANE_FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
    store::LoadResult result = store::LoadMap(fuzz::WriteScratchFile("map.mdb", data, size));
    if (result.Map) {
        world::GameState state;
        store::AdoptLoadedMap(state, std::move(*result.Map));
        if (!world::CheckInvariants(state).empty())
            std::abort();
    }
    return 0;
}
