// SPDX-License-Identifier: GPL-3.0-or-later
// While the view is dragged a frame goes on screen no sooner than the display's refresh allows;
// otherwise, and for the first frame, after the usual millisecond.
#include <gtest/gtest.h>

#include "shell/PresentPacing.h"

namespace shell {
namespace {

TEST(PresentPacing, TheRefreshPeriodOfADisplay) {
    struct Case {
        int hz;
        std::uint32_t ms;
    };
    const Case cases[] = {{60, 17}, {0, 17},   {-5, 17}, {50, 20},
                          {144, 7}, {1000, 5}, {10, 34}};  // kept to 30..240 Hz
    for (const Case& c : cases)
        EXPECT_EQ(RefreshPeriodMs(c.hz), c.ms) << c.hz;
}

TEST(PresentPacing, ADraggedViewWaitsForTheRefresh) {
    struct Case {
        const char* name;
        std::uint64_t now, last;
        bool dragging;
        int hz;
        std::uint32_t delay;
    };
    const Case cases[] = {
        {"not dragging", 1005, 1000, false, 60, 1},
        {"a drag step soon after a present", 1005, 1000, true, 60, 12},
        {"the next drag step", 1016, 1001, true, 60, 2},
        {"the refresh period over", 1017, 1000, true, 60, 1},
        {"long after", 5000, 1000, true, 60, 1},
        {"a fast display", 1005, 1000, true, 144, 2},
        {"a display that does not say", 1005, 1000, true, 0, 12},
        {"a clock behind the last present", 900, 1000, true, 60, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PresentDelayMs(c.now, c.last, c.dragging, c.hz), c.delay) << c.name;
}

}  // namespace
}  // namespace shell
