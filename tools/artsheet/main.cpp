// SPDX-License-Identifier: GPL-3.0-or-later
// Renders contact sheets of the committed art and a sample scene, for looking at restyles.
// Usage: tolvane-artsheet ASSETS_DIR OUT_DIR  (writes sprites.png, ui.png and scene.png)
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Loads folders of PNG files into plain pixel arrays, composes them on larger sheets and writes
// three pictures for viewing. main fills one map per folder, keyed by file name without extension,
// and hands the maps to Sprites, Ui and Scene. Each of these lays out its pictures, draws them
// through Sheet::Draw and ends with Sheet::Save. The maps own the pixels and are not changed after
// loading, so the layouts can refer to pictures in place.
struct Pic {
    int w = 0, h = 0;
    std::vector<Uint32> px;  // 0xAARRGGBB
};

// A file that cannot be loaded gives a picture of size 0 x 0. Draw then loops zero times, so it
// leaves a gap on the sheet instead of stopping the run.
Pic Load(const fs::path& path) {
    Pic p;
    SDL_Surface* raw = IMG_Load(path.string().c_str());
    if (!raw)
        return p;
    // One common format lets the rest of the code read px as 0xAARRGGBB whatever colour type the
    // PNG has.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    p.w = s->w;
    p.h = s->h;
    p.px.resize(static_cast<size_t>(p.w) * p.h);
    // Rows are copied one by one because a surface's pitch may be larger than its width times
    // four, while px has no padding.
    for (int y = 0; y < p.h; ++y)
        std::copy_n(reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch), p.w,
                    &p.px[static_cast<size_t>(y) * p.w]);
    SDL_FreeSurface(s);
    return p;
}

// A missing folder gives an empty map. The map iterates in name order, so the layout does not
// depend on the order in which the file system lists the files.
std::map<std::string, Pic> LoadDir(const fs::path& dir) {
    std::map<std::string, Pic> out;
    if (!fs::exists(dir))
        return out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".png")
            out[e.path().stem().string()] = Load(e.path());
    return out;
}

struct Sheet {
    Pic pic;
    Sheet(int w, int h, Uint32 bg) {
        pic.w = w;
        pic.h = h;
        pic.px.assign(static_cast<size_t>(w) * h, bg);
    }
    // Draws p at (x, y) scaled by k; `key` pixels are skipped, alpha is blended (or, with
    // `binary`, cut at 128 as the game does for icons and cursors).
    void Draw(const Pic& p, int x, int y, int k, Uint32 key, bool binary = false) {
        // The loops run over target pixels and divide back to the source: with k = 3, target
        // columns 0 to 2 all read source column 0.
        for (int sy = 0; sy < p.h * k; ++sy)
            for (int sx = 0; sx < p.w * k; ++sx) {
                int dx = x + sx, dy = y + sy;
                // Clipping each pixel lets callers place pictures partly off the sheet, as Scene
                // does with the grass along its edges.
                if (dx < 0 || dy < 0 || dx >= pic.w || dy >= pic.h)
                    continue;
                Uint32 c = p.px[static_cast<size_t>(sy / k) * p.w + sx / k];
                // The comparison ignores alpha. A key of 0 means no key at all, so black pixels
                // are still drawn.
                if ((c & 0xFFFFFF) == (key & 0xFFFFFF) && key != 0)
                    continue;
                Uint32 a = c >> 24;
                if (binary)
                    a = a >= 128 ? 255 : 0;
                Uint32& d = pic.px[static_cast<size_t>(dy) * pic.w + dx];
                // Blends one 8-bit channel: 200 over 100 at alpha 128 gives (200 x 128 + 100 x
                // 127) / 255 = 150. d is assigned only after all three channels are computed, so
                // each one reads the old pixel.
                auto ch = [&](int sh) {
                    Uint32 s = (c >> sh) & 255, t = (d >> sh) & 255;
                    return ((s * a + t * (255 - a)) / 255) << sh;
                };
                d = 0xFF000000u | ch(16) | ch(8) | ch(0);
            }
    }
    bool Save(const fs::path& path) {
        // The surface borrows the pixels of pic instead of copying them, so pic must stay
        // unchanged until the save is done. Freeing the surface leaves the pixels alone.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pic.px.data(), pic.w, pic.h, 32,
                                                            pic.w * 4, SDL_PIXELFORMAT_ARGB8888);
        bool ok = s && IMG_SavePNG(s, path.string().c_str()) == 0;
        if (s)
            SDL_FreeSurface(s);
        return ok;
    }
};

