// Blasting the hovered tile: whatever stands there goes, an explosion plays out in its place.
#include <memory>

#include "data/RoadObjects.h"
#include "rules/Explosion.h"
#include "rules/Rules.h"
#include "world/Geometry.h"

namespace rules {

void Rules::BlastCell() {
    const std::int32_t X = state_.ViewState.HoveredX;
    const std::int32_t Y = state_.ViewState.HoveredY;
    if (!TileAccepted(X, Y)) {
        return;
    }
    const std::string cellKey = world::CellKey(X, Y);
    std::string occupant;
    std::int64_t cost = 0;
    if (const world::OccupiedTile* cell = state_.Tiles.Item(cellKey)) {
        occupant = cell->Data;
        if (const auto* object = state_.Buildings.Find(occupant); object && *object) {
            cost = (*object)->CostToClear;
        }
    }
    std::string problem;
    if (cost == 0) {
        const std::int32_t blastCost = objects_.BlastCost();  // one read of the objects file
        cost = blastCost;
        problem = data::BlastProblem(blastCost);
    } else if (cost < 0) {
        // Only a map stored by hand holds one: the game never builds with such a price.
        problem = "This area can't be cleared:\r\nits clearing price is not valid.";
    }
    // A price below zero would pay the player for blasting: it is refused like a bad phase count.
    if (!problem.empty()) {
        host_.ShowMessage(problem);
        host_.PlaySound("ERROR");
        return;
    }
    const std::int64_t charge = cost;
    if (!CanAfford(charge, "clear this area")) {
        return;
    }
    const bool occupied = state_.Tiles.Item(cellKey) != nullptr;
    if (occupied) {
        RemoveObject(occupant);
        state_.Tiles.Remove(cellKey);
    }

    auto explosion = std::make_shared<world::Building>();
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
