// SPDX-License-Identifier: GPL-3.0-or-later
// Platform-internal access to the SDL objects behind the public classes (never include
// this outside src/platform).
#pragma once

#include <SDL.h>

#include <string_view>

#include "platform/Surface.h"
#include "platform/Types.h"

namespace platform {

struct Surface::Impl {
    SDL_Surface* surface = nullptr;
    // The colour key currently set on the surface, so repeated keyed blits skip the set-up.
    bool keyed = false;
    Rgb key{};
    ~Impl() {
        if (surface)
            SDL_FreeSurface(surface);
    }
};

// The surface's SDL_Surface (nullptr when empty), with no colour key set.
SDL_Surface* PlainSurface(const Surface& s);
// The surface's SDL_Surface with the colour key set (RLE-accelerated).
SDL_Surface* KeyedSurface(const Surface& s, Rgb key);
// The glyphs of the text in colour c, set to blend over what they are drawn onto; nullptr for
// empty text or a font that is not open (Font.cpp).
SDL_Surface* RenderGlyphs(const Font& font, std::string_view utf8, Rgb c);
// The part of srcRect of s that a blit to (dx, dy) of d copies, clipped as SDL_BlitSurface clips
// (to the source, then to the target's clip rectangle), and where it lands; false when nothing
// (Surface.cpp).
bool ClipBlit(const SDL_Surface* s, Rect srcRect, const SDL_Surface* d, int dx, int dy,
              SDL_Rect& from, SDL_Point& to);
// Wraps an SDL_Surface (taking ownership), converting it to the surfaces' pixel format.
Surface WrapSurface(SDL_Surface* s);
// Copies from of src onto to of dst scaled by the whole number n (to is from's size times n),
// each pixel an n x n block (ScaledCopy.cpp). False, with nothing drawn, unless both surfaces
// have the same 32-bit format and both rectangles lie inside their surfaces.
bool BlitWholeScale(SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, const SDL_Rect& to,
                    int n);

inline constexpr Uint32 kSurfaceFormat = SDL_PIXELFORMAT_XRGB8888;

inline Uint32 PackRgb(Rgb c) {
    return (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b;
}
inline Rgb UnpackRgb(Uint32 p) {
    return Rgb{Uint8(p >> 16), Uint8(p >> 8), Uint8(p)};
}

}  // namespace platform