const Uint32 kGreen = 0xFF00FF00u;

// All sprites at 3x on a dark background, in rows.
bool Sprites(const std::map<std::string, Pic>& bmp, const fs::path& out) {
    const int k = 3, gap = 12, width = 1400;
    int x = gap, y = gap, rowH = 0;
    // Positions are collected first because the sheet's height is known only after the last row is
    // laid out.
    std::vector<std::tuple<const Pic*, int, int>> placed;
    for (const auto& [name, p] : bmp) {
        // Starts a new row when the picture would pass the right edge. Sprites 64 wide take 192 +
        // 12 pixels each, so six fit: the seventh would start at 1236 and end at 1428.
        if (x + p.w * k > width) {
            x = gap;
            y += rowH + gap;
            rowH = 0;
        }
        placed.emplace_back(&p, x, y);
        x += p.w * k + gap;
        rowH = std::max(rowH, p.h * k);
    }
    // The last row's height has not been added to y yet, so it is added here.
    Sheet sheet(width, y + rowH + gap, 0xFF3A4048u);
    for (auto [p, px, py] : placed)
        sheet.Draw(*p, px, py, k, kGreen);
    return sheet.Save(out);
}

// Cursors and icons at 4x on the toolbar grey, and the logo at 2x.
bool Ui(const std::map<std::string, Pic>& cur, const std::map<std::string, Pic>& ico,
        const Pic& logo, const fs::path& out) {
    // The size is fixed, unlike that of the sprite sheet; whatever falls outside it is clipped by
    // Draw.
    Sheet sheet(1400, 760, 0xFF848484u);
    int x = 10, y = 10;
    for (const auto& [name, p] : cur) {
        sheet.Draw(p, x, y, 3, 0);
        x += p.w * 3 + 10;
    }
    x = 10;
    y += 32 * 3 + 20;
    for (const auto& [name, p] : ico) {
        sheet.Draw(p, x, y, 5, 0);
        x += p.w * 5 + 10;
        // The wrap is tested after drawing. Icons 16 wide advance by 90, so the fifteenth starts
        // at 1270, x becomes 1360 and the next one begins a new row.
        if (x > 1300) {
            x = 10;
            y += 16 * 5 + 10;
        }
    }
    y += 16 * 5 + 20;
    // A logo 222 wide ends at 454 when doubled, which keeps it clear of the samples that start at
    // x = 480.
    sheet.Draw(logo, 10, y, 2, 0);
    // The icons at their real size on the toolbar, and the cursors too.
    // The icons and cursors at their real size, cut at half alpha as the game shows them.
    x = 480;
    for (const auto& [name, p] : ico) {
        sheet.Draw(p, x, y, 1, 0, true);
        x += 22;
    }
    x = 480;
    for (const auto& [name, p] : cur) {
        sheet.Draw(p, x, y + 40, 1, 0, true);
        x += 36;
    }
    x = 480;
    for (const auto& [name, p] : ico) {
        sheet.Draw(p, x, y + 90, 4, 0, true);
        x += 16 * 4 + 6;
        if (x > 1330) {
            x = 480;
            y += 16 * 4 + 6;
        }
    }
    return sheet.Save(out);
}

