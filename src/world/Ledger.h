// SPDX-License-Identifier: GPL-3.0-or-later
// The town's accounts: per game month the money booked of each kind and the balance at its end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "world/Date.h"

namespace world {

// What money moved for, as the accounts keep it: the player's three actions, the tax of each
// kind of building and the upkeep of the buildings whose tax is negative.
enum class LedgerKind { Construction, Roads, Blasting, TaxHouses, TaxOffices, TaxParks, Upkeep };
inline constexpr std::size_t kLedgerKindCount = 7;

// One game month of the accounts.
struct LedgerMonth {
    int Year = 0;
    int Month = 0;                                      // 1..12
    std::array<std::int64_t, kLedgerKindCount> Sums{};  // rupees; costs are negative
    std::int64_t BalanceEnd = 0;  // the balance after the month's last booking or day

    std::int64_t& Sum(LedgerKind kind) { return Sums[static_cast<std::size_t>(kind)]; }
    std::int64_t Sum(LedgerKind kind) const { return Sums[static_cast<std::size_t>(kind)]; }
    std::int64_t Net() const;
    // Months counted from year 0, so consecutive months differ by one.
    int Index() const { return Year * 12 + Month - 1; }
    std::string Text() const;  // "2005-01"

    bool operator==(const LedgerMonth&) const = default;
};

// The last months of the accounts, oldest first, one entry per month without gaps.
struct Ledger {
    static constexpr std::size_t kMonthsKept = 24;

    std::vector<LedgerMonth> Months;

    // The month of `day` becomes the newest one: the months since the newest kept are added,
    // holding nothing and ending with `balance`, and the oldest beyond the kept ones go.
    // A day before the newest month changes nothing.
    void OpenMonth(Date day, std::int64_t balance);
    // Adds an amount booked on `day`, after which the balance is `balance`.
    void Record(Date day, LedgerKind kind, std::int64_t amount, std::int64_t balance);

    bool operator==(const Ledger&) const = default;
};

// The month index (see LedgerMonth::Index) of a day.
int MonthIndex(Date day);
// "2005-01" to a month (Year and Month only); false for any other text or a year outside
// 1..9999.
bool ParseMonthText(const std::string& text, LedgerMonth& month);

}  // namespace world
