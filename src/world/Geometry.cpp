// SPDX-License-Identifier: GPL-3.0-or-later
// Map geometry helpers.
#include "world/Geometry.h"

#include <cmath>
#include <limits>

namespace world {

std::string CellKeyOf(std::int64_t x, std::int64_t y) {
    return std::to_string(x) + "," + std::to_string(y);
}

std::string CellKey(float x, float y) {
    return CellKeyOf(ToTileCoord(x), ToTileCoord(y));
}

std::int32_t ToTileCoord(float v) {
    if (std::isnan(v)) {
        return 0;
    }
    // In the default rounding mode halves go to the even neighbour: 0.5 gives 0 and 1.5 gives 2.
    const double r = std::nearbyint(static_cast<double>(v));
    // A double holds both 32-bit limits exactly, so these comparisons are precise; infinities are
    // clamped here as well.
    if (r <= std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (r >= std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(r);
}

namespace {
// Remainder that is always in [0, m).
std::int64_t PositiveMod(std::int64_t v, std::int64_t m) {
    // The % operator keeps the sign of v: for -16 and 32 it gives -16, and adding 32 makes 16.
    return ((v % m) + m) % m;
}
}  // namespace

bool IsValidTileOrigin(std::int64_t x, std::int64_t y) {
    const std::int64_t mx = PositiveMod(x, kTileWidth);
    const std::int64_t my = PositiveMod(y, kTileHeight);
    return (mx == 0 && my == 0) || (mx == kTileWidth / 2 && my == kTileHeight / 2);
}

bool TileInsideTerrain(std::int64_t x, std::int64_t y, std::int64_t terrainWidth,
                       std::int64_t terrainHeight) {
    // On the default map the last column starts at x = 1216 (1216 + 64 = 1280), while y = 608 is
    // refused because 608 + 32 reaches 640.
    return x >= 0 && y >= 0 && x + kTileWidth <= terrainWidth && y + kTileHeight < terrainHeight;
}

}  // namespace world
