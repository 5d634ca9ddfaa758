// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue model: tax bookings, money at a horizon, payback and the best pick per cell.
#include "EconomyModel.h"

#include <utility>

#include "world/TaxRhythm.h"

namespace economy {

using world::kTaxIntervalDays;

// Works out which catalogue entry a budget is best spent on for a given waiting time. Analyse
// walks the grid of budgets and months and asks BestPick about each cell; BestPick compares the
// entries by MoneyAtHorizon, which relies on TaxBookings. Everything is integer arithmetic, and
// where a division rounds is part of the model.
Entry FromCatalogue(const world::CatalogueEntry& entry) {
    Entry e;
    e.Section = entry.Section;
    e.Name = entry.BuildingName;
    e.Group = entry.BuildingType;
    e.Price = entry.Cost;
    e.Tax = entry.TaxPayments;
    e.BuildDays = world::DaysToComplete(entry.PhaseDays, entry.Phases);
    e.ClearCost = entry.ClearCost;
    return e;
}

int Grid::BudgetCount() const {
    if (BudgetStep <= 0 || LastBudget < FirstBudget) {
        return 0;
    }
    // Both ends count: 5000 to 500000 in steps of 5000 gives 99 + 1 = 100. A last budget that is
    // off the step is not reached.
    return static_cast<int>((LastBudget - FirstBudget) / BudgetStep) + 1;
}

std::int64_t Grid::Budget(int index) const {
    return FirstBudget + BudgetStep * index;
}

std::int64_t TaxBookings(const Entry& entry, int months) {
    const std::int64_t sinceCompletion = kTaxIntervalDays * months - entry.BuildDays;
    // Only full intervals count: 45 days to build and 3 months leave 45 days, so one booking.
    // Without the test, -45 days would give -1.
    return sinceCompletion < 0 ? 0 : sinceCompletion / kTaxIntervalDays;
}

std::int64_t MoneyAtHorizon(const Entry& entry, std::int64_t budget, int months) {
    if (entry.Price <= 0) {
        return budget;
    }
    const std::int64_t count = budget / entry.Price;
    return budget - count * entry.Price + count * entry.Tax * TaxBookings(entry, months);
}

std::optional<int> PaybackMonths(const Entry& entry) {
    if (entry.Price <= 0) {
        return 0;
    }
    if (entry.Tax <= 0) {
        return std::nullopt;
    }
    // Rounds up: a price of 1000 and a tax of 300 need 4 bookings. With 10 build days that is day
    // 130, which falls in month 5.
    const std::int64_t bookings = (entry.Price + entry.Tax - 1) / entry.Tax;
    // The first month whose end sees that many bookings.
    const std::int64_t days = entry.BuildDays + bookings * kTaxIntervalDays;
    return static_cast<int>((days + kTaxIntervalDays - 1) / kTaxIntervalDays);
}

std::optional<std::size_t> BestPick(const std::vector<Entry>& entries, std::int64_t budget,
                                    int months) {
    std::optional<std::size_t> best;
    std::int64_t most = budget;  // the best pick must beat keeping the money
    bool shared = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::int64_t money = MoneyAtHorizon(entries[i], budget, months);
        if (money > most) {
            best = i;
            most = money;
            // A tie below the new maximum no longer matters.
            shared = false;
        } else if (best && money == most) {
            shared = true;
        }
    }
    return shared ? std::nullopt : best;
}

Analysis Analyse(std::vector<Entry> entries, const Grid& grid) {
    Analysis a;
    a.Grid = grid;
    a.Entries = std::move(entries);
    // Keeps Wins parallel to Entries; an entry that wins nowhere has an empty list.
    a.Wins.resize(a.Entries.size());
    for (int b = 0; b < grid.BudgetCount(); ++b) {
        const std::int64_t budget = grid.Budget(b);
        std::vector<int>& row = a.Best.emplace_back();
        for (int months = grid.FirstMonth; months <= grid.LastMonth; ++months) {
            const auto best = BestPick(a.Entries, budget, months);
            row.push_back(best ? static_cast<int>(*best) : -1);
            if (best) {
                a.Wins[*best].push_back({budget, months});
            }
        }
    }
    return a;
}

}  // namespace economy
