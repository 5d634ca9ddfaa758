// Turns a world into the map store's records and checked records back into a new world.
#pragma once

#include <cstdint>

#include "store/MapRecords.h"
#include "world/Date.h"
#include "world/GameState.h"

namespace store {

// A map read from the store: a complete new world (its view holds only the stored view origin
// OriginX, OriginY) with the balance and the game date that were saved with it.
struct LoadedMap {
    world::GameState State;
    std::int32_t Balance = 0;
    world::Date CurrentDate;
};

// The records one save writes: every object, the animating objects' keys (money labels left
// out), CellList, PropCount, the view origin, the balance and the date.
MapRecords EncodeMap(const world::GameState& state, std::int32_t balance, world::Date currentDate);

// Rebuilds a world from records that hold an [Information] record, checking every value first:
// a tile that is not a valid origin inside the map, two objects on one tile, a duplicate or
// malformed key, a key above PropCount, phases or textures out of range, an unknown animating
// key, a CellList that does not match the objects, a view origin off the map. Anything wrong
// throws MapStoreError (Damaged); the caller's world is never touched.
LoadedMap DecodeMap(const MapRecords& records);

}  // namespace store
