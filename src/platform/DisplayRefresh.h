// SPDX-License-Identifier: GPL-3.0-or-later
// The refresh rate of the display that shows a window.
#pragma once

namespace platform {

class Window;

// How many pictures a second the display showing the window shows; 0 when it does not say (a
// virtual display, no display at all).
int DisplayRefreshRate(const Window& window);

}  // namespace platform
