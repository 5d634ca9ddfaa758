// SPDX-License-Identifier: GPL-3.0-or-later
// The map store "map.mdb" beside the program: saving the world into it and loading it back.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "store/StoreContent.h"
#include "world/GameState.h"

namespace store {

enum class StoreOutcome {
    Done,     // saved, or loaded a map
    NoMap,    // load: the store was never saved into; nothing changes
    Missing,  // the store file does not exist
    Damaged,  // load: the store is no map store or holds an impossible map
    Failed,   // the database refused the work (read-only, full disk, locked, I/O error)
    TooNew,   // the store was written by a later version of the game; it is left alone
    Changed,  // save: the store changed since this game loaded or saved it; it is left alone
};

struct SaveResult {
    StoreOutcome Outcome = StoreOutcome::Failed;
    std::string_view Message;  // what the player is told of this outcome
    std::string Detail;        // what went wrong, for debugging and tests
    // When Done: what the store holds now, for the next save's guard.
    std::optional<StoreContent> Saved;

    bool Ok() const { return Outcome == StoreOutcome::Done; }
};

struct LoadResult {
    StoreOutcome Outcome = StoreOutcome::Failed;
    // Only when Outcome is Done: a complete new world (its view holds only the stored view
    // origin OriginX, OriginY) with the balance and the game date that were saved with it.
    std::optional<world::GameState> Map;
    std::string_view Message;  // empty when Done or NoMap
    std::string Detail;
    // When Done or NoMap: what the store held as it was read (taken before the read, so a
    // change during it counts as one).
    std::optional<StoreContent> Seen;
};

// Which of the two operations an outcome belongs to: each words some outcomes its own way.
enum class StoreWork { Save, Load };

// What the player is told of an outcome of a save or a load (nothing for a load that is Done or
// found no map).
std::string_view StoreMessage(StoreWork work, StoreOutcome outcome);

// The store's path: "map.mdb" in the program's folder (its name matched without regard to case).
std::filesystem::path MapStorePath(const std::filesystem::path& programFolder);

// Writes the whole world, with its balance and date, into a fresh store file of this version's
// layout, reads it back as a load would, and renames it over the old store (see ReplaceStore):
// afterwards the store holds the new map whole, or after a failure the old file byte for byte
// unchanged. A world that would not load back (one that breaks the world's rules) is refused
// before anything is written. The new file is compact, so no separate compaction follows.
// `guard` may ask that only a store still holding what this game saw is replaced (Changed).
SaveResult StoreMap(const std::filesystem::path& store, const world::GameState& state,
                    const SaveGuard& guard = {});

// Reads and checks the whole stored map into a new world; the world being played is not
// involved until the caller adopts the result.
LoadResult LoadMap(const std::filesystem::path& store);

// Puts a loaded map in place of the world in one step: the containers and PropCount are
// replaced, the view takes the stored OriginX, OriginY, and the tool state (ToolActive,
// SelectionDrawn, Tool) is cleared, the balance, date and accounts are the stored ones and the
// calendar runs (a pause ends); the pointer and hover fields of the view, the day's progress and
// the player's picks in the catalogue and the road palette are kept.
void AdoptLoadedMap(world::GameState& state, world::GameState&& loaded) noexcept;

}  // namespace store
