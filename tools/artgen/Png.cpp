// SPDX-License-Identifier: GPL-3.0-or-later
// PNG output through SDL2_image.
#include "Png.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <iostream>

namespace art {

// Wraps the image's own pixels in an SDL surface without copying them and saves that, so the rows
// must be tightly packed; returns false and reports on stderr if either step fails.
bool SavePng(const Image& img, const std::string& path) {
    Uint32 format = img.channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(img.px.data()), img.w, img.h,
                                           img.channels * 8, img.w * img.channels, format);
    if (!s) {
        std::cerr << "artgen: " << SDL_GetError() << "\n";
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok)
        std::cerr << "artgen: cannot write " << path << ": " << IMG_GetError() << "\n";
    // Frees only the surface; the pixels still belong to img.
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace art
