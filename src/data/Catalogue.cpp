// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the building catalogue: the list of entries and each entry's values with its textures.
#include "data/Catalogue.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "data/Ini.h"
#include "world/Money.h"

namespace data {

namespace {

// Reads the building catalogue in two stages and turns its values into text for the player.
// LoadBuildingsData lists the entries once with section, name and group, while ReadEntry takes a
// fresh snapshot of the file and fills in the values of one entry. The free functions then work on
// such an entry: PlacementProblem judges the raw numbers, while DaysLine uses them clamped to 16
// bits.
constexpr std::int32_t kInt16Max = std::numeric_limits<std::int16_t>::max();

// Out-of-range values stick at the nearest limit instead of wrapping: 40000 becomes 32767, where a
// plain cast would give -25536.
std::int16_t Clamp16(std::int32_t v) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, -kInt16Max - 1, kInt16Max));
}

}  // namespace

Catalogue::Catalogue(std::filesystem::path file) : file_(std::move(file)) {}

void Catalogue::LoadBuildingsData() {
    if (loaded_) {
        return;
    }
    const IniSnapshot ini(file_);
    int house1 = -1;
    for (const char* group : {"Park", "House", "Office"}) {
        const std::string countKey = std::string(group) + "s";
        // A missing count reads as 0, and a zero or negative one lists nothing for the group,
        // since the loop starts at 1.
        const std::int32_t count = std::min(ini.Number("Buildings", countKey), kMaxEntriesPerGroup);
        for (std::int32_t i = 1; i <= count; ++i) {
            world::CatalogueEntry item;
            item.Section = group + std::to_string(i);
            item.BuildingName = ini.Text(item.Section, "Name", "");
            item.BuildingType = group;
            if (item.Section == "House1") {
                // Taken before the entry is added, so the size is its future index: after three
                // parks, House1 gets index 3.
                house1 = static_cast<int>(items_.size());
            }
            items_.push_back(std::move(item));
        }
    }
    if (!items_.empty()) {
        // Without a house the first entry is chosen, so construction always has a pick.
        startIndex_ = house1 >= 0 ? house1 : 0;
    }
    // Set even when nothing was listed, so a missing file is not tried again by a later call.
    loaded_ = true;
}

std::optional<world::CatalogueEntry> Catalogue::ReadEntry(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        return std::nullopt;
    }
    // The list's section, name and group, with every other value read now.
    world::CatalogueEntry entry = items_[static_cast<std::size_t>(index)];
    const std::string& section = entry.Section;
    const IniSnapshot ini(file_);
    entry.FullView = ini.Text(section, "FullView", "");
    entry.Cost = ini.Number(section, "BuildCost");
    entry.TaxPayments = ini.Number(section, "TaxPayment");
    entry.PhaseDays = ini.Number(section, "PhaseDays");
    entry.Phases = ini.Number(section, "Phases");
    entry.ClearCost = ini.Number(section, "ClearCost");
    entry.AllowSelection = ini.Text(section, "AllowSelection", "");
    // The clamped count bounds the loop below to 32767 textures, whatever number the file holds.
    const std::int16_t phases = Phases(entry);
    entry.Textures.reserve(phases > 0 ? static_cast<std::size_t>(phases) : 0);
    for (std::int32_t n = 1; n <= phases; ++n) {
        // A missing texture still takes its place as "0", so phase n stays at index n - 1.
        entry.Textures.push_back(ini.Text(section, "Texture" + std::to_string(n), "0"));
    }
    return entry;
}

std::int16_t Phases(const world::CatalogueEntry& entry) {
    return Clamp16(entry.Phases);
}
std::int16_t PhaseDays(const world::CatalogueEntry& entry) {
    return Clamp16(entry.PhaseDays);
}

std::string PlacementProblem(const world::CatalogueEntry* entry) {
    if (entry == nullptr) {
        return "There is no building to construct:\r\nthe catalogue is empty.";
    }
    // The checks use the raw fields, because Phases() and PhaseDays() would clamp an excessive
    // value into range and hide it. The first problem found is the one reported.
    if (entry->Phases < 1) {
        return "This building can't be constructed:\r\nit has no construction phases.";
    }
    if (entry->Phases > kInt16Max) {
        return "This building can't be constructed:\r\nit has too many phases.";
    }
    if (entry->PhaseDays < 0 || entry->PhaseDays > kInt16Max) {
        return "This building can't be constructed:\r\nits days per phase are not valid.";
    }
    // A price below zero would pay the player for building or clearing.
    if (entry->Cost < 0) {
        return "This building can't be constructed:\r\nits price is not valid.";
    }
    if (entry->ClearCost < 0) {
        return "This building can't be constructed:\r\nits clearing price is not valid.";
    }
    return {};
}

std::string CostLine(const world::CatalogueEntry* entry) {
    return entry != nullptr ? world::RupeeText(entry->Cost) : "";
}

std::string TaxLine(const world::CatalogueEntry* entry) {
    return entry != nullptr ? world::RupeeText(entry->TaxPayments) + "/month" : "";
}

std::string DaysLine(const world::CatalogueEntry* entry) {
    if (entry == nullptr) {
        return {};
    }
    // The first phase costs no waiting, so there is one period fewer than there are phases: 5
    // phases of 5 days take 20 days, and a single phase takes 0.
    const std::int64_t days = std::int64_t{PhaseDays(*entry)} * (std::int64_t{Phases(*entry)} - 1);
    return std::to_string(days) + " days";
}

}  // namespace data
