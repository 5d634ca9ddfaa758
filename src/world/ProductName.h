// SPDX-License-Identifier: GPL-3.0-or-later
// The game's name as the player sees it: the window titles and the player's own folders.
#pragma once

#include <string_view>

namespace world {

inline constexpr std::string_view kProductName = "Quenmar Tolvane";

}  // namespace world
