// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the objects file: road shapes and prices, the blast price.
#include "data/RoadObjects.h"

#include <algorithm>
#include <utility>

#include "data/Ini.h"

namespace data {

RoadObjects::RoadObjects(std::filesystem::path file) : file_(std::move(file)) {}

std::vector<std::string> RoadObjects::LoadRoadData() const {
    // The palette holds eleven buttons: a larger count offers the first eleven shapes.
    const std::int32_t count = std::clamp(ReadININumber(file_, "Road", "TexCount"), 0, kMaxShapes);
    std::vector<std::string> shapes;
    shapes.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 1; i <= count; ++i) {
        shapes.push_back(ReadINI(file_, "Road", "Texture" + std::to_string(i), "", false));
    }
    return shapes;
}

RoadPrices RoadObjects::ReadRoadPrices() const {
    const IniSnapshot ini(file_);
    return RoadPrices{ini.Number("Road", "Cost"), ini.Number("Road", "ClearCost")};
}

std::int32_t RoadObjects::BlastCost() const {
    return ReadININumber(file_, "Blast", "Cost");
}

std::string RoadProblem(const RoadPrices& prices) {
    // A price below zero would pay the player for building or clearing.
    if (prices.Cost < 0) {
        return "This road can't be built:\r\nits price is not valid.";
    }
    if (prices.ClearCost < 0) {
        return "This road can't be built:\r\nits clearing price is not valid.";
    }
    return {};
}

std::string BlastProblem(std::int32_t blastCost) {
    if (blastCost < 0) {
        return "This area can't be cleared:\r\nthe blasting price is not valid.";
    }
    return {};
}

}  // namespace data
