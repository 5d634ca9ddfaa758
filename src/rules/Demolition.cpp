// Blasting the hovered tile: whatever stands there goes, an explosion plays out in its place.
#include <cstdlib>
#include <memory>

#include "data/RoadObjects.h"
#include "rules/Explosion.h"
#include "rules/Rules.h"
#include "world/Geometry.h"

namespace rules {

void Rules::BlastCell() {
    const std::int32_t X = state_.ViewState.CX;
    const std::int32_t Y = state_.ViewState.CY;
    if (!TileAccepted(X, Y)) {
        return;
    }
    const std::string cellKey = world::CellKey(X, Y);
    std::string occupant;
    std::int64_t cost = 0;
    if (const world::cCell* cell = state_.cCells.Item(cellKey)) {
        occupant = cell->Data;
        if (const auto* object = state_.Buildings.Find(occupant); object && *object) {
            cost = (*object)->CostToClear;
        }
    }
    if (cost == 0) {
        cost = objects_.BlastCost();
    }
    // The charge is the amount's magnitude, so the check uses it too: a negative price in the
    // objects file must not let a player without money blast.
    const std::int64_t charge = std::llabs(cost);
    if (!CanAfford(charge, "clear this area")) {
        return;
    }
    const bool occupied = state_.cCells.Item(cellKey) != nullptr;
    if (occupied) {
        RemoveObject(occupant);
        state_.cCells.Remove(cellKey);
    }

    auto explosion = std::make_shared<world::cBuilding>();
    explosion->Key = state_.PropCount.NextKey(std::string(1, world::kExplosionPrefix));
    explosion->BuildingType = world::kExplosionType;
    explosion->Textures = ExplosionTextures();
    explosion->StartDate = state_.CurrentDate;
    explosion->PhaseDays = 1;
    explosion->MaxPhases = static_cast<std::int16_t>(explosion->Textures.size());
    explosion->CurPhase = 1;
    PlaceObject(explosion, X, Y, !occupied);
    state_.Animations.Add(explosion->Key, world::AnimationEntry{explosion});
    host_.EnableAnimationTimer(true);
    AddTransaction(explosion->X, explosion->Y, -charge, false);
    host_.Render();
    host_.PlaySound("BLAST");
}

}  // namespace rules
