// SPDX-License-Identifier: GPL-3.0-or-later
// The ways a game folder can be broken, each with what the start-up must make of it.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace robustness {

enum class Outcome {
    Plays,    // the game starts and LOAD, SAVE and EXIT work
    Refuses,  // the start-up ends with a message box and a failure status
};

struct FolderDamage {
    std::string name{};  // a test-name suffix
    std::function<void(const std::filesystem::path& game)> apply{};
    Outcome outcome = Outcome::Plays;
    // Refuses: a text the message box must hold (what is missing).
    std::string named{};
    // Plays: the message window's text after the first LOAD and after SAVE; empty: the usual
    // texts of a working store.
    std::string afterLoad{};
    std::string afterSave{};
    // Plays: the save replaces the damaged store with a working one, so the LOAD after it
    // loads the saved map (an empty store file holds no map to lose).
    bool saveRepairs = false;
    // Plays: the balance after the first LOAD, when the store holds a map (0: the store holds
    // none and the balance stays at the start's).
    int loadedBalance = 0;
};

// Test output names the damage only.
inline void PrintTo(const FolderDamage& damage, std::ostream* os) {
    *os << damage.name;
}

// Every damage the start-up robustness test plays through; the first leaves the folder intact.
std::vector<FolderDamage> AllFolderDamages();

}  // namespace robustness
