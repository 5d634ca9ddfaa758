// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the objects file (road shapes and prices) on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "FuzzFile.h"
#include "data/RoadObjects.h"

#ifndef TOLVANE_FUZZ_ENTRY
#define TOLVANE_FUZZ_ENTRY LLVMFuzzerTestOneInput
#endif

extern "C" int TOLVANE_FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
    data::RoadObjects objects(fuzz::WriteScratchFile("objects.ini", data, size));
    (void)objects.LoadRoadData();
    (void)objects.ReadRoadPrices();
    (void)objects.BlastCost();
    return 0;
}
