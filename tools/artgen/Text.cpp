// SPDX-License-Identifier: GPL-3.0-or-later
// Text through SDL2_ttf, sampled into the canvas's sub-pixels.
#include "Text.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <iostream>

namespace art {

namespace {

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

bool DrawText(Canvas& c, const std::string& text, float cx, float cy, float size, Color col) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        return false;
    int ss = c.SS();
    // A font's point size is about 1.4 times its cap height.
    TTF_Font* font = TTF_OpenFont(kFont, static_cast<int>(size * ss * 1.38f));
    if (!font) {
        std::cerr << "artgen: no font at " << kFont << "\n";
        return false;
    }
    SDL_Surface* raw = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    bool ok = s != nullptr;
    if (s) {
        // Centre the ink, not the line box: find the rows and columns that hold any glyph pixel.
        int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
        auto alpha = [s](int x, int y) {
            return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3];
        };
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if (alpha(x, y) >= 128) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        int ox = static_cast<int>(cx * ss) - (x0 + x1) / 2;
        int oy = static_cast<int>(cy * ss) - (y0 + y1) / 2;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (alpha(x, y) >= 128)
                    c.PutSub(ox + x, oy + y, col);
        SDL_FreeSurface(s);
    }
    if (raw)
        SDL_FreeSurface(raw);
    TTF_CloseFont(font);
    return ok;
}

}  // namespace art
