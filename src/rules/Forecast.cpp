// SPDX-License-Identifier: GPL-3.0-or-later
// The forecast, read off the buildings with the daily cycle's own rules.
#include "rules/Forecast.h"

#include <algorithm>
#include <utility>

#include "world/Objects.h"
#include "world/TaxRhythm.h"

namespace rules {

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
                world::DaysBetween(today, b->LastTaxPaid.AddDays(world::kTaxIntervalDays));
            if (dueIn < 1 || dueIn > world::kTaxIntervalDays) {
                continue;
            }
            (b->TaxPayment < 0 ? f.Upkeep30Days : f.Tax30Days) += b->TaxPayment;
            continue;
        }
        if (b->CurPhase > b->MaxPhases) {
            continue;  // only a map stored by hand holds one; it never books
        }
        const std::int64_t span = world::DaysToComplete(b->PhaseDays, b->MaxPhases);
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
