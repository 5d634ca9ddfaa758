// SPDX-License-Identifier: GPL-3.0-or-later
// Explosion frames, all within the 64 x 31 tile box.
#include "Blast.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Noise.h"
#include "Shapes.h"

namespace art {

namespace {

// A billowing cloud: balls shaded as spheres lit from the upper left.
void Cloud(Canvas& c, Vec2 m, float r, Color light, Color dark, std::uint32_t seed, int balls = 6) {
    // Angle, distance and radius are drawn in turn from one generator, so adding or dropping a
    // draw changes the balls that follow.
    Rng rng(seed);
    struct Ball {
        Vec2 c;
        float r;
    };
    std::vector<Ball> bs;
    for (int i = 0; i < balls; ++i) {
        // Centres lie between 0.2 and 0.75 of r from the middle, stretched sideways and flattened
        // vertically. With r = 13 a ball sits at most about 12.7 pixels to the side and 6.8 above
        // or below.
        float a = rng.Uniform(0, 6.283f), d = rng.Uniform(0.2f, 0.75f) * r;
        bs.push_back({{m.x + std::cos(a) * d * 1.3f, m.y + std::sin(a) * d * 0.7f},
                      r * rng.Uniform(0.45f, 0.7f)});
    }
    // Keep the whole cloud inside the picture: it may not rise above the tile's box.
    float top = 1e9f;
    // The 0.9 matches the vertical radius used when the balls are filled; change both together.
    for (const Ball& b : bs)
        top = std::min(top, b.c.y - b.r * 0.9f);
    // All balls move by the same amount, so the cloud keeps its shape: a top at -2 shifts
    // everything down by 2.6, to 0.6.
    if (top < 0.6f)
        for (Ball& b : bs)
            b.c.y += 0.6f - top;
    // Lower balls are painted last and so overlap the ones above them.
    std::sort(bs.begin(), bs.end(), [](const Ball& a, const Ball& b) { return a.c.y < b.c.y; });
    for (const Ball& b : bs)
        c.FillEllipse(b.c, b.r, b.r * 0.9f, [=](float x, float y) {
            float dx = (x - b.c.x) / b.r, dy = (y - b.c.y) / b.r;
            // The centre gets 0.55, the left edge 0.9 and the right edge 0.2, so light falls off
            // towards the lower right.
            float t = std::clamp(0.55f - dx * 0.35f - dy * 0.45f, 0.0f, 1.0f);
            float n = Hash01(static_cast<int>(x * 1.2f), static_cast<int>(y * 1.2f), seed);
            return Scale(Mix(dark, light, t), 0.92f + 0.12f * n);
        });
}

// A column of smoke rising from `base`: puffs grow as they rise and drift sideways; their
// outlines are broken by noise so they read as smoke rather than balls.
void Smoke(Canvas& c, Vec2 base, float height, float width, Color light, Color dark,
           std::uint32_t seed, float drift = 0.3f, int puffs = 7) {
    Rng rng(seed);
    for (int i = 0; i < puffs; ++i) {
        // Runs from 0 at the base to 1 at the top; a single puff is handled apart because the
        // division would be by zero.
        float t = puffs == 1 ? 0 : static_cast<float>(i) / (puffs - 1);
        // Before the random factor the radius grows from 0.45 of width at the base to the full
        // width at the top.
        float r = width * (0.45f + 0.55f * t) * rng.Uniform(0.8f, 1.1f);
        Vec2 m{base.x + drift * height * t + rng.Uniform(-2, 2), base.y - height * t};
        // Never above the picture's top row.
        m.y = std::max(m.y, r * 0.85f + 0.6f);
        Color tint = Mix(dark, light, 0.25f + 0.6f * t);
        // The box reaches past r because noise can push the outline outwards: a noise value of 1
        // raises the limit to 1.25, about 1.12 r.
        c.Paint(
            m.x - r * 1.3f, m.y - r * 1.3f, m.x + r * 1.3f, m.y + r * 1.3f,
            [=](float x, float y) {
                float dx = (x - m.x) / r, dy = (y - m.y) / (r * 0.85f);
                // Adding i gives each puff its own outline; the shading noise below is offset by a
                // further 50 so that it does not follow the outline.
                float n = ValueNoise(x * 0.45f, y * 0.45f, seed + i);
                return dx * dx + dy * dy < 0.75f + 0.5f * n;
            },
            [=](float x, float y) {
                float dx = (x - m.x) / r, dy = (y - m.y) / r;
                float lit = std::clamp(0.55f - dx * 0.35f - dy * 0.5f, 0.0f, 1.0f);
                float n = ValueNoise(x * 0.6f, y * 0.6f, seed + 50 + i);
                return Scale(Mix(Scale(tint, 0.7f), Mix(tint, light, 0.5f), lit), 0.9f + 0.2f * n);
            });
    }
}

// Paints a round burnt patch in ground coordinates, centred on the tile. Noise moves the rim in
// and out so that it is not a clean circle.
void Scorch(Shapes& s, float radius, float darkness, std::uint32_t seed) {
    s.Ground(
        [=](float u, float v) {
            float d = std::sqrt((u - .5f) * (u - .5f) + (v - .5f) * (v - .5f));
            return d < radius * (0.9f + 0.2f * ValueNoise(u * 7, v * 7, seed));
        },
        [=](float u, float v) {
            // Distance as a share of the radius. The singed tone starts at 0.72 and reaches its
            // cap of 0.85 at 0.975, just inside the nominal rim.
            float d = std::sqrt((u - .5f) * (u - .5f) + (v - .5f) * (v - .5f)) / radius;
            float n = Fbm(u * 8, v * 8, seed + 1, 2);
            Color c = Scale(Mix(Rgb(70, 56, 44), Rgb(30, 26, 24), darkness), 0.8f + 0.4f * n);
            // Singed grass towards the rim, so the patch fades into the lawn around it.
            return Mix(c, Rgb(96, 104, 54), std::clamp((d - 0.72f) / 0.3f, 0.0f, 0.85f));
        });
}

void Rubble(Shapes& s, int count, std::uint32_t seed) {
    Rng rng(seed);
    struct Chunk {
        float u, v, w, h;
        Color c;
    };
    std::vector<Chunk> cs;
    const Color tones[4] = {Rgb(170, 160, 150), Rgb(160, 90, 70), Rgb(120, 112, 104),
                            Rgb(196, 190, 180)};
    for (int i = 0; i < count; ++i) {
        // The square root spreads chunks evenly over the disc; without it they would crowd at the
        // centre. The disc's radius is 0.3 of the tile.
        float a = rng.Uniform(0, 6.283f), d = std::sqrt(rng.Uniform(0, 1)) * 0.3f;
        cs.push_back({0.5f + std::cos(a) * d, 0.5f + std::sin(a) * d, rng.Uniform(0.03f, 0.07f),
                      rng.Uniform(0.8f, 2.6f), tones[rng.Int(0, 3)]});
    }
    // Larger u + v is nearer the viewer, so sorting by it lets near chunks cover far ones.
    std::sort(cs.begin(), cs.end(),
              [](const Chunk& a, const Chunk& b) { return a.u + a.v < b.u + b.v; });
    for (const Chunk& k : cs)
        s.Box(k.u, k.u + k.w, k.v, k.v + k.w, 0, k.h, k.c, seed);
}

// Draws five overlapping triangles standing on the same base line, each with its own place, width
// and height, and with the tip leaning slightly right.
void Flames(Canvas& c, Vec2 base, float w, float h, std::uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 5; ++i) {
        float x = base.x + rng.Uniform(-w, w), hh = h * rng.Uniform(0.5f, 1.0f);
        float ww = w * rng.Uniform(0.25f, 0.45f);
        c.FillPolygon({{x - ww, base.y}, {x + ww, base.y}, {x + ww * 0.2f, base.y - hh}},
                      [=](float, float y) {
                          // 0 at the base and 1 at the tip, so a flame goes from yellow to red as
                          // it rises.
                          float t = std::clamp((base.y - y) / hh, 0.0f, 1.0f);
                          return Mix(Rgb(255, 236, 120), Rgb(230, 70, 20), t);
                      });
    }
}

}  // namespace

