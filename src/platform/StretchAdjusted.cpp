// SPDX-License-Identifier: GPL-3.0-or-later
// The filtered, colour-adjusted stretch copy used to highlight sprites.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/SdlInternal.h"
#include "platform/Surface.h"

namespace platform {

namespace {

struct Lut {
    std::array<std::array<Uint8, 256>, 3> channel;
};

// Each channel: intensities are stretched so referenceBlack maps to 0 and referenceWhite to
// full, then raised to 1/gamma (a gamma above 1 brightens, below 1 darkens).
Lut MakeLut(const ColorAdjustment& adj) {
    const double black = std::clamp<int>(adj.referenceBlack, 0, 4000) / 10000.0;
    const double white = std::clamp<int>(adj.referenceWhite, 6000, 10000) / 10000.0;
    const std::array<int, 3> gammas{adj.redGamma, adj.greenGamma, adj.blueGamma};
    Lut lut;
    for (int c = 0; c < 3; ++c) {
        const double g = std::clamp(gammas[c], 2500, 65000) / 10000.0;
        for (int v = 0; v < 256; ++v) {
            double t = (v / 255.0 - black) / (white - black);
            t = std::clamp(t, 0.0, 1.0);
            lut.channel[c][v] = Uint8(std::lround(std::pow(t, 1.0 / g) * 255.0));
        }
    }
    return lut;
}

Rgb Apply(const Lut& lut, Rgb c) {
    if (c == kPureGreen)
        return c;
    Rgb out{lut.channel[0][c.r], lut.channel[1][c.g], lut.channel[2][c.b]};
    if (out == kPureGreen)
        out.g = 254;  // only the transparent colour may be pure green
    return out;
}

// The table of the last adjustment used (the game uses one adjustment all the time).
const Lut& CachedLut(const ColorAdjustment& adj) {
    static ColorAdjustment cachedAdj;
    static Lut cachedLut = MakeLut(cachedAdj);
    if (!(adj == cachedAdj)) {
        cachedAdj = adj;
        cachedLut = MakeLut(adj);
    }
    return cachedLut;
}

}  // namespace

Rgb AdjustColor(Rgb c, const ColorAdjustment& adj) {
    return Apply(CachedLut(adj), c);
}

void Surface::StretchAdjusted(const Surface& src, Rect srcRect, Rect dstRect,
                              const ColorAdjustment& adj) {
    if (&src == this || srcRect.w <= 0 || srcRect.h <= 0 || dstRect.w <= 0 || dstRect.h <= 0)
        return;
    SDL_Surface* d = PlainSurface(*this);
    SDL_Surface* s = PlainSurface(src);
    if (!d || !s)
        return;
    const Lut& lut = CachedLut(adj);
    const Uint32 green = PackRgb(kPureGreen);
    if (SDL_MUSTLOCK(s))
        SDL_LockSurface(s);
    if (SDL_MUSTLOCK(d))
        SDL_LockSurface(d);
    auto px = [](SDL_Surface* sf, int x, int y) -> Uint32& {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(sf->pixels) + y * sf->pitch)[x];
    };
    if (srcRect.w == dstRect.w && srcRect.h == dstRect.h) {
        // Same size: no filtering, only the colour table.
        for (int y = 0; y < dstRect.h; ++y) {
            const int ty = dstRect.y + y, sy = srcRect.y + y;
            if (ty < 0 || ty >= d->h || sy < 0 || sy >= s->h)
                continue;
            for (int x = 0; x < dstRect.w; ++x) {
                const int tx = dstRect.x + x, sx = srcRect.x + x;
                if (tx < 0 || tx >= d->w || sx < 0 || sx >= s->w)
                    continue;
                const Uint32 p = px(s, sx, sy) & 0xFFFFFFu;
                px(d, tx, ty) = p == green ? green : PackRgb(Apply(lut, UnpackRgb(p)));
            }
        }
        dstRect.h = 0;  // done
    }
    for (int y = 0; y < dstRect.h; ++y) {
        const int ty = dstRect.y + y;
        if (ty < 0 || ty >= d->h)
            continue;
        // Source rows covered by this target row (at least one).
        int sy0 = srcRect.y + int((long long)y * srcRect.h / dstRect.h);
        int sy1 = srcRect.y + int((long long)(y + 1) * srcRect.h / dstRect.h);
        sy1 = std::max(sy1, sy0 + 1);
        const int syc = srcRect.y + int(((long long)y * 2 + 1) * srcRect.h / (2LL * dstRect.h));
        for (int x = 0; x < dstRect.w; ++x) {
            const int tx = dstRect.x + x;
            if (tx < 0 || tx >= d->w)
                continue;
            int sx0 = srcRect.x + int((long long)x * srcRect.w / dstRect.w);
            int sx1 = srcRect.x + int((long long)(x + 1) * srcRect.w / dstRect.w);
            sx1 = std::max(sx1, sx0 + 1);
            const int sxc = srcRect.x + int(((long long)x * 2 + 1) * srcRect.w / (2LL * dstRect.w));
            if (sxc < 0 || syc < 0 || sxc >= s->w || syc >= s->h)
                continue;
            // A target pixel is transparent exactly when the source pixel at its centre is;
            // otherwise it averages the non-transparent source pixels it covers.
            Uint32 centre = px(s, sxc, syc) & 0xFFFFFFu;
            if (centre == green) {
                px(d, tx, ty) = green;
                continue;
            }
            unsigned r = 0, g = 0, b = 0, n = 0;
            for (int sy = std::max(sy0, 0); sy < std::min(sy1, s->h); ++sy)
                for (int sx = std::max(sx0, 0); sx < std::min(sx1, s->w); ++sx) {
                    Uint32 p = px(s, sx, sy) & 0xFFFFFFu;
                    if (p == green)
                        continue;
                    r += (p >> 16) & 0xFF;
                    g += (p >> 8) & 0xFF;
                    b += p & 0xFF;
                    ++n;
                }
            Rgb avg = n ? Rgb{Uint8(r / n), Uint8(g / n), Uint8(b / n)} : UnpackRgb(centre);
            px(d, tx, ty) = PackRgb(Apply(lut, avg));
        }
    }
    if (SDL_MUSTLOCK(d))
        SDL_UnlockSurface(d);
    if (SDL_MUSTLOCK(s))
        SDL_UnlockSurface(s);
}

}  // namespace platform
