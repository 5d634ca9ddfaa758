// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse cursors: the pointer, one per tool and the drag-scroll arrows.
#include <cmath>
#include <fstream>

#include "Text.h"
#include "Ui.h"

namespace art {

namespace {

// Draws the mouse cursors from polygons, ellipses and lines on 32 x 32 canvases. The tool cursors
// share one arrow and add a small sign on a round badge, while the scroll cursors are built from
// BigArrow. Shapes are painted back to front, ink before the lighter fill, so the order of calls
// decides what stays visible. MakeCursors gathers images and hotspots in two lists matched by
// index, and WriteHotspots turns them into text.
const Color kInk = Rgb(16, 16, 20);
const Color kWhite = Rgb(255, 255, 255);

// The tip lies at (0, 0), which is why the cursors drawn with this arrow use that hotspot. The
// white polygon sits inside the ink one, and the strip left between them is the outline.
void Arrow(Canvas& c) {
    c.FillPolygon(
        {{0, 0}, {0, 23}, {5.6f, 17.8f}, {9.6f, 27}, {13.8f, 25.2f}, {9.9f, 16.4f}, {17, 16.4f}},
        kInk);
    c.FillPolygon({{1.3f, 3.1f},
                   {1.3f, 19.9f},
                   {6.1f, 15.4f},
                   {10.3f, 25.1f},
                   {12.1f, 24.3f},
                   {7.9f, 15},
                   {13.9f, 15}},
                  kWhite);
}

// A round badge at the lower right that says which tool is active.
void Badge(Canvas& c, Color fill) {
    // The ring just clears the arrow, whose nearest corner (17, 16.4) is 8.9 from this centre
    // against a radius of 8.6.
    c.FillEllipse({23, 23}, 8.6f, 8.6f, kInk);
    c.FillEllipse({23, 23}, 7.4f, 7.4f, [fill](float x, float y) {
        // The factor is about 1.36 at the upper left rim, 1.15 in the centre and 0.94 at the lower
        // right.
        return Scale(fill, 1.15f - 0.02f * ((x - 23) + (y - 23)));
    });
}

Image Plain() {
    Canvas c(32, 32, 8);
    Arrow(c);
    return c.ResolveAlpha();
}

Image Build() {
    Canvas c(32, 32, 8);
    Arrow(c);
    Badge(c, Rgb(250, 200, 60));
    c.FillPolygon({{17.6f, 23.4f}, {23, 18}, {28.4f, 23.4f}}, Rgb(200, 50, 40));
    c.FillPolygon({{19.2f, 23}, {26.8f, 23}, {26.8f, 28}, {19.2f, 28}}, kWhite);
    c.FillPolygon({{22, 24.6f}, {24, 24.6f}, {24, 28}, {22, 28}}, Rgb(120, 74, 46));
    return c.ResolveAlpha();
}

Image Road() {
    Canvas c(32, 32, 8);
    Arrow(c);
    Badge(c, Rgb(110, 180, 80));
    c.FillPolygon({{20.6f, 16.5f}, {25.4f, 16.5f}, {29, 29}, {17, 29}}, Rgb(70, 72, 78));
    for (float y : {18.0f, 22.0f, 26.0f})
        c.FillPolygon({{22.6f, y}, {23.4f, y}, {23.6f, y + 2}, {22.4f, y + 2}}, Rgb(250, 230, 120));
    return c.ResolveAlpha();
}

Image Blast() {
    Canvas c(32, 32, 8);
    Arrow(c);
    Badge(c, Rgb(240, 120, 50));
    c.FillEllipse({22, 24.5f}, 4.6f, 4.6f, [](float x, float y) {
        return Mix(Rgb(110, 110, 120), Rgb(20, 20, 24),
                   std::min(1.0f, ((x - 20) + (y - 22.5f)) / 7 + 0.3f));
    });
    c.Line({24.5f, 20.5f}, {27, 18}, 1.2f, Rgb(120, 90, 60));
    for (int k = 0; k < 4; ++k) {
        float a = k * 0.785f;
        c.Line({27.5f - std::cos(a) * 2.2f, 17.5f - std::sin(a) * 2.2f},
               {27.5f + std::cos(a) * 2.2f, 17.5f + std::sin(a) * 2.2f}, 0.9f, Rgb(255, 240, 120));
    }
    return c.ResolveAlpha();
}

Image Info() {
    Canvas c(32, 32, 8);
    Arrow(c);
    Badge(c, Rgb(60, 120, 220));
    DrawText(c, "i", 23, 23, 9, kWhite);
    return c.ResolveAlpha();
}

// A fat arrow pointing along angle a (radians, 0 = right, clockwise on screen) from the centre.
void BigArrow(Canvas& c, float a, float from, float to, float head, float shaft) {
    float cs = std::cos(a), sn = std::sin(a);
    auto P = [&](float along, float side) {
        // With a at 90 degrees, P(14.5, 0) is (16, 30.5): straight down, since y grows downwards.
        return Vec2{16 + along * cs - side * sn, 16 + along * sn + side * cs};
    };
    // The tip moves by 1.6 times grow because its half angle is about 40 degrees, and an even
    // border there needs roughly 1 / sin 40 = 1.55 times the width along the axis.
    auto shape = [&](float grow, Color col) {
        c.FillPolygon({P(from - grow, -shaft - grow), P(to - head * 0.9f, -shaft - grow),
                       P(to - head, -head * 0.85f - grow), P(to + grow * 1.6f, 0),
                       P(to - head, head * 0.85f + grow), P(to - head * 0.9f, shaft + grow),
                       P(from - grow, shaft + grow)},
                      col);
    };
    shape(1.3f, kInk);
    shape(0, kWhite);
}

Image Scroll() {
    Canvas c(32, 32, 8);
    for (int k = 0; k < 4; ++k)
        BigArrow(c, k * 1.5707964f, 0, 14.5f, 5.5f, 1.6f);
    // Redraw the white centre over the outlines of the neighbouring arms.
    for (int k = 0; k < 4; ++k) {
        float a = k * 1.5707964f;
        float cs = std::cos(a), sn = std::sin(a);
        // The half width 1.6 matches the shaft, and the length 8 ends before the head, which
        // starts at 14.5 - 5.5 = 9.
        c.FillPolygon({{16 - 1.6f * sn, 16 + 1.6f * cs},
                       {16 + 8 * cs - 1.6f * sn, 16 + 8 * sn + 1.6f * cs},
                       {16 + 8 * cs + 1.6f * sn, 16 + 8 * sn - 1.6f * cs},
                       {16 + 1.6f * sn, 16 - 1.6f * cs}},
                      kWhite);
    }
    c.FillEllipse({16, 16}, 2.6f, 2.6f, kInk);
    c.FillEllipse({16, 16}, 1.4f, 1.4f, Rgb(230, 60, 40));
    return c.ResolveAlpha();
}

Image ScrollTo(float angle) {
    Canvas c(32, 32, 8);
    BigArrow(c, angle, -3, 14.5f, 7, 2.4f);
    c.FillEllipse({16, 16}, 2.6f, 2.6f, kInk);
    c.FillEllipse({16, 16}, 1.4f, 1.4f, Rgb(230, 60, 40));
    return c.ResolveAlpha();
}

}  // namespace

CursorSet MakeCursors() {
    const float q = 0.7853982f;  // 45 degrees; screen angles grow clockwise
    CursorSet set;
    // Both lists must grow together, because an image finds its hotspot by index alone.
    auto add = [&](const char* name, Image img, int hx, int hy) {
        set.images.push_back({name, std::move(img)});
        set.hotspots.push_back({hx, hy});
    };
    add("CURSOR", Plain(), 0, 0);
    add("CURSOR_BUILD", Build(), 0, 0);
    add("CURSOR_ROAD", Road(), 0, 0);
    add("CURSOR_BLAST", Blast(), 0, 0);
    add("CURSOR_INFO", Info(), 0, 0);
    add("CURSOR_SCROLL", Scroll(), 16, 16);
    // -2q is -90 degrees, so the tip lands at (16, 1.5), at the top of the image.
    add("CURSOR_SCROLL_N", ScrollTo(-2 * q), 16, 16);
    add("CURSOR_SCROLL_S", ScrollTo(2 * q), 16, 16);
    add("CURSOR_SCROLL_W", ScrollTo(4 * q), 16, 16);
    add("CURSOR_SCROLL_E", ScrollTo(0), 16, 16);
    add("CURSOR_SCROLL_NE", ScrollTo(-q), 16, 16);
    add("CURSOR_SCROLL_NW", ScrollTo(-3 * q), 16, 16);
    add("CURSOR_SCROLL_SE", ScrollTo(q), 16, 16);
    add("CURSOR_SCROLL_SW", ScrollTo(3 * q), 16, 16);
    return set;
}

bool WriteHotspots(const CursorSet& set, const std::string& path) {
    std::ofstream out(path);
    for (size_t i = 0; i < set.images.size(); ++i)
        out << set.images[i].name << " " << set.hotspots[i].first << " " << set.hotspots[i].second
            << "\n";
    // If the file can't be opened, the stream is already in a failed state, the writes do nothing
    // and the result is false.
    return static_cast<bool>(out);
}

}  // namespace art
