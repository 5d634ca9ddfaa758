// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of the accounts' columns: each amount of world::LedgerMonth with its [Ledger]
// column, after the month and before the balance at its end.
#pragma once

#include <array>
#include <string_view>

#include "world/Ledger.h"

namespace store {

// One amount: the column that stores it and the kind of booking it sums.
struct LedgerAmountField {
    std::string_view Column;
    world::LedgerKind Kind;
};

// [Month] is the month as TEXT "YYYY-MM"; every other column is an INTEGER of rupees.
inline constexpr std::string_view kLedgerMonthColumn = "Month";
inline constexpr std::string_view kLedgerBalanceColumn = "BalanceEnd";

// The amounts in the order of their columns. The store's layout depends on this order and the
// names: they change only with a new store version.
inline constexpr std::array<LedgerAmountField, world::kLedgerKindCount> kLedgerAmountFields = {{
    {"Construction", world::LedgerKind::Construction},
    {"Roads", world::LedgerKind::Roads},
    {"Blasting", world::LedgerKind::Blasting},
    {"TaxHouses", world::LedgerKind::TaxHouses},
    {"TaxOffices", world::LedgerKind::TaxOffices},
    {"TaxParks", world::LedgerKind::TaxParks},
    {"Upkeep", world::LedgerKind::Upkeep},
}};

// Every column of [Ledger] in order: the month, the amounts, the balance at the month's end.
inline constexpr auto kLedgerColumns = [] {
    std::array<std::string_view, world::kLedgerKindCount + 2> columns{};
    columns[0] = kLedgerMonthColumn;
    for (std::size_t i = 0; i < kLedgerAmountFields.size(); ++i) {
        columns[i + 1] = kLedgerAmountFields[i].Column;
    }
    columns[columns.size() - 1] = kLedgerBalanceColumn;
    return columns;
}();

}  // namespace store
