// SPDX-License-Identifier: GPL-3.0-or-later
// Grass texture, picking mask, hover outline and the scroll-anchor spot.
#include "Terrain.h"

#include <cmath>

#include "Noise.h"

namespace art {

namespace {

// Tile coordinates of a tile pixel's centre.
void TileUV(int x, int y, float& u, float& v) {
    float X = (x + 0.5f - 32) / 32, Y = (y + 1.0f) / 16;
    u = (Y + X) / 2;
    v = (Y - X) / 2;
}

// Blade height (0 = none) of the blade growing from tile pixel (x, y).
int BladeAt(int x, int y) {
    WrapToTile(x, y);
    float h = Hash01(x, y, 71);
    if (h > 0.2f)
        return 0;
    return 1 + static_cast<int>(Hash(x, y, 72) % 3);
}

}  // namespace

Color GrassAt(int x, int y) {
    float u, v;
    TileUV(x, y, u, v);
    float patch = Fbm(u * 3, v * 3, 11, 3, 3);
    float dry = ValueNoise(u * 2 + 0.5f, v * 2 + 0.5f, 12, 2);
    Color c = Mix(Rgb(64, 114, 44), Rgb(104, 152, 62), patch);
    c = Mix(c, Rgb(132, 150, 70), std::max(0.0f, dry - 0.5f) * 1.1f);
    int wx = x, wy = y;
    WrapToTile(wx, wy);
    c = Scale(c, 0.95f + 0.1f * Hash01(wx, wy, 13));

    // Blades rise up to three pixels from their root; tips catch the light, roots are dark.
    for (int k = 0; k < 3; ++k) {
        int height = BladeAt(x, y + k);
        if (height > k) {
            if (k == height - 1)
                return Mix(Scale(c, 1.12f), Rgb(160, 190, 90), 0.2f);
            return Scale(c, k == 0 ? 0.88f : 1.04f);
        }
    }
    // A blade's shadow falls to its lower right.
    if (BladeAt(x - 1, y) > 1)
        return Scale(c, 0.87f);
    return c;
}

void PaintGrass(Canvas& c, const Iso& iso) {
    ForEachTilePixel(c, iso,
                     [&](int px, int py, int tx, int ty) { c.SetPixel(px, py, GrassAt(tx, ty)); });
}

Image MakeGrass() {
    Canvas c(64, 31);
    PaintGrass(c, Iso::ForSprite(64, 31));
    return c.ResolveKeyed();
}

Image MakeGrassMask() {
    Image img{64, 32, 3, std::vector<std::uint8_t>(64 * 32 * 3, 255)};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            if (InTile(x, y)) {
                std::uint8_t* p = img.At(x, y);
                p[0] = p[1] = p[2] = 0;
            }
    return img;
}

Image MakeSelect() {
    Canvas c(64, 31);
    // Ring number of each tile pixel: 0 on the outline, 1 just inside it (4-neighbour erosion).
    auto edgeDistance = [](int x, int y) {
        for (int d = 0; d < 3; ++d)
            for (int k = 1; k <= d + 1; ++k)
                if (!InTile(x - k, y) || !InTile(x + k, y) || !InTile(x, y - k) ||
                    !InTile(x, y + k))
                    return d;
        return 3;
    };
    for (int y = 0; y <= 30; ++y)
        for (int x = 0; x < 64; ++x) {
            if (!InTile(x, y))
                continue;
            int d = edgeDistance(x, y);
            if (d == 0)
                c.SetPixel(x, y, Rgb(255, 246, 168));
            if (d == 1)
                c.SetPixel(x, y, Rgb(244, 196, 52));
        }
    return c.ResolveKeyed();
}

Image MakeSpot() {
    const Color key = Rgb(40, 40, 40);
    Canvas c(32, 32, 8);
    Vec2 m{16, 16};
    c.FillEllipse(m, 12.5f, 12.5f, Rgb(24, 24, 24));
    c.FillEllipse(m, 11.2f, 11.2f, [&](float x, float y) {
        return Mix(Rgb(255, 120, 90), Rgb(200, 30, 20), ((x - 16) + (y - 16)) / 22 + 0.5f);
    });
    c.FillEllipse(m, 8.0f, 8.0f, Rgb(24, 24, 24));
    c.FillEllipse(m, 6.8f, 6.8f, Rgb(250, 250, 244));
    c.FillEllipse(m, 2.8f, 2.8f, Rgb(24, 24, 24));
    c.FillEllipse(m, 1.8f, 1.8f, Rgb(220, 40, 30));
    // Arrowheads pointing at the centre from four sides.
    for (int k = 0; k < 4; ++k) {
        float a = k * 1.5707964f, cs = std::cos(a), sn = std::sin(a);
        auto rot = [&](float px, float py) {
            return Vec2{16 + px * cs - py * sn, 16 + px * sn + py * cs};
        };
        c.FillPolygon({rot(15.6f, -3.2f), rot(15.6f, 3.2f), rot(10.4f, 0)}, Rgb(24, 24, 24));
        c.FillPolygon({rot(14.6f, -2.2f), rot(14.6f, 2.2f), rot(11.6f, 0)}, Rgb(255, 230, 90));
    }
    return c.ResolveKeyed(key);
}

}  // namespace art
