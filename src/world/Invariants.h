// SPDX-License-Identifier: GPL-3.0-or-later
// Consistency check of a whole world: every rule that ties the containers together.
#pragma once

#include <string>
#include <vector>

#include "world/GameState.h"

namespace world {

// Describes every broken rule (empty when the world is consistent):
// 1. every OccupiedTile sits under its own tile's key and names an object of Buildings on that
// tile;
// 2. every object of Buildings is on a valid tile whose OccupiedTile names it, and CellList
// (sorted,
//    without duplicates) holds exactly one entry per object and no other;
// 3. Animations holds exactly the buildings under construction, the explosions and the money
//    labels of Transactions, each as the very object those lists hold;
// 4. PropCount is at least the number of every key in use.
std::vector<std::string> CheckInvariants(const GameState& state);

}  // namespace world
