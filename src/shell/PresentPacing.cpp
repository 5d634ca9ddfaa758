// SPDX-License-Identifier: GPL-3.0-or-later
// The present timer's delay, paced by the display's refresh while the view is dragged.
#include "shell/PresentPacing.h"

#include <algorithm>

namespace shell {

std::uint32_t RefreshPeriodMs(int refreshHz) {
    const int hz = refreshHz <= 0 ? kAssumedRefreshHz
                                  : std::clamp(refreshHz, kLowestRefreshHz, kHighestRefreshHz);
    return static_cast<std::uint32_t>((1000 + hz - 1) / hz);
}

std::uint32_t PresentDelayMs(std::uint64_t now, std::uint64_t lastPresent, bool dragging,
                             int refreshHz) {
    constexpr std::uint32_t kDelayMs = 1;
    if (!dragging || lastPresent > now) {
        return kDelayMs;
    }
    const std::uint64_t due = lastPresent + RefreshPeriodMs(refreshHz);
    return due > now ? std::max<std::uint32_t>(kDelayMs, static_cast<std::uint32_t>(due - now))
                     : kDelayMs;
}

}  // namespace shell
