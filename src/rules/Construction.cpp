// Placing the picked catalogue entry on the hovered tile.
#include <memory>

#include "data/Catalogue.h"
#include "rules/Rules.h"
#include "world/Geometry.h"

namespace rules {

void Rules::ConstructBuilding() {
    const std::int32_t X = state_.ViewState.HoveredX;
    const std::int32_t Y = state_.ViewState.HoveredY;
    if (!TileAccepted(X, Y)) {
        return;
    }
    // Every value comes from the one read of the catalogue file made when the entry was picked.
    const world::CatalogueEntry* entry = state_.PickedBuilding ? &*state_.PickedBuilding : nullptr;
    // A catalogue entry that cannot become a building is refused before any money is asked.
    if (const std::string problem = data::PlacementProblem(entry); !problem.empty()) {
        host_.ShowMessage(problem);
        host_.PlaySound("ERROR");
        return;
    }
    if (!CanAfford(entry->Cost, "construct this building")) {
        return;
    }
    const std::string cellKey = world::CellKey(X, Y);
    const TileState tile = ClearExplosionFor(cellKey);
    if (tile == TileState::Occupied) {
        return;
    }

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
    PlaceObject(building, X, Y, tile != TileState::ReplacedExplosion);
    if (building->MaxPhases < 2) {
        building->LastTaxPaid = today;
    } else {
        state_.Animations.Add(building->Key, world::AnimationEntry{building});
        host_.EnableAnimationTimer(true);
    }
    AddTransaction(building->X, building->Y, -std::int64_t{building->Cost}, false);
    host_.Render();
    host_.PlaySound("BUILD");
}

}  // namespace rules
