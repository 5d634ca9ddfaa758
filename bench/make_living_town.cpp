// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a map store holding the living town of the idle measurements, for measuring the real
// game (scripts/measure-idle.sh loads it with the toolbar's LOAD).
//
// Usage: tolvane-make-living-town PATH
#include <cstdio>

#include "LivingTown.h"
#include "store/MapStore.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH\n", argv[0]);
        return 2;
    }
    world::GameState state;
    state.Balance = 200000;
    bench::BuildLivingTown(state);
    const store::SaveResult result = store::StoreMap(argv[1], state);
    if (!result.Ok()) {
        std::fprintf(stderr, "%s: %s (%s)\n", argv[0], std::string(result.Message).c_str(),
                     result.Detail.c_str());
        return 1;
    }
    return 0;
}
