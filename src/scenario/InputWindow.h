// SPDX-License-Identifier: GPL-3.0-or-later
// The window a script's keys and typed text go to, and the text box in it that has the focus.
#pragma once

namespace platform {
class Panel;
class Window;
}  // namespace platform

namespace shell {

class Program;

// The About window while it is open (it has the focus), else the main window once it is
// loaded, else the launcher; nullptr when none is there.
platform::Window* InputWindow(Program& program);
// The input window's focused panel when it is shown and takes text, else nullptr.
const platform::Panel* FocusedTextPanel(Program& program);

}  // namespace shell
