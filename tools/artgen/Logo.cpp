// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's title picture, a small town on a floating island under a morning sky, and the
// game's desktop icon, the same island without the sky.
#include <algorithm>
#include <cmath>
#include <string>

#include "Noise.h"
#include "Roads.h"
#include "Terrain.h"
#include "Ui.h"

namespace art {

namespace {

const Image* Find(const std::vector<NamedImage>& list, const std::string& name) {
    for (const auto& n : list)
        if (n.name == name)
            return &n.image;
    return nullptr;
}

// Draws a keyed sprite standing on the tile whose origin is (x, y), as the game does.
void Stamp(Image& dst, const Image& sprite, int x, int y) {
    int left = x - (sprite.w - 64) / 2, top = y - (sprite.h - 31);
    for (int sy = 0; sy < sprite.h; ++sy)
        for (int sx = 0; sx < sprite.w; ++sx) {
            const std::uint8_t* p = sprite.At(sx, sy);
            if (p[0] == 0 && p[1] == 255 && p[2] == 0)
                continue;
            int dx = left + sx, dy = top + sy;
            if (dx < 0 || dy < 0 || dx >= dst.w || dy >= dst.h)
                continue;
            std::uint8_t* q = dst.At(dx, dy);
            q[0] = p[0], q[1] = p[1], q[2] = p[2];
            if (dst.channels == 4)
                q[3] = 255;
        }
}

// The island's top tile has its top corner at (topX, topY); a 3 x 3 diamond of tiles.
constexpr float kTopX = 111, kTopY = 59;

// The earth below the island's two front edges.
void DrawIslandEarth(Canvas& c) {
    const float topX = kTopX, topY = kTopY;
    Vec2 L{topX - 96, topY + 48.5f}, B{topX, topY + 96.5f}, R{topX + 96, topY + 48.5f};
    const float depth = 10;
    auto earth = [](float, float y) {
        float band = std::fmod(y, 3.3f);
        return band < 0.7f ? Rgb(120, 88, 58) : Rgb(150, 112, 74);
    };
    // The earth starts a little above the edges so that no sky shows between it and the tiles.
    const Vec2 L1{L.x, L.y - 1.5f}, B1{B.x, B.y - 1.5f}, R1{R.x, R.y - 1.5f};
    c.FillPolygon({L1, B1, {B.x, B.y + depth}, {L.x + 8, L.y + depth - 3}}, earth);
    c.FillPolygon({B1, R1, {R.x - 8, R.y + depth - 3}, {B.x, B.y + depth}},
                  [earth](float x, float y) { return Scale(earth(x, y), 0.72f); });
    // Hanging roots and rocks under the island.
    c.FillPolygon({{B.x - 30, B.y - 10}, {B.x + 30, B.y - 10}, {B.x + 4, B.y + depth + 6}},
                  [](float x, float) { return x < 111 ? Rgb(132, 100, 68) : Rgb(100, 76, 52); });
}

// The town's tiles and sprites on the island, in the game's drawing order.
void StampTown(Image& out) {
    auto buildings = MakeBuildings();
    auto roads = MakeRoads();
    Image grass = MakeGrass();
    // Tile (i, j): i runs down-right, j down-left from the top tile.
    auto origin = [&](int i, int j) {
        return std::pair<int, int>{static_cast<int>(kTopX) - 32 + 32 * (i - j),
                                   static_cast<int>(kTopY) + 16 * (i + j)};
    };
    const char* layout[3][3] = {{"BLD_7C", "ROAD_2", "BLD_5C"},
                                {"ROAD_1", "ROAD_CENTER", "ROAD_1"},
                                {"BLD_9C", "ROAD_2", "BLD_22A"}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            auto [x, y] = origin(i, j);
            Stamp(out, grass, x, y);
        }
    for (int sum = 0; sum <= 4; ++sum)
        for (int i = 0; i < 3; ++i) {
            int j = sum - i;
            if (j < 0 || j > 2)
                continue;
            // Draw in the game's order: rows further up first, then left to right.
            auto [x, y] = origin(i, j);
            const std::string name = layout[i][j];
            const Image* sprite = Find(buildings, name);
            if (!sprite)
                sprite = Find(roads, name);
            if (sprite)
                Stamp(out, *sprite, x, y);
        }
}

// One pixel of src averaged over the source rectangle [x0, x1) x [y0, y1) (fractional edges
// weighted), colours weighted by their alpha so that no dark fringe comes from clear pixels.
void AreaAverage(const Image& src, float x0, float y0, float x1, float y1, std::uint8_t* out) {
    double sum[4] = {0, 0, 0, 0}, weightSum = 0;
    const int yEnd = std::min(src.h, static_cast<int>(std::ceil(y1)));
    const int xEnd = std::min(src.w, static_cast<int>(std::ceil(x1)));
    for (int y = static_cast<int>(y0); y < yEnd; ++y)
        for (int x = static_cast<int>(x0); x < xEnd; ++x) {
            const float wx = std::min<float>(x + 1, x1) - std::max<float>(x, x0);
            const float wy = std::min<float>(y + 1, y1) - std::max<float>(y, y0);
            const double w = static_cast<double>(wx) * wy;
            const std::uint8_t* p = src.At(x, y);
            const double a = p[3] / 255.0;
            for (int k = 0; k < 3; ++k)
                sum[k] += p[k] * a * w;
            sum[3] += a * w;
            weightSum += w;
        }
    for (int k = 0; k < 3; ++k)
        out[k] = static_cast<std::uint8_t>(sum[3] > 0 ? std::lround(sum[k] / sum[3]) : 0);
    out[3] = static_cast<std::uint8_t>(std::lround(255 * sum[3] / weightSum));
}

// The square picture scaled to size x size: pixels repeated first when it must grow, so the
// sprites' pixels stay sharp, then averaged down.
Image Resize(const Image& square, int size) {
    Image src = square;
    const int factor = (size + square.w - 1) / square.w;
    if (factor > 1) {
        src = Image{square.w * factor, square.h * factor, 4,
                    std::vector<std::uint8_t>(static_cast<size_t>(square.w) * factor * square.h *
                                              factor * 4)};
        for (int y = 0; y < src.h; ++y)
            for (int x = 0; x < src.w; ++x)
                std::copy_n(square.At(x / factor, y / factor), 4, src.At(x, y));
    }
    Image out{size, size, 4, std::vector<std::uint8_t>(static_cast<size_t>(size) * size * 4)};
    const float step = static_cast<float>(src.w) / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            AreaAverage(src, x * step, y * step, (x + 1) * step, (y + 1) * step, out.At(x, y));
    return out;
}

}  // namespace

Image MakeLogo() {
    const int W = 222, H = 167;
    Canvas sky(W, H, 4);
    sky.Paint(
        0, 0, W, H, [](float, float) { return true; },
        [](float x, float y) {
            Color c = Mix(Rgb(84, 150, 222), Rgb(206, 228, 246), std::pow(y / H, 0.8f));
            // The sun's glow in the upper left, where the light comes from.
            float d = std::sqrt((x - 30) * (x - 30) + (y - 26) * (y - 26));
            return Mix(c, Rgb(255, 246, 214), std::exp(-d / 26) * 0.8f);
        });
    sky.FillEllipse({30, 26}, 9, 9, Rgb(255, 250, 226));
    Rng rng(77);
    for (int i = 0; i < 5; ++i) {
        float cx = 60 + i * 38 + rng.Uniform(-8, 8), cy = 16 + rng.Uniform(0, 30);
        for (int k = 0; k < 4; ++k)
            sky.FillEllipse({cx + (k - 1.5f) * 6, cy + (k % 2) * 1.5f}, 7 - (k % 2) * 2, 3.6f,
                            [cy](float, float y) {
                                return Mix(Rgb(255, 255, 255), Rgb(214, 226, 240),
                                           (y - cy + 3) / 8);
                            });
    }
    DrawIslandEarth(sky);
    Image img = sky.ResolveAlpha();
    Image out{W, H, 3, std::vector<std::uint8_t>(static_cast<size_t>(W) * H * 3)};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int k = 0; k < 3; ++k)
                out.At(x, y)[k] = img.At(x, y)[k];
    StampTown(out);
    return out;
}

std::vector<NamedImage> MakeAppIcons() {
    // The logo's island alone on a clear square (the logo's width), centred on the island.
    const int side = 222;
    Canvas earth(side, side, 4);
    DrawIslandEarth(earth);
    Image island = earth.ResolveAlpha();
    StampTown(island);
    int top = side, bottom = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (island.At(x, y)[3] != 0)
                top = std::min(top, y), bottom = std::max(bottom, y);
    const int shift = (side - (bottom - top + 1)) / 2 - top;
    Image square{side, side, 4, std::vector<std::uint8_t>(static_cast<size_t>(side) * side * 4)};
    for (int y = 0; y < side; ++y)
        if (y - shift >= 0 && y - shift < side)
            for (int x = 0; x < side; ++x)
                std::copy_n(island.At(x, y - shift), 4, square.At(x, y));
    std::vector<NamedImage> icons;
    for (int size : {32, 48, 64, 128, 256})
        icons.push_back({"tolvane-" + std::to_string(size), Resize(square, size)});
    return icons;
}

}  // namespace art
