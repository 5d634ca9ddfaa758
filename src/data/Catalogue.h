// SPDX-License-Identifier: GPL-3.0-or-later
// The building catalogue file: its list of entries, and each entry's values read in one go.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "world/CatalogueEntry.h"

namespace data {

class Catalogue {
public:
    // At most this many entries per group are listed, whatever count the file claims.
    static constexpr std::int32_t kMaxEntriesPerGroup = 1000;

    explicit Catalogue(std::filesystem::path file);

    // Fills the list once (parks, houses, offices). Later calls do nothing.
    void LoadBuildingsData();
    bool Loaded() const { return loaded_; }
    // The catalogue list: each entry holds only its Section, BuildingName and BuildingType.
    const std::vector<world::CatalogueEntry>& Items() const { return items_; }
    // The entry picked at start: House1, or the first entry when there is no house; -1 when the
    // list is empty.
    int StartIndex() const { return startIndex_; }

    // Every value of the list entry, taken from one read of the file now; nothing for an index
    // outside the list.
    std::optional<world::CatalogueEntry> ReadEntry(int index) const;

    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    bool loaded_ = false;
    std::vector<world::CatalogueEntry> items_;
    int startIndex_ = -1;
};

// "Phases" and "PhaseDays" of an entry as the game holds them: within the 16-bit range.
std::int16_t Phases(const world::CatalogueEntry& entry);
std::int16_t PhaseDays(const world::CatalogueEntry& entry);

// Why the entry (nullptr: nothing picked) cannot be constructed, as a two-line message; empty
// when it can.
std::string PlacementProblem(const world::CatalogueEntry* entry);

// The value lines of the catalogue window: "Rs. 1,000", "Rs. 750/month", "20 days"; empty when
// nothing is picked.
std::string CostLine(const world::CatalogueEntry* entry);
std::string TaxLine(const world::CatalogueEntry* entry);
std::string DaysLine(const world::CatalogueEntry* entry);

}  // namespace data
