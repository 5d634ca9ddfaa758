// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a catalogue entry on a tile.
#include <memory>
#include <optional>

#include "data/Catalogue.h"
#include "rules/Rules.h"
#include "world/Geometry.h"

namespace rules {

ActionResult Rules::Construct(world::Tile tile, const world::CatalogueEntry* entry) {
    ActionResult result;
    if (!TileAccepted(tile, result)) {
        return result;
    }
    // A catalogue entry that cannot become a building is refused before any money is asked.
    if (std::string problem = data::PlacementProblem(entry); !problem.empty()) {
        result.Refusal = std::move(problem);
        result.Sound = "ERROR";
        return result;
    }
    if (!Affordable(entry->Cost, "construct this building", result)) {
        return result;
    }
    const std::optional<bool> newTile = TakeTile(tile, result);
    if (!newTile) {
        return result;
    }
    // Every value comes from the one read of the catalogue file made when the entry was picked.
    const world::Date today = state_.CurrentDate;
    auto building = std::make_shared<world::Building>();
    building->Key = state_.PropCount.NextKey(std::string(1, world::kBuildingPrefix));
    building->Name = entry->BuildingName;
    building->BuildingType = entry->BuildingType;
    building->Cost = entry->Cost;
    building->CostToClear = entry->ClearCost;
    building->TaxPayment = entry->TaxPayments;
    building->Textures = entry->Textures;
    building->PhaseDays = data::PhaseDays(*entry);
    building->MaxPhases = data::Phases(*entry);
    building->AllowSelection = entry->AllowSelection;
    building->StartDate = today;
    building->CurPhase = 1;
    PlaceObject(building, tile, *newTile);
    if (building->MaxPhases < 2) {
        building->LastTaxPaid = today;
    } else {
        state_.Animations.Add(building->Key, world::AnimationEntry{building});
        host_.EnableAnimationTimer(true);
    }
    Accept(result, BookingKind::Construction, *building, building->Cost, "BUILD");
    return result;
}

}  // namespace rules
