// SPDX-License-Identifier: GPL-3.0-or-later
// Steps shared by construction, road building and blasting: the terrain test, what stands on a
// tile, clearing it, and placing a new object.
#include "rules/Rules.h"
#include "world/CellList.h"
#include "world/Geometry.h"

namespace rules {

Rules::Rules(world::GameState& state, GameHost& host, const data::RoadObjects& objects)
    : state_(state), host_(host), objects_(objects) {}

bool Rules::TileAccepted(world::Tile tile, ActionResult& result) {
    if (world::TileInsideTerrain(tile.X, tile.Y)) {
        return true;
    }
    result.Sound = "ERROR";
    return false;
}

Rules::TileState Rules::StateOf(const std::string& cellKey) const {
    const world::OccupiedTile* cell = state_.Tiles.Item(cellKey);
    if (cell == nullptr) {
        return TileState::Free;
    }
    // A running explosion gives way to whatever is put on its tile.
    if (!cell->Data.empty() && cell->Data[0] == world::kExplosionPrefix) {
        return TileState::Explosion;
    }
    return TileState::Occupied;
}

void Rules::ClearTile(const std::string& cellKey) {
    const world::OccupiedTile* cell = state_.Tiles.Item(cellKey);
    if (cell == nullptr) {
        return;
    }
    const std::string occupant = cell->Data;  // the cell goes away below
    RemoveObject(occupant);
    state_.Tiles.Remove(cellKey);
}

std::optional<bool> Rules::TakeTile(world::Tile tile, ActionResult& result) {
    const std::string cellKey = world::CellKey(tile.X, tile.Y);
    const TileState before = StateOf(cellKey);
    if (before == TileState::Occupied) {
        result.Refusal = kOccupiedMessage;
        result.Sound = "ERROR";
        return std::nullopt;
    }
    ClearTile(cellKey);
    return before == TileState::Free;
}

void Rules::RemoveObject(const std::string& key) {
    // Either may already be gone; that is not an error.
    state_.Animations.Remove(key);
    state_.Buildings.Remove(key);
}

void Rules::PlaceObject(const std::shared_ptr<world::Building>& object, world::Tile tile,
                        bool newTile) {
    object->X = static_cast<float>(tile.X);
    object->Y = static_cast<float>(tile.Y);
    state_.Buildings.Add(object->Key, object);
    state_.Tiles.Add(object->X, object->Y, object->Key);
    if (newTile) {
        world::AddToCellList(state_.CellList, object->X, object->Y);
    }
}

}  // namespace rules
