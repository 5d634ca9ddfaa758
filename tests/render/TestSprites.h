// Small synthetic sprites for rendering tests: solid blocks and diamonds on pure green.
#pragma once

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

}  // namespace render::testing
