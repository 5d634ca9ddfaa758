// SPDX-License-Identifier: GPL-3.0-or-later
// Road pieces. Road ends meet the middle of the tile's edges, so pieces join across tiles.
// Tile sides by name: UP is the upper-right edge (v = 0), RIGHT the lower-right edge (u = 1),
// BOTTOM the lower-left edge (v = 1), LEFT the upper-left edge (u = 0).
// ROAD_1 runs from the upper-left to the lower-right edge, ROAD_2 from the upper-right to the
// lower-left. A HOOK curves between the two sides of its name (N = UP, E = RIGHT, S = BOTTOM,
// W = LEFT). A ROUND piece is a dead end whose rounded end lies towards the side of its name;
// the road leaves through the opposite side.
#include "Roads.h"

#include <cmath>
#include <functional>
#include <string>

#include "Iso.h"
#include "Noise.h"
#include "Terrain.h"

namespace art {

namespace {

enum Side { kUp, kRight, kBottom, kLeft };

// Mid-point of a side and the inward direction from it, in tile coordinates.
void SideMid(Side s, float& u, float& v) {
    u = 0.5f, v = 0;
    switch (s) {
        case kUp:
            u = 0.5f, v = 0;
            break;
        case kRight:
            u = 1, v = 0.5f;
            break;
        case kBottom:
            u = 0.5f, v = 1;
            break;
        case kLeft:
            u = 0, v = 0.5f;
            break;
    }
}

// A road network piece as a set of centre-line segments and arcs; the distance from a point
// to the nearest centre line, and the position along it (for the dashes).
struct Piece {
    std::vector<Side> straight;  // arms from a side to the centre
    std::vector<std::pair<Side, Side>> arcs;
    bool roundEnd = false;  // a turning circle at the centre

    // Distance to the centre line and the running position along it.
    void Measure(float u, float v, float& dist, float& along) const {
        dist = 1e9f;
        along = 0;
        for (Side s : straight) {
            float su, sv;
            SideMid(s, su, sv);
            float du = 0.5f - su, dv = 0.5f - sv;
            float len = std::sqrt(du * du + dv * dv);
            float t = ((u - su) * du + (v - sv) * dv) / (len * len);
            if (t < 0)
                t = 0;
            if (t > 1)
                t = 1;
            float eu = u - (su + t * du), ev = v - (sv + t * dv);
            float d = std::sqrt(eu * eu + ev * ev);
            if (d < dist) {
                dist = d;
                along = t * 0.5f;
            }
        }
        for (auto [a, b] : arcs) {
            // The arc is centred on the corner shared by the two sides.
            float au, av, bu, bv;
            SideMid(a, au, av);
            SideMid(b, bu, bv);
            float cu = (au == 0.5f) ? bu : au, cv = (av == 0.5f) ? bv : av;
            float r = std::sqrt((u - cu) * (u - cu) + (v - cv) * (v - cv));
            float d = std::fabs(r - 0.5f);
            // Only the quarter inside the tile counts.
            if (d < dist && std::fabs(u - cu) <= 1.0f && std::fabs(v - cv) <= 1.0f) {
                dist = d;
                // Six dash periods along the quarter circle, gaps at both ends like the arms.
                along = std::atan2(std::fabs(v - cv), std::fabs(u - cu)) / 1.5707964f * 0.75f;
            }
        }
    }
};

const float kHalf = 0.2f;    // half the asphalt width
const float kWalk = 0.075f;  // pavement width beside it

Color Asphalt(float u, float v) {
    float n =
        Hash01(static_cast<int>(std::floor(u * 70)), static_cast<int>(std::floor(v * 70)), 901);
    float m = Fbm(u * 4, v * 4, 902, 2, 4);
    return Scale(Rgb(92, 94, 98), 0.9f + 0.1f * n + 0.12f * (m - 0.5f));
}

Color Pavement(float u, float v) {
    int iu = static_cast<int>(std::floor(u * 16)), iv = static_cast<int>(std::floor(v * 16));
    Color c = Scale(Rgb(190, 186, 178), 0.94f + 0.08f * Hash01(iu, iv, 903));
    if (u * 16 - iu < 0.1f || v * 16 - iv < 0.1f)
        c = Scale(c, 0.88f);
    return c;
}

Image DrawPiece(const Piece& p) {
    Canvas c(64, 31);
    Iso iso = Iso::ForSprite(64, 31);
    PaintGrass(c, iso);
    int ss = c.SS();
    ForEachTilePixel(c, iso, [&](int px, int py, int, int) {
        for (int j = 0; j < ss; ++j)
            for (int i = 0; i < ss; ++i) {
                float u, v;
                iso.ToGround(px + (i + 0.5f) / ss, py + (j + 0.5f) / ss, 0, u, v);
                float d, along;
                p.Measure(u, v, d, along);
                float dc = 1e9f;
                if (p.roundEnd)
                    dc = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f));
                const float kCircle = 0.27f;
                bool road = d < kHalf || dc < kCircle;
                bool walk = d < kHalf + kWalk || dc < kCircle + kWalk;
                if (!walk)
                    continue;
                Color col;
                if (road) {
                    col = Asphalt(u, v);
                    // Dashed centre line, left out inside a crossing or a turning circle.
                    bool crossing = p.straight.size() > 2 && std::fabs(u - 0.5f) < kHalf &&
                                    std::fabs(v - 0.5f) < kHalf;
                    bool dash = d < 0.018f && !crossing && dc > kCircle;
                    float phase = std::fmod(along * 8.0f + 100.0f, 1.0f);
                    if (dash && phase > 0.25f && phase < 0.75f)
                        col = Rgb(238, 222, 120);
                    // Zebra crossings on each arm of a crossing.
                    if (p.straight.size() > 2) {
                        float au = std::fabs(u - 0.5f), av = std::fabs(v - 0.5f);
                        bool stripeU = au > kHalf + 0.02f && au < kHalf + 0.1f && av < kHalf;
                        bool stripeV = av > kHalf + 0.02f && av < kHalf + 0.1f && au < kHalf;
                        float q = stripeU ? v : u;
                        if ((stripeU || stripeV) && std::fmod(q * 30 + 100, 1.0f) < 0.5f)
                            col = Rgb(236, 236, 232);
                    }
                } else {
                    col = Pavement(u, v);
                    // The curb: a light rim right next to the asphalt.
                    if (d < kHalf + 0.016f || dc < kCircle + 0.016f)
                        col = Rgb(222, 220, 214);
                }
                c.PutSub(px * ss + i, py * ss + j, col);
            }
    });
    return c.ResolveKeyed();
}

