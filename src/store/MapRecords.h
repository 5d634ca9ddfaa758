// SPDX-License-Identifier: GPL-3.0-or-later
// The map store's records as plain values: what one save writes and one load reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "world/Ledger.h"
#include "world/Objects.h"

namespace store {

// The one record of [Information]. Dates are "YYYY-MM-DD"; lists are joined with U+0000.
struct InformationRecord {
    std::int32_t Balance = 0;
    std::string CurrentDate;
    std::int32_t OriginX = 0;
    std::int32_t OriginY = 0;
    std::int32_t PropCount = 0;
    std::int32_t BuildingCount = 0;
    std::int32_t AnimationCount = 0;
    std::optional<std::string> CellList;    // no value when the map has no CellList
    std::optional<std::string> Animations;  // no value when no object animates

    bool operator==(const InformationRecord&) const = default;
};

struct MapRecords {
    std::optional<InformationRecord> Information;  // none in a store that was never saved into
    // One record of [Buildings] per object, every field of it (see kBuildingFields).
    std::vector<world::Building> Buildings;
    // One record of [Ledger] per month of the accounts, oldest first; none in a store written
    // before the accounts were kept.
    std::vector<world::LedgerMonth> Ledger;

    bool operator==(const MapRecords&) const = default;
};

// What a load may read at most; anything larger is refused before it is held in memory.
struct MapReadLimits {
    std::size_t MaxBuildings = 4096;
    std::size_t MaxShortText = 1024;       // keys, names, types, dates
    std::size_t MaxLongText = 512 * 1024;  // "Textures", "CellList", "Animations"
    std::size_t MaxTotalText = 8 * 1024 * 1024;
};

// Joins the texts with U+0000 between them (none after the last).
std::string JoinWithNul(const std::vector<std::string>& items);
// Splits at every U+0000; an empty text gives no items.
std::vector<std::string> SplitAtNul(const std::string& text);

}  // namespace store
