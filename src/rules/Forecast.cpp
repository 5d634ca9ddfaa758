// SPDX-License-Identifier: GPL-3.0-or-later
// The forecast, read off the buildings with the daily cycle's own rules.
#include "rules/Forecast.h"

#include <algorithm>
#include <utility>

#include "world/Objects.h"

namespace rules {

namespace {

// The daily cycle books a complete building's tax on the day 30 days after its last one.
constexpr std::int64_t kTaxIntervalDays = 30;

}  // namespace

Forecast ForecastFinances(const world::GameState& state) {
    Forecast f;
    const world::Date today = state.CurrentDate;
    for (const auto& entry : state.Buildings) {
        const world::Building* b = entry.Value.get();
        if (b == nullptr || world::IsNonCatalogue(*b)) {
            continue;
        }
        if (b->CurPhase == b->MaxPhases) {
            // Due within the next 30 days: the day after today up to 30 days from now.
            const std::int64_t dueIn =
                world::DaysBetween(today, b->LastTaxPaid.AddDays(kTaxIntervalDays));
            if (dueIn < 1 || dueIn > kTaxIntervalDays) {
                continue;
            }
            (b->TaxPayment < 0 ? f.Upkeep30Days : f.Tax30Days) += b->TaxPayment;
            continue;
        }
        if (b->CurPhase > b->MaxPhases) {
            continue;  // only a map stored by hand holds one; it never books
        }
        // The last phase comes once (MaxPhases - 1) phase spans have passed since the start.
        const std::int64_t span =
            std::max<std::int64_t>(0, static_cast<std::int64_t>(b->MaxPhases) - 1) * b->PhaseDays;
        f.TaxWhenComplete += b->TaxPayment;
        f.Completions.push_back(
            {b->Name, b->TaxPayment, std::max(today, b->StartDate.AddDays(span))});
    }
    std::stable_sort(f.Completions.begin(), f.Completions.end(),
                     [](const Completion& a, const Completion& b) { return a.Day < b.Day; });
    if (f.Net() < 0) {
        f.MonthsLeft = state.Balance <= 0 ? 0 : state.Balance / -f.Net();
    }
    return f;
}

}  // namespace rules
