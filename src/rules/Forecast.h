// SPDX-License-Identifier: GPL-3.0-or-later
// Where the town's money is heading: what the next 30 days book by the rules of the daily
// cycle, what the buildings going up will add, and how long the balance lasts at that rate.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "world/Date.h"
#include "world/GameState.h"

namespace rules {

// A building going up: its monthly tax once complete and the day it completes.
struct Completion {
    std::string Name;
    std::int32_t Tax = 0;
    world::Date Day;

    bool operator==(const Completion&) const = default;
};

struct Forecast {
    std::int64_t Tax30Days = 0;           // tax the complete buildings book in the next 30 days
    std::int64_t Upkeep30Days = 0;        // upkeep they book then (negative)
    std::int64_t TaxWhenComplete = 0;     // monthly tax the buildings going up will add
    std::vector<Completion> Completions;  // soonest first
    // Whole months the balance covers at the rate of the next 30 days; none when the town
    // does not lose money.
    std::optional<std::int64_t> MonthsLeft;

    std::int64_t Net() const { return Tax30Days + Upkeep30Days; }
    bool operator==(const Forecast&) const = default;
};

// The forecast for the world as it stands on its current date.
Forecast ForecastFinances(const world::GameState& state);

}  // namespace rules
