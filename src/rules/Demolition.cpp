// SPDX-License-Identifier: GPL-3.0-or-later
// Blasting a tile: whatever stands there goes, an explosion plays out in its place.
#include <memory>

#include "data/RoadObjects.h"
#include "rules/Explosion.h"
#include "rules/Rules.h"
#include "world/Geometry.h"

namespace rules {

ActionResult Rules::Blast(world::Tile tile) {
    ActionResult result;
    if (!TileAccepted(tile, result)) {
        return result;
    }
    const std::string cellKey = world::CellKey(tile.X, tile.Y);
    std::int64_t cost = 0;
    // A building that costs upkeep can always be cleared, whatever the balance: otherwise its
    // upkeep, once it has taken the balance below zero, would keep the town there for ever.
    bool costsUpkeep = false;
    if (const world::OccupiedTile* cell = state_.Tiles.Item(cellKey)) {
        if (const auto* object = state_.Buildings.Find(cell->Data); object && *object) {
            cost = (*object)->CostToClear;
            costsUpkeep = !world::IsNonCatalogue(**object) && (*object)->TaxPayment < 0;
        }
    }
    std::string problem;
    if (cost == 0) {
        const std::int32_t blastCost = objects_.BlastCost();  // one read of the objects file
        cost = blastCost;
        problem = data::BlastProblem(blastCost);
    } else if (cost < 0) {
        // Only a map stored by hand holds one: the game never builds with such a price. A price
        // below zero would pay the player for blasting.
        problem = "This area can't be cleared:\r\nits clearing price is not valid.";
    }
    if (!problem.empty()) {
        result.Refusal = std::move(problem);
        result.Sound = "ERROR";
        return result;
    }
    if (!costsUpkeep && !Affordable(cost, "clear this area", result)) {
        return result;
    }

    const bool occupied = StateOf(cellKey) != TileState::Free;
    ClearTile(cellKey);
    auto explosion = std::make_shared<world::Building>();
    explosion->Key = state_.PropCount.NextKey(std::string(1, world::kExplosionPrefix));
    explosion->BuildingType = world::kExplosionType;
    explosion->Textures = ExplosionTextures();
    explosion->StartDate = state_.CurrentDate;
    explosion->PhaseDays = 1;
    explosion->MaxPhases = static_cast<std::int16_t>(explosion->Textures.size());
    explosion->CurPhase = 1;
    PlaceObject(explosion, tile, !occupied);
    state_.Animations.Add(explosion->Key, world::AnimationEntry{explosion});
    host_.EnableAnimationTimer(true);
    Accept(result, BookingKind::Blasting, *explosion, cost, "BLAST");
    return result;
}

}  // namespace rules
