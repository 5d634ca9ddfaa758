// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the building catalogue loader and every entry's values on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "FuzzFile.h"
#include "data/Catalogue.h"

#ifndef TOLVANE_FUZZ_ENTRY
// A build that defines this name first can link several targets into one program without clashing
// definitions.
#define TOLVANE_FUZZ_ENTRY LLVMFuzzerTestOneInput
#endif

// Loads the input as a buildings.ini catalogue and computes the derived values of each entry that
// reads, dropping the results.
extern "C" int TOLVANE_FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
    data::Catalogue catalogue(fuzz::WriteScratchFile("buildings.ini", data, size));
    catalogue.LoadBuildingsData();
    const int count = static_cast<int>(catalogue.Items().size());
    // Bounds the work on inputs with long catalogues: indices 64 and up are skipped.
    for (int i = 0; i < count && i < 64; ++i) {
        const auto entry = catalogue.ReadEntry(i);
        if (!entry) {
            continue;
        }
        (void)data::PlacementProblem(&*entry);
        (void)data::CostLine(&*entry);
        (void)data::TaxLine(&*entry);
        (void)data::DaysLine(&*entry);
        (void)data::Phases(*entry);
        (void)data::PhaseDays(*entry);
    }
    return 0;
}
