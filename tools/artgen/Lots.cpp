// SPDX-License-Identifier: GPL-3.0-or-later
// Lots, scaffolds, skeletons, foundations and the clutter of building sites.
#include "Lots.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"
#include "Terrain.h"

namespace art {

// Paints the ground of a lot and the things that stand on a building site, all through a Shapes
// object. Positions are u and v, 0 to 1 across the tile, and heights are in pixels. Paved and dirt
// lots begin with grass, so a green margin remains around them. Later calls paint over earlier
// ones, so a lot has to come before whatever stands on it, and back parts before front ones.
void GrassLot(Shapes& s) {
    PaintGrass(s.canvas(), s.iso());
}

void PavedLot(Shapes& s, Color paver) {
    GrassLot(s);
    // Grass stays visible in the outer 0.06 of each side, and the curb takes the next 0.04, up to
    // 0.1.
    s.Ground([](float u, float v) { return u > 0.06f && u < 0.94f && v > 0.06f && v < 0.94f; },
             [paver](float u, float v) {
                 float gu = u * 12, gv = v * 12;
                 int iu = static_cast<int>(std::floor(gu)), iv = static_cast<int>(std::floor(gv));
                 float fu = gu - iu, fv = gv - iv;
                 // The hash takes the paver's indices and not the pixel's position, so a whole
                 // paver gets one tone.
                 Color c = Scale(paver, 0.94f + 0.1f * Hash01(iu, iv, 301));
                 // Only two sides of each cell are darkened, as the next cell supplies the other
                 // joints. At u = 0.505, gu is 6.06 and fu is 0.06, which is a joint.
                 if (fu < 0.1f || fv < 0.1f)
                     c = Scale(c, 0.86f);
                 // The curb around the plaza.
                 if (u < 0.1f || u > 0.9f || v < 0.1f || v > 0.9f)
                     c = Rgb(214, 210, 200);
                 return c;
             });
}

// The margin m must stay below 0.5, or no point passes the test and only grass is left.
void DirtLot(Shapes& s, float m) {
    GrassLot(s);
    s.Ground([m](float u, float v) { return u > m && u < 1 - m && v > m && v < 1 - m; },
             [](float u, float v) {
                 float n = Fbm(u * 6, v * 6, 311, 3);
                 Color c = Mix(Rgb(120, 92, 62), Rgb(160, 128, 88), n);
                 float p = Hash01(static_cast<int>(u * 60), static_cast<int>(v * 60), 312);
                 if (p < 0.06f)
                     c = Scale(c, 0.8f);
                 if (p > 0.96f)
                     c = Rgb(176, 168, 150);  // pebbles
                 return c;
             });
}

// Covers every ground point closer than w / 2 to the line between the two ends, which must differ
// because len2 is a divisor.
void Path(Shapes& s, float u0, float v0, float u1, float v1, float w, Color c) {
    float du = u1 - u0, dv = v1 - v0, len2 = du * du + dv * dv;
    s.Ground(
        [=](float u, float v) {
            // Clamping t to the ends of the line gives the path round caps. For a path from (0.5,
            // 0.5) to (0.5, 1) with w = 0.1, the point (0.54, 0.75) has t = 0.5 and a squared
            // distance of 0.0016, below 0.0025, so it is painted.
            float t = std::clamp(((u - u0) * du + (v - v0) * dv) / len2, 0.0f, 1.0f);
            float eu = u - (u0 + t * du), ev = v - (v0 + t * dv);
            return eu * eu + ev * ev < w * w / 4;
        },
        [=](float u, float v) {
            // The slabs follow the tile's grid and not the path's direction, so paths that meet on
            // one tile share their joints.
            int iu = static_cast<int>(std::floor(u * 14)),
                iv = static_cast<int>(std::floor(v * 14));
            Color k = Scale(c, 0.92f + 0.12f * Hash01(iu, iv, 321));
            float fu = u * 14 - iu, fv = v * 14 - iv;
            if (fu < 0.12f || fv < 0.12f)
                k = Scale(k, 0.85f);
            return k;
        });
}

// The step level must be above zero, or the plank loop never ends. The 0.01 added to h1 keeps the
// top planks when repeated adding overshoots slightly.
void Scaffold(Shapes& s, float u0, float u1, float v0, float v1, float h1, float level) {
    const Color pole = Rgb(150, 150, 156), plank = Rgb(180, 140, 80);
    float e = 0.05f;
    float a0 = u0 - e, a1 = u1 + e, b0 = v0 - e, b1 = v1 + e;
    // Planks at each level along the two front sides.
    for (float h = level; h <= h1 + 0.01f; h += level) {
        s.Segment(a0, b1, a1, b1, h, 1.6f, plank);
        s.Segment(a1, b0, a1, b1, h, 1.6f, Scale(plank, 0.75f));
        s.Segment(a0, b1, a1, b1, h + 3.5f, 0.6f, pole);
        s.Segment(a1, b0, a1, b1, h + 3.5f, 0.6f, pole);
    }
    // A side of 0.7 gives 3 + 1 = 4 posts. At least two are needed, since the spacing divides by
    // the count minus one.
    int nu = std::max(2, static_cast<int>((u1 - u0) / 0.2f) + 1);
    int nv = std::max(2, static_cast<int>((v1 - v0) / 0.2f) + 1);
    for (int i = 0; i < nu; ++i)
        s.Post(a0 + (a1 - a0) * i / (nu - 1), b1, 0, h1 + 4, 0.7f, pole);
    // Stops one short because the loop above has already set the post at the front corner (a1,
    // b1).
    for (int i = 0; i < nv - 1; ++i)
        s.Post(a1, b0 + (b1 - b0) * i / (nv - 1), 0, h1 + 4, 0.7f, pole);
    // Cross braces on the left face.
    for (int i = 0; i + 1 < nu; i += 2)
        s.canvas().Line(s.iso().P(a0 + (a1 - a0) * i / (nu - 1), b1, 0),
                        s.iso().P(a0 + (a1 - a0) * (i + 1) / (nu - 1), b1, level), 0.5f, pole);
}

void Skeleton(Shapes& s, float u0, float u1, float v0, float v1, int floors, float floorH,
              float h0) {
    const Color concrete = Rgb(184, 182, 176);
    const float c = 0.045f;  // column size
    for (int f = 0; f < floors; ++f) {
        float hb = h0 + f * floorH;
        // Slab of this floor.
        s.Box(u0, u1, v0, v1, hb, hb + 1.6f, concrete, 400 + f);
        // Columns: back ones first so that front ones overlap them.
        float us[3] = {u0, (u0 + u1) / 2 - c / 2, u1 - c};
        float vs[3] = {v0, (v0 + v1) / 2 - c / 2, v1 - c};
        // The sum i + j grows from the back corner (0) to the front corner (4), so k sets the
        // painting order. The middle column is left out, which makes eight per floor.
        for (int k = 0; k <= 4; ++k)
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    if (i + j == k && (i != 1 || j != 1))
                        s.Box(us[i], us[i] + c, vs[j], vs[j] + c, hb + 1.6f, hb + floorH, concrete,
                              410 + f);
    }
    // Closes the top floor; with floors = 0 this slab at h0 is all that is drawn.
    s.Box(u0, u1, v0, v1, h0 + floors * floorH, h0 + floors * floorH + 1.6f, concrete, 420);
}

void Foundation(Shapes& s, float u0, float u1, float v0, float v1, float h, bool rebar) {
    s.Box(u0, u1, v0, v1, 0, h, Rgb(190, 188, 182), 430);
    if (!rebar)
        return;
    const Color rust = Rgb(130, 78, 52);
    // From u0 = 0.1 to u1 = 0.9 the bars stand at 0.16, 0.28 and so on to 0.88, seven in each row.
    for (float u = u0 + 0.06f; u < u1; u += 0.12f) {
        s.Post(u, v1 - 0.03f, h, h + 4, 0.5f, rust);
        s.Post(u, v0 + 0.03f, h, h + 4, 0.5f, rust);
    }
    // Starts further in and stops earlier than the rows above, which already have bars near the
    // corners.
    for (float v = v0 + 0.1f; v < v1 - 0.05f; v += 0.12f) {
        s.Post(u1 - 0.03f, v, h, h + 4, 0.5f, rust);
        s.Post(u0 + 0.03f, v, h, h + 4, 0.5f, rust);
    }
}

void Stakes(Shapes& s, float u0, float u1, float v0, float v1) {
    const Color string = Rgb(250, 250, 240), wood = Rgb(170, 120, 70);
    s.Segment(u0, v0, u1, v0, 2, 0.45f, string);
    s.Segment(u0, v0, u0, v1, 2, 0.45f, string);
    s.Segment(u1, v0, u1, v1, 2, 0.45f, string);
    s.Segment(u0, v1, u1, v1, 2, 0.45f, string);
    float us[2] = {u0, u1}, vs[2] = {v0, v1};
    for (float u : us)
        for (float v : vs) {
            s.Post(u, v, 0, 3.5f, 1.1f, wood);
            // The painted tip reaches 3.6, just over the wood's 3.5, so it covers the end of the
            // stake.
            s.Post(u, v, 3.0f, 3.6f, 1.1f, Rgb(230, 80, 60));
        }
}

void Planks(Shapes& s, float u, float v, float len) {
    s.Box(u, u + len, v, v + 0.1f, 0, 2.5f, Rgb(200, 160, 100), 440);
}

void Bricks(Shapes& s, float u, float v) {
    s.Box(u, u + 0.12f, v, v + 0.12f, 0, 1.2f, Rgb(150, 120, 90), 450);
    // The stack begins at 1.2, the top of the pallet, and is set in by 0.01 so that the pallet's
    // rim shows.
    s.Box(u + 0.01f, u + 0.11f, v + 0.01f, v + 0.11f, 1.2f, 4.5f,
          WithBands(Plain(Rgb(178, 86, 60), 451), 1.2f, 1.1f, 0.3f, Rgb(210, 200, 190)),
          WithBands(Plain(Rgb(178, 86, 60), 452), 1.2f, 1.1f, 0.3f, Rgb(210, 200, 190)),
          PlainTop(Rgb(178, 86, 60), 453));
}

}  // namespace art