// A corner of the map: terrain as the game paints it, some buildings and a road network.
bool Scene(const std::map<std::string, Pic>& bmp, const fs::path& out) {
    const int W = 448, H = 320, k = 2;
    Sheet map(W, H, 0xFF205404u);
    // The grass and the selection are required: at() throws when one is absent. Other sprites are
    // looked up with find and only reported.
    const Pic& grass = bmp.at("GRASS");
    for (int x = 0; x <= W; x += 64)
        for (int y = 0; y <= H; y += 32)
            map.Draw(grass, x, y, 1, kGreen);
    // The tiles are diamonds, so the first grid leaves gaps between them. This second grid,
    // shifted by half a tile (32, 16), fills them and starts off the map to cover its edges.
    for (int x = -32; x <= W; x += 64)
        for (int y = -16; y <= H; y += 32)
            map.Draw(grass, x, y, 1, kGreen);
    // Each position is the top left corner of the 64 x 31 box around the object's tile, not of the
    // sprite itself.
    std::vector<std::tuple<int, int, std::string>> objects = {{64, 96, "ROAD_ROUND_LEFT"},
                                                              {96, 112, "ROAD_1"},
                                                              {128, 128, "ROAD_1"},
                                                              {160, 144, "ROAD_CENTER"},
                                                              {192, 160, "ROAD_1"},
                                                              {224, 176, "ROAD_1"},
                                                              {256, 192, "ROAD_HOOK_SW"},
                                                              {224, 208, "ROAD_2"},
                                                              {192, 224, "ROAD_HOOK_NE"},
                                                              {224, 240, "ROAD_1"},
                                                              {256, 256, "ROAD_ROUND_RIGHT"},
                                                              {224, 112, "ROAD_ROUND_UP"},
                                                              {192, 128, "ROAD_2"},
                                                              {128, 160, "ROAD_2"},
                                                              {96, 176, "ROAD_HOOK_SE"},
                                                              {128, 192, "ROAD_HOOK_NW"},
                                                              {96, 208, "ROAD_ROUND_BOTTOM"},
                                                              {128, 96, "BLD_1C"},
                                                              {192, 96, "BLD_2C"},
                                                              {32, 112, "BLD_21A"},
                                                              {96, 144, "BLD_5C"},
                                                              {160, 176, "BLD_9C"},
                                                              {224, 144, "BLD_7C"},
                                                              {256, 128, "BLD_8C"},
                                                              {288, 176, "BLD_6C"},
                                                              {192, 192, "BLD_3C"},
                                                              {64, 192, "BLD_22A"},
                                                              {64, 160, "BLD_20A"},
                                                              {320, 160, "BLD_8B"},
                                                              {288, 208, "BLD_5B"},
                                                              {352, 208, "BLAST_4"},
                                                              {320, 224, "BLD_1B"},
                                                              {352, 240, "BLD_2A"},
                                                              {288, 240, "BLD_6A"},
                                                              {32, 144, "BLD_1C"},
                                                              {0, 128, "BLD_2C"},
                                                              {352, 144, "BLD_9B"},
                                                              {384, 160, "BLAST_7"}};
    // Sorts by y, then x, so that objects farther back are drawn first and nearer ones cover them.
    // The list above can therefore be in any order.
    std::sort(objects.begin(), objects.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<1>(a), std::get<0>(a)) < std::tie(std::get<1>(b), std::get<0>(b));
    });
    const Pic& select = bmp.at("SELECT");
    // Drawn after the grass but before the objects, so a tall building in front can cover the
    // outline.
    map.Draw(select, 160, 112, 1, kGreen);
    for (const auto& [x, y, name] : objects) {
        auto it = bmp.find(name);
        if (it == bmp.end()) {
            std::cerr << "missing " << name << "\n";
            continue;
        }
        const Pic& p = it->second;
        // Centres the sprite on its tile and lines up their bottom edges, so extra height grows
        // upwards: a 64 x 61 sprite at (128, 96) is drawn from (128, 66).
        map.Draw(p, x - (p.w - 64) / 2, y - (p.h - 31), 1, kGreen);
    }
    Sheet big(W * k, H * k, 0);
    // The map is composed at real size and enlarged once, which keeps the placement in game
    // pixels. It needs no key, as the green was already skipped.
    big.Draw(map.pic, 0, 0, k, 0);
    return big.Save(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tolvane-artsheet ASSETS_DIR OUT_DIR\n";
        return 2;
    }
    fs::path in = argv[1], out = argv[2];
    fs::create_directories(out);
    auto bmp = LoadDir(in / "bitmaps");
    auto cur = LoadDir(in / "cursors");
    auto ico = LoadDir(in / "icons");
    Pic logo = Load(in / "logo/LOGO.png");
    // The chain stops at the first sheet that fails, so later ones are not written then.
    bool ok = Sprites(bmp, out / "sprites.png") && Ui(cur, ico, logo, out / "ui.png") &&
              Scene(bmp, out / "scene.png");
    SDL_Quit();
    return ok ? 0 : 1;
}
