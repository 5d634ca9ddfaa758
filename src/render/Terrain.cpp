// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the terrain picture once at start-up.
#include "render/Terrain.h"

namespace render {

platform::Surface BuildTerrain(const Textures& textures) {
    platform::Surface terrain(kTerrainWidth, kTerrainHeight);
    terrain.Clear(kTerrainGround);
    const Texture* grass = textures.GetTexture("GRASS");
    if (grass == nullptr) {
        return terrain;  // without the tile the ground colour is all there is
    }
    const platform::Surface& tile = grass->Picture;
    const platform::Rect whole{0, 0, tile.Width(), tile.Height()};
    auto lattice = [&](int x0, int y0) {
        for (int x = x0; x <= kTerrainWidth; x += 64) {
            for (int y = y0; y <= kTerrainHeight; y += 32) {
                terrain.CopyTransparent(tile, whole, x, y, platform::kPureGreen);
            }
        }
    };
    lattice(0, 0);
    lattice(-32, -16);
    return terrain;
}

}  // namespace render
