// SPDX-License-Identifier: GPL-3.0-or-later
// Map geometry: tile size, map size, tile origins and the cell key that finds a tile's object.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>

namespace world {

inline constexpr int kTileWidth = 64;
inline constexpr int kTileHeight = 32;
inline constexpr int kMapWidth = 1280;
inline constexpr int kMapHeight = 640;
// The map view's inner size: the view origin never passes kMapWidth - kMapViewWidth,
// kMapHeight - kMapViewHeight (the scroll limits).
inline constexpr int kMapViewWidth = 640;
inline constexpr int kMapViewHeight = 454;

// A tile named by its origin in map pixels (the left corner of its diamond's bounding box).
struct Tile {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    bool operator==(const Tile&) const = default;
};

// The key under which TileIndex registers a tile: "96,48", "32,-16".
std::string CellKeyOf(std::int64_t x, std::int64_t y);

template <std::integral X, std::integral Y>
std::string CellKey(X x, Y y) {
    return CellKeyOf(static_cast<std::int64_t>(x), static_cast<std::int64_t>(y));
}
// The same for a position held as float (objects and cells keep X, Y as floats).
std::string CellKey(float x, float y);

// Converts a float tile coordinate to a whole number without undefined behaviour:
// rounds to nearest, NaN becomes 0, out-of-range values are clamped.
std::int32_t ToTileCoord(float v);

// True for an origin on the main lattice (0 mod 64, 0 mod 32) or the offset lattice
// (32 mod 64, 16 mod 32).
bool IsValidTileOrigin(std::int64_t x, std::int64_t y);

// True when the tile's cell lies inside the terrain: the right edge may be reached exactly,
// the bottom edge may not (the rule for placing, road building and blasting).
bool TileInsideTerrain(std::int64_t x, std::int64_t y, std::int64_t terrainWidth = kMapWidth,
                       std::int64_t terrainHeight = kMapHeight);

}  // namespace world
