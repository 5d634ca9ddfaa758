// SPDX-License-Identifier: GPL-3.0-or-later
// The loss news and the low-balance message, each given only as often as it is new.
#include "rules/FinanceWarnings.h"

#include "world/Ledger.h"
#include "world/Money.h"

namespace rules {

// Expects the loss as a positive amount; Check negates the net before passing it.
std::string LossNews(std::int64_t monthlyLoss) {
    return "Your town loses " + world::RupeeText(monthlyLoss) + " a month";
}

std::string LowBalanceMessage(std::int64_t monthsLeft) {
    if (monthsLeft <= 0) {
        return "The bank balance is below zero and\r\nthe town loses money every month.";
    }
    return "At this rate the bank balance falls\r\nbelow zero within " +
           std::to_string(monthsLeft) + (monthsLeft == 1 ? " month." : " months.");
}

void FinanceWarnings::Check(const Forecast& forecast, std::int64_t balance, world::Date today,
                            GameHost& host) {
    const std::int64_t net = forecast.Net();
    if (net >= 0) {
        // Clears the ticker only on the change from losing to not losing, not daily.
        if (losing_) {
            host.ShowNews("");
        }
        losing_ = false;
        // Forgetting the month lets a new loss be told even within the same month.
        lossMonth_ = -1;
        lowWarned_ = false;
        return;
    }
    losing_ = true;
    if (const int month = world::MonthIndex(today); month != lossMonth_) {
        lossMonth_ = month;
        host.ShowNews(LossNews(-net));
    }
    // With a net of -1000, a balance of 2500 warns, while 3000 ends at exactly zero and does not.
    const bool low = balance + kWarningMonths * net < 0;
    if (low && !lowWarned_) {
        host.ShowMessage(LowBalanceMessage(forecast.MonthsLeft.value_or(0)));
    }
    // Follows the present state, so a balance that recovers and drops again is warned about anew,
    // even while the loss goes on.
    lowWarned_ = low;
}

}  // namespace rules
