// SPDX-License-Identifier: GPL-3.0-or-later
// Small synthetic sprites for rendering tests: solid blocks and diamonds on pure green, and noise.
#pragma once

#include <cstdint>
#include <random>

#include "platform/Surface.h"
#include "render/Textures.h"

namespace render::testing {

// A w x h sprite of one colour.
inline platform::Surface Solid(int w, int h, platform::Rgb c) {
    platform::Surface s(w, h);
    s.Clear(c);
    return s;
}

// A 64 x 31 ground sprite: the tile's diamond in colour c, pure green around it.
inline platform::Surface Diamond(platform::Rgb c) {
    platform::Surface s(64, 31);
    s.Clear(platform::kPureGreen);
    for (int y = 0; y < 31; ++y) {
        // Half-width of the diamond on this row, widest at rows 15 and 16.
        const double dy = y < 16 ? 15.5 - y : y - 15.5;
        const int half = static_cast<int>(32 - dy * 2);
        s.Fill(platform::Rect{32 - half, y, 2 * half, 1}, c);
    }
    return s;
}

// A sprite of random opaque colours with random transparent holes (about a third of it).
inline platform::Surface Noise(std::mt19937& rng, int w, int h) {
    platform::Surface s(w, h);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool hole = byte(rng) < 80;
            s.SetPixel(x, y,
                       hole ? platform::kPureGreen
                            : platform::Rgb{std::uint8_t(byte(rng)), std::uint8_t(byte(rng)), 9});
        }
    }
    return s;
}

}  // namespace render::testing
