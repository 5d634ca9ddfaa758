// Placing the catalogue's selected building on the hovered tile.
#include <memory>

#include "data/Catalogue.h"
#include "rules/Rules.h"
#include "world/Geometry.h"

namespace rules {

void Rules::ConstructBuilding() {
    const std::int32_t X = state_.ViewState.CX;
    const std::int32_t Y = state_.ViewState.CY;
    if (!TileAccepted(X, Y)) {
        return;
    }
    // A catalogue entry that cannot become a building is refused before any money is asked.
    if (const std::string problem = catalogue_.PlacementProblem(); !problem.empty()) {
        host_.ShowMessage(problem);
        host_.PlaySound("ERROR");
        return;
    }
    if (!CanAfford(catalogue_.Cost(), "construct this building")) {
        return;
    }
    const std::string cellKey = world::CellKey(X, Y);
    const TileState tile = ClearExplosionFor(cellKey);
    if (tile == TileState::Occupied) {
        return;
    }

    const world::Date today = host_.CurrentDate();
    auto building = std::make_shared<world::cBuilding>();
    building->Key = state_.PropCount.NextKey(std::string(1, world::kBuildingPrefix));
    building->Name = catalogue_.BuildingName();
    building->BuildingType = catalogue_.BuildingType();
    building->Cost = catalogue_.Cost();
    building->CostToClear = catalogue_.ClearCost();
    building->TaxPayment = catalogue_.TaxPayments();
    building->Textures = catalogue_.Textures();
    building->PhaseDays = catalogue_.PhaseDays();
    building->MaxPhases = catalogue_.Phases();
    building->AllowSelection = catalogue_.AllowSelection();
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
