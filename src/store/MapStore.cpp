// SaveMap and LoadMap: the map store's two operations as pure functions over a world.
#include "store/MapStore.h"

#include <exception>
#include <new>
#include <utility>

#include "data/GamePath.h"
#include "store/MapReplace.h"
#include "store/MapSchema.h"
#include "store/MapStoreFile.h"
#include "store/MapTexts.h"

namespace store {

namespace {

StoreOutcome OutcomeOf(StoreFailure failure) {
    switch (failure) {
        case StoreFailure::Missing:
            return StoreOutcome::Missing;
        case StoreFailure::Damaged:
            return StoreOutcome::Damaged;
        case StoreFailure::TooNew:
            return StoreOutcome::TooNew;
        case StoreFailure::Failed:
            break;
    }
    return StoreOutcome::Failed;
}

}  // namespace

std::filesystem::path MapStorePath(const std::filesystem::path& programFolder) {
    return data::ResolveGamePath(programFolder, "\\map.mdb");
}

SaveResult StoreMap(const std::filesystem::path& store, const world::GameState& state,
                    std::int32_t balance, world::Date currentDate) {
    SaveResult result;
    try {
        MapRecords records = EncodeMap(state, balance, currentDate);
        // A map that could not be loaded back must not take the place of one that can.
        try {
            DecodeMap(records);
        } catch (const MapStoreError& e) {
            throw MapStoreError(StoreFailure::Failed,
                                std::string("the world cannot be stored: ") + e.what());
        }
        ReplaceStore(store, records);
        result.Outcome = StoreOutcome::Done;
        result.Message = kMapSavedText;
        result.Compacted = true;
    } catch (const MapStoreError& e) {
        result.Outcome = OutcomeOf(e.failure());
        if (result.Outcome == StoreOutcome::Damaged) {
            result.Outcome = StoreOutcome::Failed;
        }
        result.Detail = e.what();
    } catch (const std::exception& e) {  // out of memory while encoding
        result.Outcome = StoreOutcome::Failed;
        result.Detail = e.what();
    }
    if (!result.Ok()) {
        result.Compacted = false;
        switch (result.Outcome) {
            case StoreOutcome::Missing:
                result.Message = kMapMissingText;
                break;
            case StoreOutcome::TooNew:
                result.Message = kMapSaveTooNewText;
                break;
            default:
                result.Message = kMapSaveFailedText;
                break;
        }
    }
    return result;
}

SaveResult SaveMap(const std::filesystem::path& store, const world::GameState& state,
                   std::int32_t balance, world::Date currentDate) {
    return StoreMap(store, state, balance, currentDate);
}

LoadResult LoadMap(const std::filesystem::path& store) {
    LoadResult result;
    try {
        MapRecords records = ReadMapRecords(store);
        if (!records.Information) {
            result.Outcome = StoreOutcome::NoMap;
            return result;
        }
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
    result.Map.reset();
    switch (result.Outcome) {
        case StoreOutcome::Missing:
            result.Message = kMapMissingText;
            break;
        case StoreOutcome::Damaged:
            result.Message = kMapDamagedText;
            break;
        case StoreOutcome::TooNew:
            result.Message = kMapTooNewText;
            break;
        default:
            result.Message = kMapLoadFailedText;
            break;
    }
    return result;
}

void AdoptLoadedMap(world::GameState& state, LoadedMap&& loaded) noexcept {
    world::GameState& next = loaded.State;
    state.Buildings = std::move(next.Buildings);
    state.Tiles = std::move(next.Tiles);
    state.CellList = std::move(next.CellList);
    state.Animations = std::move(next.Animations);
    state.Transactions = std::move(next.Transactions);
    state.PropCount = next.PropCount;
    state.ViewState.OriginX = next.ViewState.OriginX;
    state.ViewState.OriginY = next.ViewState.OriginY;
    state.ViewState.ToolActive = false;
    state.ViewState.SelectionDrawn = false;
    state.ViewState.Tool = world::kToolNone;
    state.Balance = loaded.Balance;
    state.CurrentDate = loaded.CurrentDate;
    // A loaded town starts with its calendar running.
    state.Clock.Paused = false;
}

}  // namespace store