struct RoadDef {
    const char* name;
    Piece piece;
};

std::vector<RoadDef> Defs() {
    Piece r1;
    r1.straight = {kLeft, kRight};
    Piece r2;
    r2.straight = {kUp, kBottom};
    Piece cross;
    cross.straight = {kUp, kRight, kBottom, kLeft};
    auto hook = [](Side a, Side b) {
        Piece p;
        p.arcs = {{a, b}};
        return p;
    };
    auto round = [](Side towards) {
        Piece p;
        p.straight = {static_cast<Side>((towards + 2) % 4)};
        p.roundEnd = true;
        return p;
    };
    return {
        {"ROAD_1", r1},
        {"ROAD_2", r2},
        {"ROAD_CENTER", cross},
        {"ROAD_HOOK_NE", hook(kUp, kRight)},
        {"ROAD_HOOK_NW", hook(kUp, kLeft)},
        {"ROAD_HOOK_SE", hook(kBottom, kRight)},
        {"ROAD_HOOK_SW", hook(kBottom, kLeft)},
        {"ROAD_ROUND_BOTTOM", round(kBottom)},
        {"ROAD_ROUND_LEFT", round(kLeft)},
        {"ROAD_ROUND_RIGHT", round(kRight)},
        {"ROAD_ROUND_UP", round(kUp)},
    };
}

}  // namespace

std::vector<NamedImage> MakeRoads() {
    std::vector<NamedImage> out;
    for (const RoadDef& d : Defs())
        out.push_back({d.name, DrawPiece(d.piece)});
    return out;
}

std::vector<NamedImage> MakeRoadIcons() {
    // The icon is a small diamond of grass with the road drawn over it.
    std::vector<NamedImage> out;
    for (const RoadDef& d : Defs()) {
        Canvas c(16, 16, 8);
        // A diamond 16 wide and 12 high (steeper than a tile, so the shape reads at this size).
        auto toUV = [](float x, float y, float& u, float& v) {
            float X = (x - 8) / 8, Y = (y - 1.5f) / 6.0f;
            u = (Y + X) / 2;
            v = (Y - X) / 2;
        };
        c.Paint(
            0, 0, 16, 16,
            [&](float x, float y) {
                float u, v;
                toUV(x, y, u, v);
                return u >= 0 && u <= 1 && v >= 0 && v <= 1;
            },
            [&](float x, float y) {
                float u, v;
                toUV(x, y, u, v);
                float dist, along;
                d.piece.Measure(u, v, dist, along);
                float dc = d.piece.roundEnd
                               ? std::sqrt((u - .5f) * (u - .5f) + (v - .5f) * (v - .5f))
                               : 1e9f;
                if (dist < 0.2f || dc < 0.3f)
                    return Rgb(70, 72, 78);
                if (dist < 0.28f || dc < 0.38f)
                    return Rgb(214, 212, 204);
                return Mix(Rgb(96, 160, 64), Rgb(70, 128, 46), (u + v) / 2);
            });
        // A dark rim along the lower edges gives the diamond some thickness.
        c.Paint(
            0, 0, 16, 16,
            [&](float x, float y) {
                float u, v;
                toUV(x, y - 2.0f, u, v);
                float u2, v2;
                toUV(x, y, u2, v2);
                bool inTop = u2 >= 0 && u2 <= 1 && v2 >= 0 && v2 <= 1;
                return !inTop && u >= 0 && u <= 1 && v >= 0 && v <= 1;
            },
            [](float x, float) { return x < 8 ? Rgb(110, 84, 56) : Rgb(80, 60, 40); });
        out.push_back({std::string("W_") + d.name, c.ResolveAlpha()});
    }
    return out;
}

}  // namespace art
