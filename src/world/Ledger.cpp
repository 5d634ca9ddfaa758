// SPDX-License-Identifier: GPL-3.0-or-later
// The town's accounts: opening months, recording bookings and the month texts.
#include "world/Ledger.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace world {

std::int64_t LedgerMonth::Net() const {
    return std::accumulate(Sums.begin(), Sums.end(), std::int64_t{0});
}

std::string LedgerMonth::Text() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d", Year, Month);
    return buf;
}

int MonthIndex(Date day) {
    return day.Year() * 12 + day.Month() - 1;
}

bool ParseMonthText(const std::string& text, LedgerMonth& month) {
    if (text.size() != 7 || text[4] != '-') {
        return false;
    }
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u}) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    const int year = std::stoi(text.substr(0, 4));
    const int m = std::stoi(text.substr(5, 2));
    if (year < 1 || m < 1 || m > 12) {
        return false;
    }
    month.Year = year;
    month.Month = m;
    return true;
}

void Ledger::OpenMonth(Date day, std::int64_t balance) {
    const int wanted = MonthIndex(day);
    if (!Months.empty() && Months.back().Index() >= wanted) {
        return;
    }
    // A long jump of the calendar adds no more empty months than are kept.
    int next = Months.empty() ? wanted : Months.back().Index() + 1;
    next = std::max(next, wanted - static_cast<int>(kMonthsKept) + 1);
    for (; next <= wanted; ++next) {
        LedgerMonth month;
        month.Year = next / 12;
        month.Month = next % 12 + 1;
        month.BalanceEnd = balance;
        Months.push_back(month);
    }
    if (Months.size() > kMonthsKept) {
        Months.erase(Months.begin(),
                     Months.begin() + static_cast<std::ptrdiff_t>(Months.size() - kMonthsKept));
    }
}

void Ledger::Record(Date day, LedgerKind kind, std::int64_t amount, std::int64_t balance) {
    OpenMonth(day, balance);
    // A booking dated before the newest month (the calendar never goes back in play) counts
    // in the newest one.
    LedgerMonth& month = Months.back();
    month.Sum(kind) += amount;
    month.BalanceEnd = balance;
}

}  // namespace world
