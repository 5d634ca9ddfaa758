// SPDX-License-Identifier: GPL-3.0-or-later
// Classic 3D borders and text placement helpers.
#include "ui/widgets/ClassicLook.h"

namespace ui::widgets {

// Draws the shared 3D borders out of one-pixel edges. The raised and sunken borders are each two
// nested thin borders, the inner one inset by a pixel, and differ only in their colours. An empty
// rectangle draws nothing here, which also covers an inner border whose size drops to zero or
// below. The bottom and right edges are painted last, so they own the corners they share with the
// top and left.
void DrawThinBorder(platform::Surface& s, platform::Rect r, platform::Rgb topLeft,
                    platform::Rgb bottomRight) {
    if (r.w <= 0 || r.h <= 0)
        return;
    s.Fill({r.x, r.y, r.w, 1}, topLeft);
    s.Fill({r.x, r.y, 1, r.h}, topLeft);
    s.Fill({r.x, r.y + r.h - 1, r.w, 1}, bottomRight);
    s.Fill({r.x + r.w - 1, r.y, 1, r.h}, bottomRight);
}

void DrawRaisedBorder(platform::Surface& s, platform::Rect r) {
    DrawThinBorder(s, r, kButtonHighlight, kDarkShadow3D);
    DrawThinBorder(s, {r.x + 1, r.y + 1, r.w - 2, r.h - 2}, kLight3D, kButtonShadow);
}

void DrawSunkenBorder(platform::Surface& s, platform::Rect r) {
    DrawThinBorder(s, r, kButtonShadow, kButtonHighlight);
    DrawThinBorder(s, {r.x + 1, r.y + 1, r.w - 2, r.h - 2}, kDarkShadow3D, kLight3D);
}

// Each edge gets every second pixel, counted from the top-left corner: a width of 7 puts dots at
// offsets 0, 2, 4 and 6.
void DrawFocusRect(platform::Surface& s, platform::Rect r) {
    for (int x = r.x; x < r.x + r.w; x += 2) {
        s.SetPixel(x, r.y, kBlack);
        s.SetPixel(x, r.y + r.h - 1, kBlack);
    }
    for (int y = r.y; y < r.y + r.h; y += 2) {
        s.SetPixel(r.x, y, kBlack);
        s.SetPixel(r.x + r.w - 1, y, kBlack);
    }
}

// Text larger than r spills over evenly on both sides: 50 pixels of text in a width of 40 start 5
// pixels left of r.
void DrawTextCentred(platform::Surface& s, const platform::Font& f, platform::Rect r,
                     std::string_view text, platform::Rgb c) {
    const int x = r.x + (r.w - f.TextWidth(text)) / 2;
    const int y = r.y + (r.h - f.TextHeight()) / 2;
    s.DrawText(f, x, y, text, c);
}

}  // namespace ui::widgets
