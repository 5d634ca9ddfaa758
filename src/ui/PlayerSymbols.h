// SPDX-License-Identifier: GPL-3.0-or-later
// The four player symbols of the jukebox's buttons, drawn as small pictures.
#pragma once

#include "platform/Surface.h"

namespace ui {

enum class PlayerSymbol { Previous, Play, Stop, Next };

// A black symbol on the see-through key colour of button pictures (11 x 9 pixels).
platform::Surface DrawPlayerSymbol(PlayerSymbol symbol);

}  // namespace ui
