// SPDX-License-Identifier: GPL-3.0-or-later
// Which window takes a script's keys: the one a player's keys would reach.
#include "scenario/InputWindow.h"

#include "platform/Window.h"
#include "shell/Launcher.h"
#include "shell/MainWindow.h"
#include "shell/Program.h"

namespace shell {

// Picks the window for scripted keys by trying the candidates in a fixed order, and looks for the
// focused text box only in the window so picked, so that both answers refer to the same window.
platform::Window* InputWindow(Program& program) {
    Launcher* splash = program.Splash();
    if (splash != nullptr && splash->GetMode() == Launcher::Mode::About) {
        return &splash->Window();
    }
    if (MainWindow* main = program.Main()) {
        return &main->Window();
    }
    // Here the launcher is in a mode other than About and there is no main window.
    if (splash != nullptr) {
        return &splash->Window();
    }
    return nullptr;
}

const platform::Panel* FocusedTextPanel(Program& program) {
    const platform::Window* window = InputWindow(program);
    const platform::Panel* focus = window != nullptr ? window->FocusPanel() : nullptr;
    return focus != nullptr && focus->Shown() && focus->TakesText() ? focus : nullptr;
}

}  // namespace shell
