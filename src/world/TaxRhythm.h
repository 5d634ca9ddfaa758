// SPDX-License-Identifier: GPL-3.0-or-later
// When a building books its tax: complete after one phase span per phase beyond the first, then
// every 30 days.
#pragma once

#include <cstdint>

namespace world {

// A complete building books its tax on the day this many days after its last one.
inline constexpr std::int64_t kTaxIntervalDays = 30;

// Days from a building's start to its last phase, phases advancing on their exact days.
constexpr std::int64_t DaysToComplete(std::int64_t phaseDays, std::int64_t phases) {
    return phases < 2 ? 0 : phaseDays * (phases - 1);
}

}  // namespace world