// Each frame is drawn on its own canvas, and within a case the call order is the paint order:
// ground first, then rubble, then fire and smoke in the order that decides which covers which.
std::vector<NamedImage> MakeBlastFrames() {
    std::vector<NamedImage> out;
    for (int f = 1; f <= 8; ++f) {
        Canvas c(64, 31);
        Shapes s(c, Iso::ForSprite(64, 31));
        // The tile's centre in pixels; clouds, smoke and flames are placed relative to it.
        Vec2 m = s.iso().P(0.5f, 0.5f);
        switch (f) {
            case 1:  // the flash
                Scorch(s, 0.3f, 0.2f, 1001);
                c.Paint(
                    0, 0, 64, 31,
                    [&](float x, float y) {
                        // Measures from a point 4 pixels above the tile's centre, scaled so that
                        // an ellipse of 30 by 15 pixels has radius 1.
                        float dx = (x - m.x) / 30, dy = (y - m.y + 4) / 15;
                        float a = std::atan2(dy, dx);
                        // The cosine peaks eight times around the circle, giving eight rays. The
                        // sixth power makes them narrow; the edge lies at 1 along a ray and at
                        // 0.55 between rays.
                        float ray = 0.55f + 0.45f * std::pow(std::fabs(std::cos(a * 4)), 6.0f);
                        return dx * dx + dy * dy < ray * ray;
                    },
                    [&](float x, float y) {
                        // The same ellipse as in the shape test above, with 900 and 225 being 30
                        // and 15 squared. Keep the two in step.
                        float d = std::sqrt((x - m.x) * (x - m.x) / 900 +
                                            (y - m.y + 4) * (y - m.y + 4) / 225);
                        return Mix(Rgb(255, 255, 236), Rgb(255, 176, 40),
                                   std::clamp(d * 1.4f - 0.1f, 0.0f, 1.0f));
                    });
                break;
            case 2:  // fireball
                Scorch(s, 0.34f, 0.5f, 1002);
                Cloud(c, {m.x, m.y - 7}, 13, Rgb(255, 240, 140), Rgb(220, 60, 20), 1003, 7);
                for (int i = 0; i < 10; ++i) {
                    // Ten steps of 0.63 make almost one full turn, so the sparks ring the fireball
                    // evenly.
                    float a = i * 0.63f + 0.3f;
                    Vec2 p{m.x + std::cos(a) * 26, m.y - 7 + std::sin(a) * 11};
                    c.FillEllipse(p, 1.0f, 1.0f, Rgb(255, 220, 90));
                }
                break;
            case 3:  // fire turning to smoke
                Scorch(s, 0.36f, 0.7f, 1004);
                Rubble(s, 10, 1005);
                Smoke(c, {m.x + 2, m.y - 8}, 14, 8, Rgb(140, 130, 120), Rgb(50, 44, 40), 1006, 0.4f,
                      5);
                Cloud(c, {m.x, m.y - 3}, 9, Rgb(255, 214, 110), Rgb(214, 74, 24), 1007, 6);
                break;
            case 4:  // a column of thick smoke over embers
                Scorch(s, 0.38f, 0.85f, 1008);
                Rubble(s, 14, 1009);
                Smoke(c, {m.x - 2, m.y - 2}, 18, 9, Rgb(150, 140, 130), Rgb(40, 36, 34), 1011,
                      0.45f, 8);
                // Painted after the smoke so the flames stand in front of it; the next frame
                // reverses the order and lets smoke veil them.
                Flames(c, {m.x - 2, m.y + 3}, 7, 6, 1010);
                break;
            case 5:  // the smoke thins and drifts
                // From frame 4 on the scorch keeps seed 1008, so the patch holds its pattern while
                // only its size and darkness change. The rubble likewise keeps its count and seed
                // through frames 5 to 7 so that no chunk jumps.
                Scorch(s, 0.38f, 0.85f, 1008);
                Rubble(s, 16, 1012);
                Flames(c, {m.x - 6, m.y + 2}, 3, 5, 1013);
                Smoke(c, {m.x - 4, m.y - 1}, 17, 6.5f, Rgb(186, 178, 168), Rgb(70, 64, 60), 1014,
                      0.7f, 7);
                break;
            case 6:  // dust settling over the rubble
                Scorch(s, 0.38f, 0.8f, 1008);
                Rubble(s, 16, 1012);
                Smoke(c, {m.x + 2, m.y - 3}, 13, 4.5f, Rgb(206, 198, 186), Rgb(120, 112, 104), 1015,
                      0.8f, 5);
                break;
            case 7:  // a last wisp
                Scorch(s, 0.38f, 0.75f, 1008);
                Rubble(s, 16, 1012);
                Smoke(c, {m.x + 4, m.y - 3}, 10, 2.6f, Rgb(220, 214, 204), Rgb(150, 144, 136), 1016,
                      0.9f, 4);
                break;
            default:  // cleared ground with a little debris
                Scorch(s, 0.36f, 0.55f, 1008);
                // A smaller count and another seed, so this is a new scatter rather than what is
                // left of the earlier rubble.
                Rubble(s, 7, 1017);
                break;
        }
        out.push_back({"BLAST_" + std::to_string(f), c.ResolveKeyed()});
    }
    return out;
}

}  // namespace art
