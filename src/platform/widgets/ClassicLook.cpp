// Classic 3D borders and text placement helpers.
#include "platform/widgets/ClassicLook.h"

namespace platform::widgets {

// An empty or negative r draws nothing, which the two-line borders below rely on. The dark lines
// come last and so own the top-right and bottom-left corners, where the lines cross.
void DrawThinBorder(Surface& s, Rect r, Rgb topLeft, Rgb bottomRight) {
    if (r.w <= 0 || r.h <= 0)
        return;
    s.Fill({r.x, r.y, r.w, 1}, topLeft);
    s.Fill({r.x, r.y, 1, r.h}, topLeft);
    s.Fill({r.x, r.y + r.h - 1, r.w, 1}, bottomRight);
    s.Fill({r.x + r.w - 1, r.y, 1, r.h}, bottomRight);
}

void DrawRaisedBorder(Surface& s, Rect r) {
    DrawThinBorder(s, r, kButtonHighlight, kDarkShadow3D);
    // The inner line is inset by one pixel on each side; an r only 2 pixels wide leaves it width
    // 0, and it is skipped.
    DrawThinBorder(s, {r.x + 1, r.y + 1, r.w - 2, r.h - 2}, kLight3D, kButtonShadow);
}

void DrawSunkenBorder(Surface& s, Rect r) {
    DrawThinBorder(s, r, kButtonShadow, kButtonHighlight);
    DrawThinBorder(s, {r.x + 1, r.y + 1, r.w - 2, r.h - 2}, kDarkShadow3D, kLight3D);
}

void DrawFocusRect(Surface& s, Rect r) {
    for (int x = r.x; x < r.x + r.w; x += 2) {
        s.SetPixel(x, r.y, kBlack);
        s.SetPixel(x, r.y + r.h - 1, kBlack);
    }
    for (int y = r.y; y < r.y + r.h; y += 2) {
        s.SetPixel(r.x, y, kBlack);
        s.SetPixel(r.x + r.w - 1, y, kBlack);
    }
}

void DrawTextCentred(Surface& s, const Font& f, Rect r, std::string_view text, Rgb c) {
    // Text wider than r sticks out on both sides: 130 pixels in a width of 100 start at r.x - 15.
    const int x = r.x + (r.w - f.TextWidth(text)) / 2;
    const int y = r.y + (r.h - f.TextHeight()) / 2;
    s.DrawText(f, x, y, text, c);
}

}  // namespace platform::widgets
