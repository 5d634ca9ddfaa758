// SPDX-License-Identifier: GPL-3.0-or-later
// One game per data folder: a second start tells the player and calls the running game forward.
#pragma once

#include <filesystem>
#include <memory>

#include "store/RunningGame.h"

namespace shell {

class Program;

// Held by the program entry for the whole run. A game that finds the folder's lock taken does
// not play: it says so in a message box (and on standard error) and calls the running game's
// window to the front.
class OneGame {
public:
    explicit OneGame(const std::filesystem::path& dataFolder);
    OneGame(const OneGame&) = delete;
    OneGame& operator=(const OneGame&) = delete;

    // False when another game plays on the folder: this start has told the player and ends.
    bool MayPlay() const {
        return lock_.Result() != store::RunningGameLock::Outcome::AlreadyRunning;
    }
    // Tells the player that another game plays on the folder and calls it to the front.
    void HandOver() const;
    // From now on a second start's call brings the program's windows to the front.
    void AnswerCalls(Program& program);
    // No more calls (before the program goes).
    void StopAnswering() { door_.reset(); }

private:
    std::filesystem::path folder_;
    store::RunningGameLock lock_;
    std::unique_ptr<store::FrontDoor> door_;
};

}  // namespace shell
