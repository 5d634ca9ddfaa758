// The launcher's title picture: a small town on a floating island under a morning sky.
#include <cmath>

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
        }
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
    // The island: a 3 x 3 diamond of tiles with earth below its two front edges.
    const float topX = 111, topY = 59;
    Vec2 L{topX - 96, topY + 48.5f}, B{topX, topY + 96.5f}, R{topX + 96, topY + 48.5f};
    const float depth = 10;
    auto earth = [](float, float y) {
        float band = std::fmod(y, 3.3f);
        return band < 0.7f ? Rgb(120, 88, 58) : Rgb(150, 112, 74);
    };
    sky.FillPolygon({L, B, {B.x, B.y + depth}, {L.x + 8, L.y + depth - 3}}, earth);
    sky.FillPolygon({B, R, {R.x - 8, R.y + depth - 3}, {B.x, B.y + depth}},
                    [earth](float x, float y) { return Scale(earth(x, y), 0.72f); });
    // Hanging roots and rocks under the island.
    sky.FillPolygon({{B.x - 30, B.y - 10}, {B.x + 30, B.y - 10}, {B.x + 4, B.y + depth + 6}},
                    [](float x, float) { return x < 111 ? Rgb(132, 100, 68) : Rgb(100, 76, 52); });
    Image img = sky.ResolveAlpha();
    Image out{W, H, 3, std::vector<std::uint8_t>(static_cast<size_t>(W) * H * 3)};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int k = 0; k < 3; ++k)
                out.At(x, y)[k] = img.At(x, y)[k];

    auto buildings = MakeBuildings();
    auto roads = MakeRoads();
    Image grass = MakeGrass();
    // Tile (i, j): i runs down-right, j down-left from the top tile.
    auto origin = [&](int i, int j) {
        return std::pair<int, int>{static_cast<int>(topX) - 32 + 32 * (i - j),
                                   static_cast<int>(topY) + 16 * (i + j)};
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
    return out;
}

}  // namespace art
