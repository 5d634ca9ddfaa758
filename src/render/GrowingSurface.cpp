// SPDX-License-Identifier: GPL-3.0-or-later
// Grow-only offscreen surface.
#include "render/GrowingSurface.h"

namespace render {

void GrowingSurface::SetWidth(int value) {
    if (value > width_) {
        Allocate(value, height_);
    }
}

void GrowingSurface::SetHeight(int value) {
    if (value > height_) {
        Allocate(width_, value);
    }
}

void GrowingSurface::Allocate(int w, int h) {
    // A surface with one side still 0 is allocated but unusable; the sizes are kept so that
    // setting the other side afterwards completes it.
    surface_ = platform::Surface();
    width_ = 0;
    height_ = 0;
    adjustment_ = platform::ColorAdjustment{};  // a new surface has no colour adjustment
    if (w > 0 && h > 0 && !surface_.Resize(w, h)) {
        return;  // allocation failed: stays released at 0 x 0
    }
    width_ = w;
    height_ = h;
}

void GrowingSurface::Draw(platform::Surface& target, int xSrc, int ySrc, int widthSrc,
                          int heightSrc, int xDst, int yDst) const {
    if (widthSrc <= 0) {
        widthSrc = width_;
    }
    if (heightSrc <= 0) {
        heightSrc = height_;
    }
    target.Copy(surface_, platform::Rect{xSrc, ySrc, widthSrc, heightSrc}, xDst, yDst);
}

void SetHighlightAdjustment(GrowingSurface& dc) {
    dc.SetAdjustment(kHighlightAdjustment);
}

}  // namespace render
