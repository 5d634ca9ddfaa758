// SPDX-License-Identifier: GPL-3.0-or-later
// Laying a road piece on a tile.
#include <memory>
#include <optional>

#include "data/RoadObjects.h"
#include "rules/Rules.h"
#include "world/Geometry.h"

namespace rules {

namespace {
constexpr const char* kNoRoadMessage = "There is no road to build:\r\nno road shape is chosen.";
}  // namespace

ActionResult Rules::LayRoad(world::Tile tile, const std::string& shape) {
    ActionResult result;
    if (!TileAccepted(tile, result)) {
        return result;
    }
    // Both prices come from one read of the objects file.
    const data::RoadPrices prices = objects_.ReadRoadPrices();
    // With no shape in the objects file the palette has nothing pressed; an invisible road
    // piece would only confuse, so the click is refused.
    std::string problem = shape.empty() ? kNoRoadMessage : data::RoadProblem(prices);
    if (!problem.empty()) {
        result.Refusal = std::move(problem);
        result.Sound = "ERROR";
        return result;
    }
    if (!Affordable(prices.Cost, "build road", result)) {
        return result;
    }
    const std::optional<bool> newTile = TakeTile(tile, result);
    if (!newTile) {
        return result;
    }
    auto road = std::make_shared<world::Building>();
    road->Key = state_.PropCount.NextKey(std::string(1, world::kRoadPrefix));
    road->Name = "Road";
    road->BuildingType = world::kRoadType;
    road->Cost = prices.Cost;
    road->CostToClear = prices.ClearCost;
    road->Textures = {shape};
    road->StartDate = state_.CurrentDate;
    road->PhaseDays = 1;
    road->CurPhase = 1;
    road->MaxPhases = 1;
    PlaceObject(road, tile, *newTile);
    Accept(result, BookingKind::Road, *road, prices.Cost, "BUILD");
    return result;
}

}  // namespace rules
