// SPDX-License-Identifier: GPL-3.0-or-later
// Picking the tile under a map pixel.
#include "world/PickTile.h"

namespace world {

TileOrigin16 PickTile(std::int32_t x, std::int32_t y, const TileMask& mask) {
    // C++ remainder keeps the dividend's sign, as picking requires (-10 mod 64 is -10).
    const std::int64_t ox = x - (x % TileMask::kWidth);
    const std::int64_t oy = y - (y % TileMask::kHeight);
    const int lx = static_cast<int>(x - ox);
    const int ly = static_cast<int>(y - oy);
    std::int64_t tx = ox;
    std::int64_t ty = oy;
    // A negative position reads outside the mask, which counts as inside the diamond.
    if (mask.IsWhite(lx, ly)) {
        tx += lx < TileMask::kWidth / 2 ? -TileMask::kWidth / 2 : TileMask::kWidth / 2;
        ty += ly < TileMask::kHeight / 2 ? -TileMask::kHeight / 2 : TileMask::kHeight / 2;
    }
    // Narrowing wraps modulo 2^16; map positions are far inside the 16-bit range.
    return {static_cast<std::int16_t>(tx), static_cast<std::int16_t>(ty)};
}

}  // namespace world
