// The map store "map.mdb" beside the program: saving the world into it and loading it back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "store/MapCodec.h"
#include "world/Date.h"
#include "world/GameState.h"

namespace store {

enum class StoreOutcome {
    Done,     // saved, or loaded a map
    NoMap,    // load: the store was never saved into; nothing changes
    Missing,  // the store file does not exist
    Damaged,  // load: the store is no map store or holds an impossible map
    Failed,   // the database refused the work (read-only, full disk, locked, I/O error)
    TooNew,   // the store was written by a later version of the game; it is left alone
};

struct SaveResult {
    StoreOutcome Outcome = StoreOutcome::Failed;
    std::string_view Message;  // the message window text for this outcome
    std::string Detail;        // what went wrong, for debugging and tests
    bool Compacted = false;    // a fresh, compact store file replaced the old one

    bool Ok() const { return Outcome == StoreOutcome::Done; }
};

struct LoadResult {
    StoreOutcome Outcome = StoreOutcome::Failed;
    std::optional<LoadedMap> Map;  // only when Outcome is Done
    std::string_view Message;      // empty when Done or NoMap
    std::string Detail;
};

// The store's path: "map.mdb" in the program's folder (its name matched without regard to case).
std::filesystem::path MapStorePath(const std::filesystem::path& programFolder);

// Writes the whole world into a fresh store file of this version's layout, reads it back as a
// load would, and renames it over the old store (see ReplaceStore): afterwards the store holds
// the new map whole, or after a failure the old file byte for byte unchanged. A world that
// would not load back (one that breaks the world's rules) is refused before anything is
// written. The new file is compact, so no separate compaction follows.
SaveResult StoreMap(const std::filesystem::path& store, const world::GameState& state,
                    std::int32_t balance, world::Date currentDate);

// The SAVE command's store work: StoreMap.
SaveResult SaveMap(const std::filesystem::path& store, const world::GameState& state,
                   std::int32_t balance, world::Date currentDate);

// Reads and checks the whole stored map into a new world; the world being played is not
// involved until the caller adopts the result.
LoadResult LoadMap(const std::filesystem::path& store);

// Puts a loaded map in place of the world in one step: the containers and PropCount are
// replaced, the view takes the stored OriginX, OriginY, and the tool state (ToolActive,
// SelectionDrawn, Tool) is cleared, the balance and date are the stored ones and the calendar runs
// (a pause ends); the pointer and hover fields of the view, the day's progress and the player's
// picks in the catalogue and the road palette are kept.
void AdoptLoadedMap(world::GameState& state, LoadedMap&& loaded) noexcept;

}  // namespace store
