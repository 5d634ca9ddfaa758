// SPDX-License-Identifier: GPL-3.0-or-later
// Ground pictures: the grass every tile shares, the picking mask, the hover highlight, the spot.
#pragma once

#include "Canvas.h"
#include "Iso.h"

namespace art {

// The grass colour of a tile pixel; repeats exactly with the tiling, so tiles join seamlessly.
Color GrassAt(int x, int y);

// Fills the tile of `iso` with grass, pixel-exact on the tile outline.
void PaintGrass(Canvas& c, const Iso& iso);

// Calls f(px, py, tx, ty) for every sprite pixel (px, py) on the tile of `iso`, with the
// matching tile pixel (tx, ty).
template <class F>
void ForEachTilePixel(const Canvas& c, const Iso& iso, F f) {
    for (int ty = 0; ty <= 30; ++ty)
        for (int tx = 0; tx < 64; ++tx) {
            if (!InTile(tx, ty))
                continue;
            int px = tx + static_cast<int>(iso.ox), py = ty + static_cast<int>(iso.oy);
            if (px >= 0 && py >= 0 && px < c.W() && py < c.H())
                f(px, py, tx, ty);
        }
}

Image MakeGrass();
Image MakeGrassMask();
Image MakeSelect();
Image MakeSpot();

}  // namespace art
