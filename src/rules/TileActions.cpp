// Steps shared by construction, road building and blasting: the terrain test, taking over a
// tile from a running explosion, and removing an object from the containers or placing one.
#include "rules/Rules.h"
#include "world/CellList.h"
#include "world/Geometry.h"

namespace rules {

Rules::Rules(world::GameState& state, GameHost& host, const data::RoadObjects& objects)
    : state_(state), host_(host), objects_(objects) {}

bool Rules::TileAccepted(std::int32_t x, std::int32_t y) {
    if (world::TileInsideTerrain(x, y)) {
        return true;
    }
    host_.PlaySound("ERROR");
    return false;
}

Rules::TileState Rules::ClearExplosionFor(const std::string& cellKey) {
    const world::OccupiedTile* cell = state_.Tiles.Item(cellKey);
    if (cell == nullptr) {
        return TileState::Free;
    }
    if (cell->Data.empty() || cell->Data[0] != world::kExplosionPrefix) {
        host_.ShowMessage(kOccupiedMessage);
        host_.PlaySound("ERROR");
        return TileState::Occupied;
    }
    const std::string explosion = cell->Data;  // the cell goes away below
    RemoveObject(explosion);
    state_.Tiles.Remove(cellKey);
    return TileState::ReplacedExplosion;
}

void Rules::RemoveObject(const std::string& key) {
    // Either may already be gone; that is not an error.
    state_.Animations.Remove(key);
    state_.Buildings.Remove(key);
}

void Rules::PlaceObject(const std::shared_ptr<world::Building>& object, std::int32_t X,
                        std::int32_t Y, bool newTile) {
    object->X = static_cast<float>(X);
    object->Y = static_cast<float>(Y);
    state_.Buildings.Add(object->Key, object);
    state_.Tiles.Add(object->X, object->Y, object->Key);
    if (newTile) {
        world::AddToCellList(state_.CellList, object->X, object->Y);
    }
}

}  // namespace rules
