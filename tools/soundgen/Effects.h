// SPDX-License-Identifier: GPL-3.0-or-later
// The recipes of the nine sound effects.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Synth.h"

namespace sound {

// File name and samples of every effect the game loads.
std::vector<std::pair<std::string, Buffer>> MakeEffects();

}  // namespace sound
