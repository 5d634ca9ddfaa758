// SPDX-License-Identifier: GPL-3.0-or-later
// The picking mask: which pixels of a 64 x 32 cell are pure white (outside the diamond).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace world {

class TileMask {
public:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 32;
    static constexpr std::uint32_t kWhite = 0xFFFFFF;

    // All pixels non-white: every point picks the main-lattice tile.
    TileMask() = default;

    // The exact diamond inscribed in the cell: a pixel is white when its centre lies outside.
    // Pixel centres never fall on the diamond's edge, so the two lattices tile without gaps.
    static TileMask Diamond();

    // From a picture of the given size; rgbAt(x, y) returns 0xRRGGBB. Pixels of the cell that
    // the picture does not cover count as inside the diamond.
    static TileMask FromReader(int width, int height,
                               const std::function<std::uint32_t(int, int)>& rgbAt);
    // From row-major 0xRRGGBB pixels (width * height of them; missing ones count as inside).
    static TileMask FromPixels(int width, int height, const std::vector<std::uint32_t>& rgb);

    // True when (x, y) is a pure white pixel; reads outside the cell are false.
    bool IsWhite(int x, int y) const {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) {
            return false;
        }
        return white_[static_cast<std::size_t>(y * kWidth + x)];
    }

    void SetWhite(int x, int y, bool white);

    bool operator==(const TileMask&) const = default;

private:
    std::array<bool, kWidth * kHeight> white_{};
};

}  // namespace world
