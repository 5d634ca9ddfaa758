// SPDX-License-Identifier: GPL-3.0-or-later
// A player's simple model of the catalogue: spend a budget on one entry, wait, count the money.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "world/CatalogueEntry.h"

namespace economy {

// What the model needs of a catalogue entry.
struct Entry {
    std::string Section;  // "House2"
    std::string Name;
    std::string Group;  // "Park", "House" or "Office"
    std::int64_t Price = 0;
    std::int64_t Tax = 0;        // booked every 30 days once complete; below 0 an upkeep
    std::int64_t BuildDays = 0;  // days from placement to completion
    std::int64_t ClearCost = 0;
};

// The entry as construction would place it: a building with fewer than two phases is complete
// on the day it is placed, any other after PhaseDays x (Phases - 1) days.
Entry FromCatalogue(const world::CatalogueEntry& entry);

// The budgets and horizons the model is asked about.
struct Grid {
    std::int64_t FirstBudget = 5000;
    std::int64_t LastBudget = 500000;
    std::int64_t BudgetStep = 5000;
    int FirstMonth = 1;
    int LastMonth = 60;

    int BudgetCount() const;
    std::int64_t Budget(int index) const;
    int MonthCount() const { return LastMonth - FirstMonth + 1; }
};

// Tax bookings of one building placed on day 0 by the end of the given month (day 30 x months):
// it books on every 30th day after its completion.
std::int64_t TaxBookings(const Entry& entry, int months);

// The money at the horizon when the whole budget buys as many of the entry as it can on day 0
// and the rest stays in the bank. An entry without a price is never bought: the budget stays.
std::int64_t MoneyAtHorizon(const Entry& entry, std::int64_t budget, int months);

// The month after placement in which one building's taxes have repaid its price; nothing when
// its tax never does.
std::optional<int> PaybackMonths(const Entry& entry);

// The index of the entry that leaves more money at the horizon than every other one and more
// than the budget; nothing when none does (or two share the most).
std::optional<std::size_t> BestPick(const std::vector<Entry>& entries, std::int64_t budget,
                                    int months);

// One place on the grid.
struct Cell {
    std::int64_t Budget = 0;
    int Months = 0;
};

struct Analysis {
    economy::Grid Grid;
    std::vector<Entry> Entries;
    // The best pick per budget (outer, in grid order) and month (inner, first month first);
    // -1 where no entry is.
    std::vector<std::vector<int>> Best;
    // Per entry, the cells where it is the best pick.
    std::vector<std::vector<Cell>> Wins;
};

Analysis Analyse(std::vector<Entry> entries, const Grid& grid = {});

}  // namespace economy
