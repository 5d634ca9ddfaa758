// Fuzz target: the building catalogue loader and every entry's values on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "FuzzFile.h"
#include "data/Catalogue.h"

#ifndef TOLVANE_FUZZ_ENTRY
#define TOLVANE_FUZZ_ENTRY LLVMFuzzerTestOneInput
#endif

extern "C" int TOLVANE_FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
    data::Catalogue catalogue(fuzz::WriteScratchFile("buildings.ini", data, size));
    catalogue.LoadBuildingsData();
    const int count = static_cast<int>(catalogue.Items().size());
    for (int i = 0; i < count && i < 64; ++i) {
        catalogue.Pick(i);
        (void)catalogue.Textures();
        (void)catalogue.PlacementProblem();
        (void)catalogue.CostLine();
        (void)catalogue.TaxLine();
        (void)catalogue.DaysLine();
        (void)catalogue.Phases();
        (void)catalogue.PhaseDays();
    }
    return 0;
}
