// SPDX-License-Identifier: GPL-3.0-or-later
// Building the picking mask from the diamond rule or from a picture.
#include "world/TileMask.h"

#include <cstdlib>

namespace world {

TileMask TileMask::Diamond() {
    TileMask mask;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Centre (x + 0.5, y + 0.5) lies inside when |dx| / 32 + |dy| / 16 <= 1; doubled to
            // stay in integers: |2x + 1 - 64| + 2 * |2y + 1 - 32| <= 64 (never equal).
            const int dx = std::abs(2 * x + 1 - kWidth);
            const int dy = std::abs(2 * y + 1 - kHeight);
            mask.SetWhite(x, y, dx + 2 * dy > kWidth);
        }
    }
    return mask;
}

TileMask TileMask::FromReader(int width, int height,
                              const std::function<std::uint32_t(int, int)>& rgbAt) {
    TileMask mask;
    for (int y = 0; y < kHeight && y < height; ++y) {
        for (int x = 0; x < kWidth && x < width; ++x) {
            mask.SetWhite(x, y, (rgbAt(x, y) & 0xFFFFFF) == kWhite);
        }
    }
    return mask;
}

TileMask TileMask::FromPixels(int width, int height, const std::vector<std::uint32_t>& rgb) {
    return FromReader(width, height, [&](int x, int y) -> std::uint32_t {
        const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                              static_cast<std::size_t>(x);
        return i < rgb.size() ? rgb[i] : 0;
    });
}

void TileMask::SetWhite(int x, int y, bool white) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) {
        return;
    }
    white_[static_cast<std::size_t>(y * kWidth + x)] = white;
}

}  // namespace world
