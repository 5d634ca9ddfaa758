// SPDX-License-Identifier: GPL-3.0-or-later
// The eight frames of an explosion: flash, fireball, fire, smoke, then dust settling on rubble.
#pragma once

#include <vector>

#include "Buildings.h"

namespace art {

std::vector<NamedImage> MakeBlastFrames();

}  // namespace art
