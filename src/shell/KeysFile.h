// SPDX-License-Identifier: GPL-3.0-or-later
// keys.ini beside the settings: the player's keys for the game's commands.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "input/KeyBindings.h"

namespace shell {

inline constexpr const char* kKeysFileName = "keys.ini";

struct LoadedKeys {
    input::KeyBindings bindings = input::KeyBindings::Defaults();
    // Lines for the ticker: what keys.ini asked that could not be done, and why.
    std::vector<std::string> notes;
};

// The bindings of the keys file. A missing file is written with the defaults (and never
// replaced afterwards: the player's edits are the player's); a file that cannot be read or
// written leaves the defaults and a note. An empty path gives the defaults and writes nothing.
LoadedKeys LoadKeysFile(const std::filesystem::path& file);

}  // namespace shell
