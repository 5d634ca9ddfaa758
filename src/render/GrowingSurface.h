// SPDX-License-Identifier: GPL-3.0-or-later
// An offscreen drawing surface that only grows (the back buffer and the highlight buffer).
#pragma once

#include "platform/Surface.h"

namespace render {

class GrowingSurface {
public:
    GrowingSurface() = default;

    // The surface drawn into. It is empty (draws nothing) until both sides have been set.
    platform::Surface& Surface() { return surface_; }
    const platform::Surface& Surface() const { return surface_; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A larger value re-allocates the surface at (value, current height) with blank content;
    // an equal or smaller one changes nothing.
    void SetWidth(int value);
    // A larger value re-allocates the surface at (current width, value) with blank content.
    void SetHeight(int value);

    // Plain copy of the rectangle (xSrc, ySrc, widthSrc, heightSrc) to (xDst, yDst) of target;
    // a width or height of 0 or less means the whole width or height.
    void Draw(platform::Surface& target, int xSrc = 0, int ySrc = 0, int widthSrc = 0,
              int heightSrc = 0, int xDst = 0, int yDst = 0) const;

    // Colour adjustment applied by stretching copies into this surface (see
    // SetHighlightAdjustment).
    const platform::ColorAdjustment& Adjustment() const { return adjustment_; }
    void SetAdjustment(const platform::ColorAdjustment& adj) { adjustment_ = adj; }

private:
    void Allocate(int w, int h);

    platform::Surface surface_;
    int width_ = 0;
    int height_ = 0;
    platform::ColorAdjustment adjustment_;
};

// Puts the highlight colour adjustment on a surface: red and green gamma 1.0034, blue gamma
// 0.25, reference black 3.83 %, reference white 94.53 %.
void SetHighlightAdjustment(GrowingSurface& dc);

// The adjustment SetHighlightAdjustment sets.
inline constexpr platform::ColorAdjustment kHighlightAdjustment{10034, 10034, 2500, 383, 9453};

}  // namespace render
