// SPDX-License-Identifier: GPL-3.0-or-later
// The player's towns: the first town's store "map.mdb", the others in "towns/" beside it, each
// store holding one town; listing them and making, renaming and deleting one.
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
    std::filesystem::path firstStore;      // map.mdb
    std::filesystem::path townsFolder;     // beside it: "towns"
    std::filesystem::path autosaveFolder;  // townsFolder / "autosave"
};

// The towns and autosaves that go with the first town's store `firstStore`.
TownPlaces TownPlacesBeside(const std::filesystem::path& firstStore);

inline constexpr std::string_view kFirstTownDefaultName = "First Town";

// The small UTF-8 text file beside map.mdb that holds the first town's name ("map.name").
std::filesystem::path FirstTownNameFile(const TownPlaces& places);

// Whether `store` names the first town's store (map.mdb), by path or as the same file.
bool IsFirstTown(const TownPlaces& places, const std::filesystem::path& store);

struct TownSummary {
    std::string name;
    std::filesystem::path store;
    bool holdsMap = false;  // false: a store never saved into (no date/balance)
    std::string date;       // game date "YYYY-MM-DD" (empty without a map)
    std::int32_t balance = 0;
    int buildings = 0;                     // catalogue buildings (roads and explosions not counted)
    std::time_t saved = 0;                 // the store file's modification time
    std::vector<world::Building> objects;  // for the small picture (empty without a map)
    std::string problem;  // non-empty when the store could not be read (listed anyway)
};

// Every town: the first town first, then the others by name (case-insensitive). The first town
// is listed when its store exists. Files being written by a save (map.bck-*) and files in
// towns/ whose names TownFileName would not make are never listed.
std::vector<TownSummary> ListTowns(const TownPlaces& places);

// The name of the town whose store is `store`: the first town's from map.name ("First Town"
// when it has none or an unusable one), another's from its file name (the file name itself when
// that names no town).
std::string TownNameOf(const TownPlaces& places, const std::filesystem::path& store);

struct TownResult {
    bool ok = false;
    std::string message;          // for the player when !ok
    std::string detail;           // for logs/tests
    std::filesystem::path store;  // the town's store after the work (new path after rename)
};

// Save As and New Town: a new town of that name holding `state`, written as SAVE writes
// (fresh file in towns/, read back and checked, synced) and put in place without ever replacing
// a file (renameat2 RENAME_NOREPLACE, or link(2)); refuses a bad name or one taken (SameTownName,
// including the first town's name) with a message saying why. Makes towns/ when needed.
// Autosaves left from an earlier town of the same file name are removed: they are not this
// town's.
TownResult CreateTown(const TownPlaces& places, std::string_view name,
                      const world::GameState& state);

// Rename: the same refusals; the store is renamed without replacing (RENAME_NOREPLACE), then
// its autosave folder follows (a failure there is reported in detail but the rename stands).
// A case-only change of its own name is allowed. Nothing changes when it fails. The first
// town's store keeps its file: only map.name is rewritten (a fresh file renamed over it).
TownResult RenameTown(const TownPlaces& places, const std::filesystem::path& store,
                      std::string_view newName);

// Delete: removes the store and its autosave folder. (The caller refuses the current town.)
// The first town's store is never deleted (LOAD and SAVE always have it); only stores in
// towns/ named as towns are.
TownResult DeleteTown(const TownPlaces& places, const std::filesystem::path& store);

// What the player is told when the work itself (not the name) failed.
inline constexpr std::string_view kTownNotMadeText =
    "The town could not be saved.\r\nNo new town was made.";
inline constexpr std::string_view kTownNotRenamedText =
    "The town could not be renamed.\r\nIt keeps its old name.";
inline constexpr std::string_view kTownNotDeletedText = "The town could not be deleted.";
inline constexpr std::string_view kFirstTownKeptText = "The first town cannot be deleted.";
inline constexpr std::string_view kNoSuchTownText = "That town is no longer there.";

}  // namespace store
