// SPDX-License-Identifier: GPL-3.0-or-later
// Process-wide platform set-up and queries.
#pragma once

namespace platform {

// True when running without a real display (offscreen or dummy video driver).
bool IsHeadless();

// The class of the game's windows, as the desktop entry's StartupWMClass names it.
inline constexpr const char* kWindowClass = "tolvane";

// Starts the video and event subsystems once; the Window and EventLoop constructors call it.
// Returns false when no video driver can start.
bool InitVideo();

// Ends every SDL subsystem; the last step before the process exits.
void ShutDownVideo();

}  // namespace platform
