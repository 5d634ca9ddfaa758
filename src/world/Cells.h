// SPDX-License-Identifier: GPL-3.0-or-later
// TileIndex: the registry of occupied tiles, keyed by the cell key "x,y".
#pragma once

#include <cstddef>
#include <string>

#include "world/KeyedList.h"
#include "world/Objects.h"

namespace world {

class TileIndex {
public:
    using const_iterator = KeyedList<OccupiedTile>::const_iterator;

    // Registers a cell for the tile (X, Y) naming the object `Data` and returns it. A tile that
    // is registered already is left as it is and nullptr is returned.
    OccupiedTile* Add(float X, float Y, std::string Data);
    // The cell under the key, or nullptr when the tile is bare grass.
    const OccupiedTile* Item(const std::string& key) const { return cells_.Find(key); }
    OccupiedTile* Item(const std::string& key) { return cells_.Find(key); }
    // Unregisters the cell; false when the key was not registered.
    bool Remove(const std::string& key) { return cells_.Remove(key); }
    std::size_t Count() const { return cells_.Count(); }
    // Changes whenever a cell may have changed (see KeyedList::Stamp).
    std::uint64_t Stamp() const { return cells_.Stamp(); }
    void Clear() { cells_.Clear(); }

    // Iteration in registration order over entries with .Key and .Value (the OccupiedTile).
    const_iterator begin() const { return cells_.begin(); }
    const_iterator end() const { return cells_.end(); }

private:
    KeyedList<OccupiedTile> cells_;
};

}  // namespace world
