// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven 16 x 16 toolbar icons.
#include <cmath>

#include "Text.h"
#include "Ui.h"

namespace art {

namespace {

// Draws the toolbar icons on 16 x 16 canvases and returns them paired with their names. Outlined
// and Disc supply the dark border that many of the icons share: each paints a larger ink shape
// first and the coloured one over it. The icon functions then add details from back to front, so
// moving a call can hide a part. They share no state but the two constant colours, and each can be
// changed alone.
const Color kInk = Rgb(24, 24, 28);
const Color kWhite = Rgb(255, 255, 255);

using Poly = std::vector<Vec2>;

// Fills a shape with a dark outline: the outline is the shape grown by `o` pixels.
void Outlined(Canvas& c, const Poly& p, Color fill, float o = 0.9f) {
    // The mean of the corners serves as an inside point, used below to tell the two sides of an
    // edge apart.
    float cx = 0, cy = 0;
    for (const Vec2& v : p)
        cx += v.x, cy += v.y;
    cx /= p.size(), cy /= p.size();
    // Grow each edge outward by o (works for the convex shapes used here).
    Poly grown;
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero: with 7
        // corners, corner 0 gets corner 6 as its predecessor.
        const Vec2& a = p[(i + n - 1) % n];
        const Vec2& b = p[i];
        const Vec2& d = p[(i + 1) % n];
        auto normal = [&](Vec2 s, Vec2 e) {
            float dx = e.x - s.x, dy = e.y - s.y, l = std::sqrt(dx * dx + dy * dy);
            // Dividing by the edge length gives a unit normal, so two neighbouring corners must
            // not coincide.
            Vec2 nrm{dy / l, -dx / l};
            Vec2 mid{(s.x + e.x) / 2 - cx, (s.y + e.y) / 2 - cy};
            // The normal is turned away from the mean point, so a convex shape may list its
            // corners clockwise or counterclockwise.
            if (nrm.x * mid.x + nrm.y * mid.y < 0)
                nrm = {-nrm.x, -nrm.y};
            return nrm;
        };
        Vec2 n1 = normal(a, b), n2 = normal(b, d);
        Vec2 m{n1.x + n2.x, n1.y + n2.y};
        float dot = m.x * n1.x + m.y * n1.y;
        // Moves the corner along the sum of both normals until it is o away from each edge line.
        // At a right angle with normals (0, -1) and (1, 0), m is (1, -1) and dot is 1, so o = 0.9
        // shifts the corner by (0.9, -0.9). On a straight run dot is 2 and the shift is just o. An
        // edge that folds straight back would make dot zero.
        grown.push_back({b.x + m.x * o / dot, b.y + m.y * o / dot});
    }
    c.FillPolygon(grown, kInk);
    c.FillPolygon(p, fill);
}

void Disc(Canvas& c, Vec2 m, float r, Color top, Color bottom) {
    c.FillEllipse(m, r + 0.9f, r + 0.9f, kInk);
    c.FillEllipse(m, r, r, [=](float x, float y) {
        // Dividing by 3r fits nearly the whole blend into the disc: the ratio is about 0.03 at the
        // upper left rim, 0.5 in the centre and 0.97 at the lower right.
        return Mix(top, bottom, std::clamp(((x - m.x) + (y - m.y)) / (3 * r) + 0.5f, 0.0f, 1.0f));
    });
}

Image Exit() {
    Canvas c(16, 16, 8);
    Disc(c, {8, 8}, 6.6f, Rgb(250, 110, 90), Rgb(180, 30, 24));
    // Power sign: an open ring and a bar.
    c.Paint(
        0, 0, 16, 16,
        [](float x, float y) {
            // The ring is centred at (8, 8.4) and left open above within 1.9 of the axis. The bar
            // is 0.7 to each side, so 1.2 pixels stay clear between bar and ring.
            float dx = x - 8, dy = y - 8.4f, r = std::sqrt(dx * dx + dy * dy);
            return r > 2.6f && r < 4.0f && !(dy < 0 && std::fabs(dx) < 1.9f);
        },
        [](float, float) { return kWhite; });
    c.FillPolygon({{7.3f, 3.2f}, {8.7f, 3.2f}, {8.7f, 8.4f}, {7.3f, 8.4f}}, kWhite);
    return c.ResolveAlpha();
}

Image Load() {
    Canvas c(16, 16, 8);
    Outlined(c, {{1.5f, 3.5f}, {6, 3.5f}, {7.5f, 5}, {13.5f, 5}, {13.5f, 13.5f}, {1.5f, 13.5f}},
             Rgb(214, 160, 50));
    // The front of the folder goes over the back and shares its bottom edge at 13.5. Its slanted
    // sides make it look tilted open.
    Outlined(c, {{3.6f, 7.5f}, {15, 7.5f}, {13.2f, 13.5f}, {1.5f, 13.5f}}, Rgb(250, 210, 90), 0.7f);
    // An arrow coming out of the folder.
    Outlined(c,
             {{10.5f, 0.6f}, {14.2f, 4}, {12.2f, 4}, {12.2f, 7}, {8.8f, 7}, {8.8f, 4}, {6.8f, 4}},
             Rgb(90, 190, 80), 0.7f);
    return c.ResolveAlpha();
}

Image Save() {
    Canvas c(16, 16, 8);
    Outlined(c, {{1.5f, 1.5f}, {12.5f, 1.5f}, {14.5f, 3.5f}, {14.5f, 14.5f}, {1.5f, 14.5f}},
             Rgb(60, 100, 190));
    // The shutter starts at 1.6 and the label below ends at 14.4, each 0.1 inside the body, so
    // neither covers the ink outline.
    c.FillPolygon({{4, 1.6f}, {11.5f, 1.6f}, {11.5f, 6}, {4, 6}}, Rgb(200, 206, 214));
    c.FillPolygon({{9, 2.4f}, {10.6f, 2.4f}, {10.6f, 5.2f}, {9, 5.2f}}, Rgb(60, 64, 72));
    c.FillPolygon({{3.5f, 8.5f}, {12.5f, 8.5f}, {12.5f, 14.4f}, {3.5f, 14.4f}}, kWhite);
    for (float y : {10.2f, 12.2f})
        c.Line({5, y}, {11, y}, 0.7f, Rgb(150, 160, 180));
    return c.ResolveAlpha();
}

Image Map() {
    Canvas c(16, 16, 8);
    // Neighbouring panels share the corners at x = 5.5 and x = 10.5. Since each panel is outlined
    // after the one to its left, its ink border covers a strip of that panel and shows as a
    // crease.
    const Poly panels[3] = {{{1, 3}, {5.5f, 1.5f}, {5.5f, 13}, {1, 14.5f}},
                            {{5.5f, 1.5f}, {10.5f, 3}, {10.5f, 14.5f}, {5.5f, 13}},
                            {{10.5f, 3}, {15, 1.5f}, {15, 13}, {10.5f, 14.5f}}};
    const Color tones[3] = {Rgb(190, 226, 150), Rgb(160, 204, 124), Rgb(196, 230, 156)};
    for (int i = 0; i < 3; ++i)
        Outlined(c, panels[i], tones[i], 0.7f);
    // A blue river and a red route with its destination.
    c.Line({5.5f, 10}, {10.5f, 6}, 1.2f, Rgb(70, 140, 220));
    c.Line({1.5f, 10}, {5.5f, 10}, 1.2f, Rgb(70, 140, 220));
    // The route is drawn after the river and crosses it at its bend: the river rises 4 pixels over
    // 5, so at x = 8 it is also at y = 8.
    c.Line({3, 5}, {8, 8}, 0.9f, Rgb(220, 50, 40));
    c.Line({8, 8}, {12.5f, 10.5f}, 0.9f, Rgb(220, 50, 40));
    c.FillEllipse({12.8f, 10.6f}, 1.5f, 1.5f, Rgb(220, 50, 40));
    return c.ResolveAlpha();
}

Image Construct() {
    Canvas c(16, 16, 8);
    Outlined(c, {{3, 7.5f}, {13, 7.5f}, {13, 14.5f}, {3, 14.5f}}, Rgb(246, 240, 226));
    // The roof comes after the walls because its base at 8.2 has to hide their top edge at 7.5.
    Outlined(c, {{0.8f, 8.2f}, {8, 1.6f}, {15.2f, 8.2f}}, Rgb(210, 66, 46));
    c.FillPolygon({{6.8f, 10}, {9.2f, 10}, {9.2f, 14.5f}, {6.8f, 14.5f}}, Rgb(120, 74, 46));
    c.FillPolygon({{10.2f, 9.5f}, {12, 9.5f}, {12, 11.5f}, {10.2f, 11.5f}}, Rgb(110, 170, 220));
    c.FillPolygon({{4, 9.5f}, {5.8f, 9.5f}, {5.8f, 11.5f}, {4, 11.5f}}, Rgb(110, 170, 220));
    return c.ResolveAlpha();
}

Image RoadIcon() {
    Canvas c(16, 16, 8);
    c.FillPolygon({{0, 2}, {16, 2}, {16, 15}, {0, 15}}, Rgb(100, 170, 70));
    c.FillPolygon({{5.4f, 2}, {10.6f, 2}, {15, 15}, {1, 15}}, Rgb(74, 76, 84));
    c.Line({5.4f, 2}, {1, 15}, 0.8f, Rgb(230, 230, 226));
    c.Line({10.6f, 2}, {15, 15}, 0.8f, Rgb(230, 230, 226));
    for (float y : {3.0f, 7.0f, 11.5f}) {
        // The half width grows with y to suggest distance: the dashes are 1.1 wide at the top and
        // 1.95 at the bottom.
        float w = 0.4f + y * 0.05f;
        c.FillPolygon({{8 - w, y}, {8 + w, y}, {8 + w, y + 2.2f}, {8 - w, y + 2.2f}},
                      Rgb(250, 220, 90));
    }
    Image img = c.ResolveAlpha();
    return img;
}

Image BlastIcon() {
    Canvas c(16, 16, 8);
    Disc(c, {7, 9.5f}, 5.2f, Rgb(120, 124, 136), Rgb(16, 16, 20));
    c.FillEllipse({5.2f, 7.6f}, 1.4f, 1.0f, Rgb(200, 204, 214));
    c.Line({10, 5.5f}, {12, 3.5f}, 1.4f, Rgb(130, 96, 60));
    for (int k = 0; k < 4; ++k) {
        float a = k * 0.785f;
        // The rays reach 2.8 from a centre at y = 2.8, so the upright one ends exactly at the top
        // of the canvas.
        c.Line({13 - std::cos(a) * 2.8f, 2.8f - std::sin(a) * 2.8f},
               {13 + std::cos(a) * 2.8f, 2.8f + std::sin(a) * 2.8f}, 1.0f, Rgb(255, 200, 40));
    }
    c.FillEllipse({13, 2.8f}, 1.1f, 1.1f, Rgb(255, 250, 200));
    return c.ResolveAlpha();
}

// The cursor code has a function of the same name; the unnamed namespaces keep the two from
// clashing at link time.
Image Info() {
    Canvas c(16, 16, 8);
    Disc(c, {8, 8}, 6.6f, Rgb(110, 170, 250), Rgb(30, 80, 190));
    DrawText(c, "i", 8, 8.2f, 8.6f, kWhite);
    return c.ResolveAlpha();
}

Image Music() {
    Canvas c(16, 16, 8);
    // Two beamed eighth notes.
    for (Vec2 h : {Vec2{4.2f, 12.4f}, Vec2{11.6f, 10.9f}}) {
        c.FillEllipse(h, 3.1f, 2.4f, kInk);
        c.FillEllipse(h, 2.1f, 1.5f, Rgb(70, 60, 170));
    }
    // The right stem stands 7.4 further right and its foot 1.5 higher, the same step as between
    // the note heads, so heads and stems must be moved together.
    c.FillPolygon({{5.6f, 12.2f}, {7.0f, 12.2f}, {7.0f, 3.4f}, {5.6f, 3.6f}}, kInk);
    c.FillPolygon({{13.0f, 10.7f}, {14.4f, 10.7f}, {14.4f, 1.8f}, {13.0f, 2.0f}}, kInk);
    c.FillPolygon({{5.6f, 3.6f}, {14.4f, 1.6f}, {14.4f, 4.2f}, {5.6f, 6.2f}}, kInk);
    return c.ResolveAlpha();
}

Image Debug() {
    Canvas c(16, 16, 8);
    // A beetle: legs, body, head and a split shell.
    for (float y : {6.5f, 9.5f, 12.5f}) {
        // One line makes a pair of legs, since the body drawn later hides its middle. The right
        // ends fan out: they lie 0.9 higher for the first pair, level for the second and 0.9 lower
        // for the third.
        c.Line({1.5f, y - 1.2f}, {14.5f, y - 1.2f + (y - 9.5f) * 0.3f}, 0.9f, kInk);
    }
    c.Line({6, 3.5f}, {4, 0.8f}, 0.8f, kInk);
    c.Line({10, 3.5f}, {12, 0.8f}, 0.8f, kInk);
    c.FillEllipse({8, 4.2f}, 2.9f, 2.3f, kInk);
    c.FillEllipse({8, 9.6f}, 5.4f, 5.8f, kInk);
    c.FillEllipse({8, 9.6f}, 4.5f, 4.9f, [](float x, float y) {
        // The clamp matters here: the raw ratio runs from about -0.1 at the upper left rim to 1.2
        // at the lower right.
        return Mix(Rgb(250, 100, 80), Rgb(170, 20, 20),
                   std::clamp((x - 5 + y - 7) / 10, 0.0f, 1.0f));
    });
    c.Line({8, 5.2f}, {8, 14.4f}, 0.8f, kInk);
    c.FillEllipse({5.9f, 8.6f}, 1.0f, 1.0f, kInk);
    c.FillEllipse({10.2f, 11.4f}, 1.0f, 1.0f, kInk);
    return c.ResolveAlpha();
}

Image About() {
    Canvas c(16, 16, 8);
    Disc(c, {8, 8}, 6.6f, Rgb(140, 220, 120), Rgb(40, 140, 60));
    DrawText(c, "?", 8, 8.2f, 8.6f, kWhite);
    return c.ResolveAlpha();
}

}  // namespace

std::vector<NamedImage> MakeToolbarIcons() {
    return {{"TLB_EXIT", Exit()},       {"TLB_LOAD", Load()},           {"TLB_SAVE", Save()},
            {"TLB_MAP", Map()},         {"TLB_CONSTRUCT", Construct()}, {"TLB_ROAD", RoadIcon()},
            {"TLB_BLAST", BlastIcon()}, {"TLB_INFO", Info()},           {"TLB_MUSIC", Music()},
            {"TLB_DEBUG", Debug()},     {"TLB_ABOUT", About()}};
}

}  // namespace art
