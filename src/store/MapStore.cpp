// SPDX-License-Identifier: GPL-3.0-or-later
// StoreMap and LoadMap: the map store's two operations as pure functions over a world.
#include "store/MapStore.h"

#include <exception>
#include <new>
#include <utility>

#include "data/GamePath.h"
#include "store/MapCodec.h"
#include "store/MapReplace.h"
#include "store/MapSchema.h"
#include "store/MapStoreFile.h"
#include "store/MapTexts.h"

namespace store {

namespace {

// Failed, and any value outside the enumeration, leaves the switch and ends as Failed. With no
// default label, a compiler can warn when a new failure is not mapped here.
StoreOutcome OutcomeOf(StoreFailure failure) {
    switch (failure) {
        case StoreFailure::Missing:
            return StoreOutcome::Missing;
        case StoreFailure::Damaged:
            return StoreOutcome::Damaged;
        case StoreFailure::TooNew:
            return StoreOutcome::TooNew;
        case StoreFailure::Changed:
            return StoreOutcome::Changed;
        case StoreFailure::Failed:
            break;
    }
    return StoreOutcome::Failed;
}

}  // namespace

// The texts depend on the work as well as the outcome. NoMap is silent for a load but counts as a
// failed save, and Changed has one text for both, as only a save compares the store with what was
// seen.
std::string_view StoreMessage(StoreWork work, StoreOutcome outcome) {
    const bool save = work == StoreWork::Save;
    switch (outcome) {
        case StoreOutcome::Done:
            return save ? kMapSavedText : std::string_view();
        case StoreOutcome::NoMap:
            return save ? kMapSaveFailedText : std::string_view();
        case StoreOutcome::Missing:
            return kMapMissingText;
        case StoreOutcome::Damaged:
            return save ? kMapSaveFailedText : kMapDamagedText;
        case StoreOutcome::TooNew:
            return save ? kMapSaveTooNewText : kMapTooNewText;
        case StoreOutcome::Changed:
            return kMapSaveChangedText;
        case StoreOutcome::Failed:
            break;
    }
    return save ? kMapSaveFailedText : kMapLoadFailedText;
}

std::filesystem::path MapStorePath(const std::filesystem::path& programFolder) {
    return data::ResolveGamePath(programFolder, "\\map.mdb");
}

// Encodes the world, decodes the records as a trial and only then hands them to ReplaceStore.
// Standard exceptions from these steps end up in the result, so callers look at Outcome instead of
// catching.
SaveResult StoreMap(const std::filesystem::path& store, const world::GameState& state,
                    const SaveGuard& guard) {
    SaveResult result;
    try {
        MapRecords records = EncodeMap(state);
        // A map that could not be loaded back must not take the place of one that can.
        try {
            // Only the checks matter here; the decoded world is dropped at once. The throw below
            // leaves for the outer handler, before ReplaceStore has touched the folder.
            DecodeMap(records);
        } catch (const MapStoreError& e) {
            throw MapStoreError(StoreFailure::Failed,
                                std::string("the world cannot be stored: ") + e.what());
        }
        // Saved may stay empty although the save is Done, when the new store's fingerprint could
        // not be read. The outcome is set after the call, so a throw never leaves Done behind.
        result.Saved = ReplaceStore(store, records, guard);
        result.Outcome = StoreOutcome::Done;
    } catch (const MapStoreError& e) {
        result.Outcome = OutcomeOf(e.failure());
        // A store that cannot be replaced is the save's failure, not damage to report.
        if (result.Outcome == StoreOutcome::Damaged) {
            result.Outcome = StoreOutcome::Failed;
        }
        result.Detail = e.what();
    } catch (const std::exception& e) {  // out of memory while encoding
        result.Outcome = StoreOutcome::Failed;
        result.Detail = e.what();
    }
    // Chosen after Damaged has been turned into Failed, so text and outcome agree.
    result.Message = StoreMessage(StoreWork::Save, result.Outcome);
    return result;
}

// Has two early returns, for a map and for an empty store. Only failures reach the lines after the
// handlers.
LoadResult LoadMap(const std::filesystem::path& store) {
    LoadResult result;
    try {
        // Only a regular file is opened: the game opens the store at the start, where a FIFO
        // would keep it waiting and a device would never end.
        std::error_code ec;
        // status follows links, so a link to a regular file passes. A missing file or a failed
        // query passes too and is left to the reads below.
        const std::filesystem::file_status status = std::filesystem::status(store, ec);
        if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
            throw MapStoreError(StoreFailure::Failed,
                                "the store is no regular file: " + store.string());
        }
        result.Seen = ReadStoreContent(store);
        MapRecords records = ReadMapRecords(store);
        // Without an [Information] record there is nothing to decode. Seen is kept and Message
        // stays empty, so a later guarded save can still compare against this store.
        if (!records.Information) {
            result.Outcome = StoreOutcome::NoMap;
            return result;
        }
        // DecodeMap throws on a bad record before Map is filled, so a half-built world never gets
        // into the result.
        result.Map.emplace(DecodeMap(records));
        result.Outcome = StoreOutcome::Done;
        return result;
    } catch (const MapStoreError& e) {
        result.Outcome = OutcomeOf(e.failure());
        result.Detail = e.what();
    } catch (const std::exception& e) {  // out of memory
        result.Outcome = StoreOutcome::Failed;
        result.Detail = e.what();
    }
    // Seen may already be set when the read or the decoding fails. It is dropped so that a failed
    // load hands out no fingerprint for a later save to rely on.
    result.Map.reset();
    result.Seen.reset();
    result.Message = StoreMessage(StoreWork::Load, result.Outcome);
    return result;
}

// Assigns field by field instead of replacing the whole state, because the fields not named here
// must survive the load. The containers and PropCount describe one map together, so a new map
// field in GameState needs its line here too. Afterwards loaded holds only moved-from containers
// and should not be used.
void AdoptLoadedMap(world::GameState& state, world::GameState&& loaded) noexcept {
    state.Buildings = std::move(loaded.Buildings);
    state.Tiles = std::move(loaded.Tiles);
    state.CellList = std::move(loaded.CellList);
    state.Animations = std::move(loaded.Animations);
    state.Transactions = std::move(loaded.Transactions);
    state.PropCount = loaded.PropCount;
    state.ViewState.OriginX = loaded.ViewState.OriginX;
    state.ViewState.OriginY = loaded.ViewState.OriginY;
    // The tool and its drawn selection belong to the map just replaced, so all three fields are
    // cleared together.
    state.ViewState.ToolActive = false;
    state.ViewState.SelectionDrawn = false;
    state.ViewState.Tool = world::kToolNone;
    state.Balance = loaded.Balance;
    state.CurrentDate = loaded.CurrentDate;
    state.Accounts = std::move(loaded.Accounts);
    // A loaded town starts with its calendar running.
    state.Clock.Paused = false;
}

}  // namespace store
