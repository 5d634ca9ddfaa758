// SPDX-License-Identifier: GPL-3.0-or-later
// Picking: the tile under a map pixel.
#pragma once

#include <cstdint>

#include "world/TileMask.h"

namespace world {

// A tile origin as the picker returns it: two 16-bit values, negative ones included.
struct TileOrigin16 {
    std::int16_t X = 0;
    std::int16_t Y = 0;

    bool operator==(const TileOrigin16&) const = default;
};

// The origin of the tile under the map pixel (x, y). Main-lattice diamonds are decided by the
// mask's non-white pixels; the white corner regions fall to the offset-lattice neighbours. At the
// map's left and top edges the result is a cut tile with x = -32 or y = -16.
TileOrigin16 PickTile(std::int32_t x, std::int32_t y, const TileMask& mask);

}  // namespace world
