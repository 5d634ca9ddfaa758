// SPDX-License-Identifier: GPL-3.0-or-later
// A game that changes its settings in the About window and is then killed (SIGKILL), so that
// nothing of its shut-down runs: settings_killed_game GAME_DIR CONFIG_HOME
#include <csignal>
#include <cstdint>
#include <iostream>

#include "platform/Clock.h"
#include "shell/DisplayService.h"
#include "shell/Launcher.h"
#include "shell/Program.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: settings_killed_game GAME_DIR CONFIG_HOME\n";
        return 2;
    }
    platform::VirtualClock clock{0};
    shell::VirtualDisplay display({{1024, 768}, {640, 480}});
    shell::ProgramOptions options;
    options.gameDir = argv[1];
    options.configHome = argv[2];
    options.clock = &clock;
    options.display = &display;
    options.startMode = 0;
    shell::Program program(options);
    program.Start();
    // The start-up's timed steps, the clock jumping from one to the next.
    while (program.Busy() && !program.Ended()) {
        const std::int64_t next = program.Loop().MsUntilNextTimer();
        if (next < 0) {
            break;
        }
        program.Loop().AdvanceBy(static_cast<std::uint64_t>(next));
    }
    program.DestroyRetired();
    if (program.Main() == nullptr) {
        std::cerr << "the game did not start\n";
        return 1;
    }
    program.ShowAbout();
    program.Splash()->ClickSounds();   // sound effects off
    program.Splash()->ChooseScale(1);  // 1 x
    program.Loop().ProcessPending();
    std::raise(SIGKILL);
    return 1;
}
