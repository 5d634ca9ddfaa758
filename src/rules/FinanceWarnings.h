// SPDX-License-Identifier: GPL-3.0-or-later
// Warnings before the money runs out: the ticker once a game month while the town loses money,
// the message window once when the balance will fall below zero within three months.
#pragma once

#include <cstdint>
#include <string>

#include "rules/Forecast.h"
#include "rules/GameHost.h"
#include "world/Date.h"

namespace rules {

// "Your town loses Rs. 1,250 a month".
std::string LossNews(std::int64_t monthlyLoss);
// The message for a balance that falls below zero in that many whole months.
std::string LowBalanceMessage(std::int64_t monthsLeft);

class FinanceWarnings {
public:
    static constexpr std::int64_t kWarningMonths = 3;

    // Looks at the day's forecast and warns as due; nothing is said twice for one state of
    // affairs. The ticker is cleared once the town no longer loses money.
    void Check(const Forecast& forecast, std::int64_t balance, world::Date today, GameHost& host);

private:
    int lossMonth_ = -1;  // the month index the loss was last told in
    bool losing_ = false;
    bool lowWarned_ = false;
};

}  // namespace rules
