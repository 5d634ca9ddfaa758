// SPDX-License-Identifier: GPL-3.0-or-later
// The second start's message and call, and the running game's answer to it.
#include "shell/OneGame.h"

#include <iostream>

#include "platform/MessageBox.h"
#include "shell/Program.h"

namespace shell {

OneGame::OneGame(const std::filesystem::path& dataFolder) : folder_(dataFolder), lock_(dataFolder) {
    if (lock_.Result() == store::RunningGameLock::Outcome::Unavailable) {
        // A folder the game cannot write: it plays on, unguarded (it cannot save there anyway).
        std::cerr << "tolvane: " << lock_.Detail() << "; a second game is not kept out\n";
    }
}

void OneGame::HandOver() const {
    // The message first: the running game comes forward once it is read, with nothing left
    // over it.
    platform::ShowMessageBox("Tolvane",
                             "Tolvane is already running with your town (" + folder_.string() +
                                 ").\n\nIts window is brought to the front; only one game "
                                 "plays a town at a time.",
                             platform::MessageBoxIcon::Information);
    if (!store::CallRunningGame(folder_)) {
        std::cerr << "tolvane: the running game did not answer the call to the front\n";
    }
}

void OneGame::AnswerCalls(Program& program) {
    if (lock_.Result() != store::RunningGameLock::Outcome::Claimed) {
        return;
    }
    platform::EventLoop& loop = program.Loop();
    door_ = std::make_unique<store::FrontDoor>(
        folder_, [&loop, &program] { loop.Post([&program] { program.BringToFront(); }); });
}

}  // namespace shell
