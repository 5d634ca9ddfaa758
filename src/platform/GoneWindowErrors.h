// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the X server's errors about windows that are already gone from ending the program.
#pragma once

namespace platform {

// On the X11 video driver, puts a handler in front of SDL's and Xlib's own that passes over
// BadWindow and BadDrawable errors and hands every other error on. Does nothing elsewhere.
// Call once SDL's video subsystem is up.
void IgnoreErrorsForGoneWindows();

}  // namespace platform
