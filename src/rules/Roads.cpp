// Laying the selected road shape on the hovered tile.
#include <memory>

#include "data/RoadObjects.h"
#include "rules/Rules.h"
#include "world/Geometry.h"

namespace rules {

namespace {
constexpr const char* kNoRoadMessage = "There is no road to build:\r\nno road shape is chosen.";
}  // namespace

void Rules::BuildRoad() {
    const std::int32_t X = state_.ViewState.HoveredX;
    const std::int32_t Y = state_.ViewState.HoveredY;
    if (!TileAccepted(X, Y)) {
        return;
    }
    // Both prices come from one read of the objects file.
    const data::RoadPrices prices = objects_.ReadRoadPrices();
    const std::int32_t clearCost = prices.ClearCost;
    const std::int32_t cost = prices.Cost;
    // With no shape in the objects file the palette has nothing pressed; an invisible road
    // piece would only confuse, so the click is refused.
    const std::string shape = state_.SelectedRoad;
    if (shape.empty()) {
        host_.ShowMessage(kNoRoadMessage);
        host_.PlaySound("ERROR");
        return;
    }
    if (const std::string problem = data::RoadProblem(prices); !problem.empty()) {
        host_.ShowMessage(problem);
        host_.PlaySound("ERROR");
        return;
    }
    if (!CanAfford(cost, "build road")) {
        return;
    }
    const std::string cellKey = world::CellKey(X, Y);
    const TileState tile = ClearExplosionFor(cellKey);
    if (tile == TileState::Occupied) {
        return;
    }

    auto road = std::make_shared<world::Building>();
    road->Key = state_.PropCount.NextKey(std::string(1, world::kRoadPrefix));
    road->Name = "Road";
    road->BuildingType = world::kRoadType;
    road->Cost = cost;
    road->CostToClear = clearCost;
    road->Textures = {shape};
    road->StartDate = state_.CurrentDate;
    road->PhaseDays = 1;
    road->CurPhase = 1;
    road->MaxPhases = 1;
    PlaceObject(road, X, Y, tile != TileState::ReplacedExplosion);
    AddTransaction(road->X, road->Y, -std::int64_t{cost}, false);
    host_.Render();
    host_.PlaySound("BUILD");
}

}  // namespace rules
