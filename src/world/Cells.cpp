// SPDX-License-Identifier: GPL-3.0-or-later
// The registry of occupied tiles.
#include "world/Cells.h"

#include <utility>

#include "world/Geometry.h"

namespace world {

OccupiedTile* TileIndex::Add(float X, float Y, std::string Data) {
    const std::string key = CellKey(X, Y);
    if (!cells_.Add(key, OccupiedTile{X, Y, std::move(Data)})) {
        return nullptr;
    }
    return cells_.Find(key);
}

}  // namespace world
