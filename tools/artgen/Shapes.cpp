// SPDX-License-Identifier: GPL-3.0-or-later
// Boxes, roofs, shadows and plants in isometric tile coordinates.
#include "Shapes.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"
#include "Terrain.h"

namespace art {

// Draws solids, roofs, shadows and plants by projecting tile coordinates through iso_ and filling
// the resulting outlines on the canvas c_. Wall and top shaders are closures from a surface
// position to a colour; WithWindows and WithBands wrap another wall shader, so details can be
// stacked, and Box lights whatever colour comes out. No depth is passed to the canvas, so the
// order of drawing decides what covers what. Grain and leaf placement derive from seeds and
// positions, which makes a repeated call draw the same thing.
WallShader Plain(Color c, std::uint32_t seed, float grain) {
    return [=](float s, float h) {
        float n =
            Hash01(static_cast<int>(std::floor(s * 64)), static_cast<int>(std::floor(h)), seed);
        return Scale(c, 1 - grain / 2 + grain * n);
    };
}

TopShader PlainTop(Color c, std::uint32_t seed, float grain) {
    return [=](float u, float v) {
        // Each cell of 1/48 tile gets one shade; floor keeps cells equal in size across zero,
        // where a plain cast would merge two.
        float n = Hash01(static_cast<int>(std::floor(u * 48)), static_cast<int>(std::floor(v * 48)),
                         seed);
        // The factor is centred on 1: a grain of 0.1 gives 0.95 to just under 1.05, so the average
        // colour stays near c.
        return Scale(c, 1 - grain / 2 + grain * n);
    };
}

// Finds the window cell that a wall point falls in and returns to the wrapped wall for every point
// outside a window. The closure holds copies of wall and w, so it may outlive the arguments.
WallShader WithWindows(WallShader wall, Windows w) {
    return [=](float s, float h) {
        // s0 and s1 are in the same tile coordinate as s, not fractions of the wall, and must
        // differ.
        float t = (s - w.s0) / (w.s1 - w.s0);
        if (t < 0 || t > 1)
            return wall(s, h);
        float col = t * w.cols;
        int ci = static_cast<int>(std::floor(col));
        float fc = col - ci;
        float hh = h - w.h0;
        if (hh < 0)
            return wall(s, h);
        // With h0 = 4 and floorH = 10, h = 27 gives hh = 23, storey 2 and fh = 3 above that
        // storey's sill.
        int fi = static_cast<int>(std::floor(hh / w.floorH));
        if (fi >= w.floors)
            return wall(s, h);
        float fh = hh - fi * w.floorH;
        // The margin on each side of a window in its column: a width of 0.6 leaves 0.2, so the
        // window spans 0.2 to 0.8.
        float m = (1 - w.width) / 2;
        if (fc < m || fc > 1 - m || fh > w.height)
            return wall(s, h);
        float inx = (fc - m) / w.width;  // 0..1 across the window
        float iny = fh / w.height;       // 0 at the sill, 1 at the top
        // Thin frame around and a mullion in the middle.
        if (inx < 0.12f || inx > 0.88f || iny < 0.14f || iny > 0.86f)
            return w.frame;
        // Hashing the column and storey, not the point, gives the whole window one state: below
        // 0.16 lit, from there to 0.3 curtained, otherwise plain glass.
        float pick = Hash01(ci, fi, w.seed);
        Color g = Mix(Scale(w.glass, 0.7f), Mix(w.glass, Rgb(235, 245, 255), 0.5f), iny);
        if (pick < 0.16f)
            g = Mix(Rgb(250, 224, 140), Rgb(255, 246, 200), iny);  // lit
        else if (pick < 0.3f)
            g = Mix(g, Rgb(200, 120, 90), 0.45f);  // curtain
        // A diagonal glint.
        if (std::fabs(inx - (1 - iny) * 0.8f - 0.1f) < 0.09f)
            g = Mix(g, Rgb(255, 255, 255), 0.4f);
        return g;
    };
}

WallShader WithBands(WallShader wall, float first, float every, float thick, Color band) {
    return [=](float s, float h) {
        // Adding 100 periods keeps the fmod argument positive just below first. With first = 10
        // and every = 12, h = 23 gives r = 1, inside a band 2 thick.
        float r = std::fmod(h - first + every * 100, every);
        if (h >= first - 0.01f && r < thick)
            return band;
        return wall(s, h);
    };
}

// Only the three faces turned to the viewer are drawn: v = v1, u = u1 and the top. Wall shaders
// receive the tile coordinate along the wall and the height above the ground, not above h0, so
// patterns line up between stacked boxes.
void Shapes::Box(float u0, float u1, float v0, float v1, float h0, float h1, const WallShader& left,
                 const WallShader& right, const TopShader& top) {
    const Iso iso = iso_;
    // Left face, v = v1.
    c_.FillPolygon({iso.P(u0, v1, h0), iso.P(u1, v1, h0), iso.P(u1, v1, h1), iso.P(u0, v1, h1)},
                   [&](float x, float y) {
                       // Undoes the projection. On this face v is known to be v1, so x alone gives
                       // u, and then y gives h.
                       float u = (x - iso.ox - 32) / 32 + v1;
                       float h = iso.oy - 0.5f + 16 * u + 16 * v1 - y;
                       return Lit(left(u, h), 0, 1, 0);
                   });
    // Right face, u = u1.
    c_.FillPolygon({iso.P(u1, v0, h0), iso.P(u1, v1, h0), iso.P(u1, v1, h1), iso.P(u1, v0, h1)},
                   [&](float x, float y) {
                       // Here u is fixed at u1 and x falls as v grows, hence the subtraction.
                       float v = u1 - (x - iso.ox - 32) / 32;
                       float h = iso.oy - 0.5f + 16 * u1 + 16 * v - y;
                       return Lit(right(v, h), 1, 0, 0);
                   });
    c_.FillPolygon({iso.P(u0, v0, h1), iso.P(u1, v0, h1), iso.P(u1, v1, h1), iso.P(u0, v1, h1)},
                   [&](float x, float y) {
                       float u, v;
                       // A screen point matches many ground points; fixing the height at h1 picks
                       // the one on the top face.
                       iso.ToGround(x, y, h1, u, v);
                       return Lit(top(u, v), 0, 0, 1);
                   });
}

void Shapes::Box(float u0, float u1, float v0, float v1, float h0, float h1, Color c,
                 std::uint32_t seed) {
    // Different seeds stop the faces from repeating the same grain.
    Box(u0, u1, v0, v1, h0, h1, Plain(c, seed), Plain(c, seed + 1), PlainTop(c, seed + 2));
}

namespace {

// Roof tiles: rows of shingles down the slope.
Color Shingle(Color roof, float along, float down, std::uint32_t seed) {
    // Callers pass down as 0 at the ridge and 1 at the eave, so a slope has five rows whatever its
    // length.
    float row = down * 5.0f;
    int ri = static_cast<int>(std::floor(row));
    float fr = row - ri;
    // Every second row shifts by half a tile so that the joints are staggered.
    float off = (ri % 2) * 0.5f;
    int ti = static_cast<int>(std::floor(along * 9 + off));
    float n = Hash01(ti, ri, seed);
    Color c = Scale(roof, 0.92f + 0.14f * n);
    // The lower 22 percent of each row is darkened, which reads as the shadow under its edge.
    if (fr > 0.78f)
        c = Scale(c, 0.78f);
    return c;
}

}  // namespace

// Draws the visible gable end, then the rear slope, then the front slope, so that nearer parts
// cover farther ones. he is the height at the walls, hr at the ridge and o the overhang in tile
// units. The footprint must have some extent across the ridge, as half of it divides the rise.
void Shapes::GableRoof(float u0, float u1, float v0, float v1, float he, float hr, bool alongU,
                       Color roof, const WallShader& gable, float o) {
    const Iso iso = iso_;
    if (alongU) {
        float vm = (v0 + v1) / 2;
        float slope = (hr - he) / (vm - v0);
        // The slope continues past the wall, so the eave sinks below he: a rise of 6 over 0.3 tile
        // is a slope of 20, and an overhang of 0.05 lowers the eave by 1.
        float hEave = he - o * slope;
        float a0 = u0 - o, a1 = u1 + o;
        // Gable end at u = u1.
        c_.FillPolygon({iso.P(u1, v0, he), iso.P(u1, v1, he), iso.P(u1, vm, hr)},
                       [&](float x, float y) {
                           float v = u1 - (x - iso.ox - 32) / 32;
                           float h = iso.oy - 0.5f + 16 * u1 + 16 * v - y;
                           return Lit(gable(v, h), 1, 0, 0);
                       });
        auto slopeShade = [&](bool front) {
            // front is copied because it is a parameter that ends when slopeShade returns; the
            // names held by reference are locals of GableRoof and last through the fill.
            return [&, front](float x, float y) {
                // Recover the point on the slope: h depends on v linearly.
                float X = (x - iso.ox - 32) / 32, Y = (y - iso.oy + 0.5f) / 16;
                // On the slope, h = hr - slope * |v - vm|; solve for v with u = X + v.
                float v = 0;
                // v needs h and h needs v, so they are refined in turn from v = 0. On one side of
                // the ridge a pass scales the error by slope / 32, so gentler roofs settle faster.
                for (int i = 0; i < 6; ++i) {
                    float h = hr - slope * std::fabs(v - vm);
                    v = (Y + h / 16 - X) / 2;
                }
                float u = X + v;
                // The divisor includes the overhang, so down reaches 1 at the eave's edge and not
                // at the wall.
                float down = std::fabs(v - vm) / (vm - v0 + o);
                Color c = Shingle(roof, u, down, front ? 31 : 32);
                // The normal leans towards +v in front and -v behind, further for a steeper roof.
                return Lit(c, 0, front ? slope / 32 : -slope / 32, 1.0f / 16 * 2);
            };
        };
        c_.FillPolygon({iso.P(a0, v0 - o, hEave), iso.P(a1, v0 - o, hEave), iso.P(a1, vm, hr),
                        iso.P(a0, vm, hr)},
                       slopeShade(false));
        c_.FillPolygon({iso.P(a0, vm, hr), iso.P(a1, vm, hr), iso.P(a1, v1 + o, hEave),
                        iso.P(a0, v1 + o, hEave)},
                       slopeShade(true));
        // Ridge line and the lit edge of the front slope's end.
        c_.Line(iso.P(a0, vm, hr), iso.P(a1, vm, hr), 0.8f, Scale(roof, 1.15f));
        c_.Line(iso.P(a1, vm, hr), iso.P(a1, v1 + o, hEave), 0.7f, Scale(roof, 0.6f));
    } else {
        // The same construction with u and v swapped: the ridge runs along v and the visible gable
        // end is at v = v1.
        float um = (u0 + u1) / 2;
        float slope = (hr - he) / (um - u0);
        float hEave = he - o * slope;
        float b0 = v0 - o, b1 = v1 + o;
        c_.FillPolygon({iso.P(u0, v1, he), iso.P(u1, v1, he), iso.P(um, v1, hr)},
                       [&](float x, float y) {
                           float u = (x - iso.ox - 32) / 32 + v1;
                           float h = iso.oy - 0.5f + 16 * u + 16 * v1 - y;
                           return Lit(gable(u, h), 0, 1, 0);
                       });
        auto slopeShade = [&](bool front) {
            return [&, front](float x, float y) {
                // X equals u - v, and Y equals u + v less the height divided by 16; together with
                // the height they give both coordinates.
                float X = (x - iso.ox - 32) / 32, Y = (y - iso.oy + 0.5f) / 16;
                float u = 0;
                for (int i = 0; i < 6; ++i) {
                    float h = hr - slope * std::fabs(u - um);
                    // X is added here, not subtracted as in the other branch, because this solves
                    // for u.
                    u = (Y + h / 16 + X) / 2;
                }
                float v = u - X;
                float down = std::fabs(u - um) / (um - u0 + o);
                Color c = Shingle(roof, v, down, front ? 33 : 34);
                return Lit(c, front ? slope / 32 : -slope / 32, 0, 1.0f / 16 * 2);
            };
        };
        c_.FillPolygon({iso.P(u0 - o, b0, hEave), iso.P(u0 - o, b1, hEave), iso.P(um, b1, hr),
                        iso.P(um, b0, hr)},
                       slopeShade(false));
        c_.FillPolygon({iso.P(um, b0, hr), iso.P(um, b1, hr), iso.P(u1 + o, b1, hEave),
                        iso.P(u1 + o, b0, hEave)},
                       slopeShade(true));
        c_.Line(iso.P(um, b0, hr), iso.P(um, b1, hr), 0.8f, Scale(roof, 1.15f));
        c_.Line(iso.P(um, b1, hr), iso.P(u1 + o, b1, hEave), 0.7f, Scale(roof, 0.6f));
    }
}

// Four faces rise from the eaves to a ridge along the longer side. Unlike GableRoof, the overhang
// widens the eaves but leaves them at he.
void Shapes::HipRoof(float u0, float u1, float v0, float v1, float he, float hr, Color roof,
                     float o) {
    const Iso iso = iso_;
    float a0 = u0 - o, a1 = u1 + o, b0 = v0 - o, b1 = v1 + o;
    float um = (u0 + u1) / 2, vm = (v0 + v1) / 2;
    // Ridge along the longer side.
    float du = (u1 - u0) / 2, dv = (v1 - v0) / 2, d = std::min(du, dv);
    Vec2 r0, r1;
    // The ridge ends are inset by half the shorter side. A footprint of u 0 to 1 and v 0.2 to 0.8
    // gives a ridge from u = 0.3 to 0.7 at v = 0.5; a square gives a single point, a pyramid.
    float ru0 = um - (du - d), ru1 = um + (du - d), rv0 = vm - (dv - d), rv1 = vm + (dv - d);
    auto face = [&](std::vector<Vec2> pts, float nu, float nv, std::uint32_t seed) {
        // Each face gets one brightness relative to a level surface, which would keep the roof
        // colour unchanged.
        Color c = Scale(roof, Light(nu, nv, 0.6f) / Light(0, 0, 1));
        c_.FillPolygon(pts, [&, c, seed](float x, float y) {
            // This grain follows screen pixels, not tile coordinates, so it does not run along the
            // slope.
            float n = Hash01(static_cast<int>(x * 1.5f), static_cast<int>(y * 2), seed);
            Color k = Scale(c, 0.93f + 0.12f * n);
            return k;
        });
    };
    (void)r0;
    (void)r1;
    // The two far faces come first, so that the faces towards the viewer cover them where they
    // overlap on screen.
    face({iso.P(a0, b0, he), iso.P(a1, b0, he), iso.P(ru1, rv0, hr), iso.P(ru0, rv0, hr)}, 0, -1,
         41);
    face({iso.P(a0, b0, he), iso.P(ru0, rv0, hr), iso.P(ru0, rv1, hr), iso.P(a0, b1, he)}, -1, 0,
         42);
    face({iso.P(a1, b0, he), iso.P(a1, b1, he), iso.P(ru1, rv1, hr), iso.P(ru1, rv0, hr)}, 1, 0,
         43);
    face({iso.P(a0, b1, he), iso.P(ru0, rv1, hr), iso.P(ru1, rv1, hr), iso.P(a1, b1, he)}, 0, 1,
         44);
    c_.Line(iso.P(a1, b1, he), iso.P(ru1, rv1, hr), 0.6f, Scale(roof, 1.2f));
}

void Shapes::Shadow(float u0, float u1, float v0, float v1, float h, float strength) {
    // Light comes from -u, +v and above: shadows fall towards +u and -v.
    float du = h * 0.020f, dv = -h * 0.016f;
    // The shift grows with height: h = 20 moves the shadow 0.4 tile along u and 0.32 back along v.
    const Iso iso = iso_;
    // The union of the footprint, its shifted copy and the two quads swept between them.
    std::vector<std::vector<Vec2>> parts = {
        {iso.P(u0, v0), iso.P(u1, v0), iso.P(u1, v1), iso.P(u0, v1)},
        {iso.P(u0 + du, v0 + dv), iso.P(u1 + du, v0 + dv), iso.P(u1 + du, v1 + dv),
         iso.P(u0 + du, v1 + dv)},
        {iso.P(u0, v0), iso.P(u0 + du, v0 + dv), iso.P(u1 + du, v0 + dv), iso.P(u1, v0)},
        {iso.P(u1, v0), iso.P(u1 + du, v0 + dv), iso.P(u1 + du, v1 + dv), iso.P(u1, v1)}};
    // The box starts inside out, so the first corner sets all four bounds.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto& p : parts)
        for (auto& q : p) {
            x0 = std::min(x0, q.x);
            y0 = std::min(y0, q.y);
            x1 = std::max(x1, q.x);
            y1 = std::max(y1, q.y);
        }
    // One call for the whole union paints a sample once even where the parts overlap; separate
    // fills would blend it repeatedly.
    c_.Paint(
        x0, y0, x1, y1,
        [&](float x, float y) {
            for (auto& p : parts)
                if (PointInPolygon(p, x, y))
                    return true;
            return false;
        },
        [](float, float) { return Rgb(10, 20, 10); }, 1 - strength, true);
}

// r is the crown's radius and t the trunk's height, both in screen units. The ground shadow and
// trunk are drawn before the leaves, so the crown hides the trunk's upper end.
void Shapes::Tree(float u, float v, float r, float t, std::uint32_t seed, Color leaf) {
    Vec2 base = iso_.P(u, v);
    // Shadow on the ground.
    c_.FillEllipse({base.x + r * 0.6f, base.y + 0.5f}, r * 1.0f, r * 0.45f, Rgb(10, 20, 10), 0.3f,
                   true);
    // The trunk runs half a radius into the crown so that no gap shows, and stays at least 1.2
    // wide on small trees.
    c_.Line({base.x, base.y + 0.5f}, {base.x, base.y - t - r * 0.5f}, std::max(1.2f, r * 0.28f),
            Rgb(92, 66, 44));
    Vec2 m{base.x, base.y - t - r * 0.8f};
    Rng rng(seed);
    // A cluster of leaf balls; each is shaded as a sphere lit from the upper left.
    struct Ball {
        Vec2 c;
        float r;
    };
    std::vector<Ball> balls = {{m, r}};
    int n = 4;
    for (int i = 0; i < n; ++i) {
        // Each ball takes its angle, distance and size from rng in that order; adding or moving a
        // draw changes the shape of every tree.
        float a = rng.Uniform(0, 6.283f);
        float d = rng.Uniform(0.3f, 0.55f) * r;
        balls.push_back({{m.x + std::cos(a) * d * 1.1f, m.y + std::sin(a) * d * 0.8f},
                         r * rng.Uniform(0.5f, 0.7f)});
    }
    // Screen y grows downwards, so higher balls are painted first and lower ones overlap them; the
    // small x term mainly separates balls of similar height.
    std::sort(balls.begin(), balls.end(), [](const Ball& a, const Ball& b) {
        return a.c.y + a.c.x * 0.1f < b.c.y + b.c.x * 0.1f;
    });
    for (const Ball& b : balls) {
        c_.FillEllipse(b.c, b.r, b.r * 0.92f, [&, b](float x, float y) {
            float dx = (x - b.c.x) / b.r, dy = (y - b.c.y) / b.r;
            // dx and dy run from -1 to 1 over the ball, and both are negative at the upper left,
            // where the light is strongest. The clamp stops the far side at 0.32.
            float lit = 0.62f + 0.5f * std::clamp(-dx * 0.6f - dy * 0.75f, -0.6f, 1.0f);
            float n = Hash01(static_cast<int>(std::floor(x * 1.4f)),
                             static_cast<int>(std::floor(y * 1.6f)), seed);
            lit *= 0.86f + 0.26f * n;
            Color c = Scale(leaf, lit);
            // Only the brightest spots shift towards yellow-green, and slightly: lit = 1.2 mixes
            // in 12 percent.
            if (lit > 1.05f)
                c = Mix(c, Rgb(190, 210, 110), (lit - 1.05f) * 0.8f);
            return c;
        });
    }
}

void Shapes::Conifer(float u, float v, float r, float height, std::uint32_t seed) {
    Vec2 b = iso_.P(u, v);
    c_.FillEllipse({b.x + r * 0.7f, b.y + 0.5f}, r * 1.1f, r * 0.42f, Rgb(10, 20, 10), 0.3f, true);
    c_.Line({b.x, b.y + 0.5f}, {b.x, b.y - 3}, 1.4f, Rgb(90, 64, 42));
    // Three tiers from the bottom up, with half-widths r, 0.78r and 0.56r. Each is half the height
    // tall but starts only a quarter higher, so they overlap, and the tip ends at height + 2 above
    // the base.
    for (int k = 0; k < 3; ++k) {
        float y0 = b.y - 2 - k * height * 0.25f;
        float w = r * (1.0f - k * 0.22f);
        float top = y0 - height * 0.5f;
        c_.FillPolygon({{b.x - w, y0}, {b.x + w, y0}, {b.x, top}}, [&, seed](float x, float y) {
            // The left half is lit and the right half darker, in keeping with light from the left.
            float side = x < b.x ? 1.0f : 0.72f;
            float n = Hash01(static_cast<int>(x * 1.5f), static_cast<int>(y * 1.5f), seed);
            return Scale(Rgb(44, 100, 56), side * (0.9f + 0.2f * n));
        });
    }
}

void Shapes::Bush(float u, float v, float r, std::uint32_t seed, Color leaf) {
    Vec2 b = iso_.P(u, v);
    c_.FillEllipse({b.x + r * 0.5f, b.y + 0.3f}, r * 0.95f, r * 0.4f, Rgb(10, 20, 10), 0.3f, true);
    // The centre is 0.55r up but the ellipse reaches 0.75r down, so the bush sinks a little past
    // its base point and does not seem to float.
    Vec2 m{b.x, b.y - r * 0.55f};
    c_.FillEllipse(m, r, r * 0.75f, [&, seed](float x, float y) {
        float dx = (x - m.x) / r, dy = (y - m.y) / r;
        float lit = 0.66f + 0.45f * std::clamp(-dx * 0.6f - dy * 0.8f, -0.6f, 1.0f);
        float n = Hash01(static_cast<int>(x * 1.6f), static_cast<int>(y * 1.6f), seed);
        return Scale(leaf, lit * (0.86f + 0.26f * n));
    });
}

// Both ends share u and v, so the post is vertical on screen and h0 and h1 set its ends.
void Shapes::Post(float u, float v, float h0, float h1, float width, Color c) {
    c_.Line(iso_.P(u, v, h0), iso_.P(u, v, h1), width, c);
}

// Both ends are at the same height h, so this suits level rails and strings; Post covers uprights.
void Shapes::Segment(float u0, float v0, float u1, float v1, float h, float width, Color c) {
    c_.Line(iso_.P(u0, v0, h), iso_.P(u1, v1, h), width, c);
}

// Tests and colours every sub-sample of the tile's pixels by its ground position, so inside can
// describe any shape, not just a polygon.
void Shapes::Ground(const std::function<bool(float u, float v)>& inside, const TopShader& shade) {
    const Iso iso = iso_;
    int ss = c_.SS();
    ForEachTilePixel(c_, iso, [&](int px, int py, int, int) {
        for (int j = 0; j < ss; ++j)
            for (int i = 0; i < ss; ++i) {
                float u, v;
                // Samples sit at the centres of their cells: with ss = 4 the offsets are 0.125,
                // 0.375, 0.625 and 0.875.
                iso.ToGround(px + (i + 0.5f) / ss, py + (j + 0.5f) / ss, 0, u, v);
                // Samples outside keep what was drawn before, so grounds can be layered.
                if (inside(u, v))
                    c_.PutSub(px * ss + i, py * ss + j, shade(u, v));
            }
    });
}

}  // namespace art
