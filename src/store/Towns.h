// SPDX-License-Identifier: GPL-3.0-or-later
// stub
#pragma once
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>
#include "world/GameState.h"
#include "world/Objects.h"
namespace store {
struct TownPlaces {
    std::filesystem::path firstStore;
    std::filesystem::path townsFolder;
    std::filesystem::path autosaveFolder;
};
TownPlaces TownPlacesBeside(const std::filesystem::path& firstStore);
inline constexpr std::string_view kFirstTownDefaultName = "First Town";
struct TownSummary {
    std::string name;
    std::filesystem::path store;
    bool holdsMap = false;
    std::string date;
    std::int32_t balance = 0;
    int buildings = 0;
    std::time_t saved = 0;
    std::vector<world::Building> objects;
    std::string problem;
};
std::vector<TownSummary> ListTowns(const TownPlaces& places);
std::string TownNameOf(const TownPlaces& places, const std::filesystem::path& store);
struct TownResult {
    bool ok = false;
    std::string message;
    std::string detail;
    std::filesystem::path store;
};
TownResult CreateTown(const TownPlaces& places, std::string_view name, const world::GameState& state);
TownResult RenameTown(const TownPlaces& places, const std::filesystem::path& store, std::string_view newName);
TownResult DeleteTown(const TownPlaces& places, const std::filesystem::path& store);
}
