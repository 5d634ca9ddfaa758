// SPDX-License-Identifier: GPL-3.0-or-later
// How soon a new frame of the view goes on screen: at once, or while the view is dragged, no
// sooner than the display can show another picture.
#pragma once

#include <cstdint>

namespace shell {

// The refresh rate assumed where the display does not say (a virtual display says 0), and the
// range a reported rate is kept to.
inline constexpr int kAssumedRefreshHz = 60;
inline constexpr int kLowestRefreshHz = 30;
inline constexpr int kHighestRefreshHz = 240;

// Milliseconds between two pictures on a display of that refresh rate (0: unknown), rounded up.
std::uint32_t RefreshPeriodMs(int refreshHz);

// The delay of the present timer for a frame composed at now: 1 ms, as always; while the view is
// dragged, also no less than what is left of the display's refresh period since the last
// present, so that no frame is put on screen that the display could not show (a later drag step
// is shown instead).
std::uint32_t PresentDelayMs(std::uint64_t now, std::uint64_t lastPresent, bool dragging,
                             int refreshHz);

}  // namespace shell
