// SPDX-License-Identifier: GPL-3.0-or-later
// Road pieces and their palette icons.
#pragma once

#include <vector>

#include "Buildings.h"

namespace art {

// The eleven ROAD_* sprites (64 x 31).
std::vector<NamedImage> MakeRoads();
// The eleven W_ROAD_* icons (16 x 16, transparent background), same names after "W_".
std::vector<NamedImage> MakeRoadIcons();

}  // namespace art
