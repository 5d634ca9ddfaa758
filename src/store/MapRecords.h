// The map store's records as plain values: what one save writes and one load reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// One record of [Buildings]: every field of one object.
struct BuildingRecord {
    std::string Key;
    std::string Name;
    std::string BuildingType;
    std::string OtherInfo;
    std::int32_t Cost = 0;
    std::int32_t CostToClear = 0;
    std::int32_t TaxPayment = 0;
    std::string LastTaxPaid;
    std::string Textures;
    std::string AllowSelection;
    std::string StartDate;
    std::int16_t PhaseDays = 0;
    float CurPhase = 0;
    std::int16_t MaxPhases = 0;
    float X = 0;
    float Y = 0;

    bool operator==(const BuildingRecord&) const = default;
};

struct MapRecords {
    std::optional<InformationRecord> Information;  // none in a store that was never saved into
    std::vector<BuildingRecord> Buildings;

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
