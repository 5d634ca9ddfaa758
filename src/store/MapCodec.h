// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a world into the map store's records and checked records back into a new world.
#pragma once

#include "store/MapRecords.h"
#include "world/GameState.h"

namespace store {

// The records one save writes: every object, the animating objects' keys (money labels left
// out), CellList, PropCount, the view origin, the balance and the date.
MapRecords EncodeMap(const world::GameState& state);

// Rebuilds a world from records that hold an [Information] record, checking every value first:
// a tile that is not a valid origin inside the map, two objects on one tile, a duplicate or
// malformed key, a key above PropCount, phases or textures out of range, an unknown animating
// key, a CellList that does not match the objects, a view origin off the map. Anything wrong
// throws MapStoreError (Damaged); the caller's world is never touched. The new world's view holds
// only the stored view origin OriginX, OriginY; its balance and date are the stored ones.
world::GameState DecodeMap(const MapRecords& records);

}  // namespace store
