// SPDX-License-Identifier: GPL-3.0-or-later
// The records placed on the map: buildings (also road pieces and explosions), money labels, cells.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/Date.h"

namespace world {

struct RgbColor {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;

    bool operator==(const RgbColor&) const = default;
};

inline constexpr RgbColor kIncomeColor{0, 255, 0};
inline constexpr RgbColor kCostColor{255, 0, 0};

// Key prefixes of the four kinds of object.
inline constexpr char kBuildingPrefix = 'b';
inline constexpr char kRoadPrefix = 'r';
inline constexpr char kExplosionPrefix = 'e';
inline constexpr char kTransactionPrefix = 't';

// BuildingType of the objects that are not catalogue buildings.
inline constexpr const char* kRoadType = "_Road";
inline constexpr const char* kExplosionType = "_explosion";

// One object on a tile: a catalogue building, a road piece or an explosion.
struct Building {
    std::string Key;
    std::string Name;
    std::string BuildingType;
    std::string OtherInfo;
    std::int32_t Cost = 0;
    std::int32_t CostToClear = 0;
    std::int32_t TaxPayment = 0;
    Date LastTaxPaid;
    std::vector<std::string> Textures;  // Textures[0] is phase 1
    std::string AllowSelection;
    Date StartDate;
    std::int16_t PhaseDays = 0;
    float CurPhase = 0;
    std::int16_t MaxPhases = 0;
    float X = 0;
    float Y = 0;

    bool operator==(const Building&) const = default;
};

// True for roads and explosions (a BuildingType beginning with "_").
inline bool IsNonCatalogue(const Building& b) {
    return !b.BuildingType.empty() && b.BuildingType[0] == '_';
}
inline bool IsExplosion(const Building& b) {
    return b.BuildingType == kExplosionType;
}

// One money label rising from a tile.
struct MoneyLabel {
    std::string Key;
    std::string Amount;
    RgbColor Color;
    std::int16_t CurPhase = 0;
    float X = 0;
    float Y = 0;

    bool operator==(const MoneyLabel&) const = default;
};

// One occupied tile: its position and the key of the object on it.
struct OccupiedTile {
    float X = 0;
    float Y = 0;
    std::string Data;

    bool operator==(const OccupiedTile&) const = default;
};

}  // namespace world
