// SPDX-License-Identifier: GPL-3.0-or-later
// Isometric geometry of one tile inside a sprite, the tile's pixel outline and the light.
#pragma once

#include "Canvas.h"

namespace art {

// Tile coordinates: u runs from the top corner to the right corner, v from the top corner to
// the left corner, both 0..1 across the tile; h is the height in pixels above the ground.
struct Iso {
    float ox = 0, oy = 0;  // top-left of the tile's 64 x 31 box inside the sprite

    static Iso ForSprite(int w, int h) {
        return {static_cast<float>((w - 64) / 2), static_cast<float>(h - 31)};
    }
    Vec2 P(float u, float v, float h = 0) const {
        return {ox + 32 + 32 * u - 32 * v, oy - 0.5f + 16 * u + 16 * v - h};
    }
    // The ground point (at height h) seen at sprite point (x, y).
    void ToGround(float x, float y, float h, float& u, float& v) const {
        float X = (x - ox - 32) / 32, Y = (y - oy + 0.5f + h) / 16;
        u = (Y + X) / 2;
        v = (Y - X) / 2;
    }
};

// The tile's pixel outline: rows 0..30 of a 64 x 31 box, row y spanning 2|y-15| .. 63-2|y-15|.
// Tiles on the main lattice (64i, 32j) and the offset lattice (64i+32, 32j+16) drawn with this
// outline cover the plane exactly once.
bool InTile(int x, int y);

// Moves any pixel of the plane onto the tile pixel that covers it on the tiling (the lattice
// copy of the tile that holds it), in tile pixel coordinates.
void WrapToTile(int& x, int& y);

// Lambert light from the upper left: tops are brightest, faces towards +v (lower left on screen)
// are lit, faces towards +u (lower right) are in shade.
float Light(float nu, float nv, float nh);
Color Lit(Color base, float nu, float nv, float nh);

}  // namespace art
