// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-number scaling that puts a window's picture on a large screen.
#include "platform/ScaledCopy.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/SdlInternal.h"

namespace platform {

namespace {

// One row twice as wide: every pixel twice over.
void DoubleRow(const std::uint32_t* src, std::uint32_t* dst, int w) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= w; x += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 2 * x), _mm_unpacklo_epi32(four, four));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 2 * x + 4),
                         _mm_unpackhi_epi32(four, four));
    }
#endif
    for (; x < w; ++x)
        dst[2 * x] = dst[2 * x + 1] = src[x];
}

#if defined(__SSE2__)
// One row as the two rows of its 2 x 2 blocks, written past the cache: the target is a window
// surface far larger than the cache, which only the display reads again, and plain stores
// would first read every line of it in.
bool StreamDoubledRows(const std::uint32_t* src, std::uint32_t* top, std::uint32_t* bottom, int w) {
    const auto misalign = [](const void* p) { return reinterpret_cast<std::uintptr_t>(p) % 16; };
    if (misalign(top) != misalign(bottom) || misalign(top) % 8 != 0)
        return false;
    int x = 0;
    if (misalign(top) == 8 && w > 0) {  // one block first brings both rows to 16 bytes
        top[0] = top[1] = bottom[0] = bottom[1] = src[0];
        x = 1;
    }
    for (; x + 4 <= w; x += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        const __m128i low = _mm_unpacklo_epi32(four, four), high = _mm_unpackhi_epi32(four, four);
        _mm_stream_si128(reinterpret_cast<__m128i*>(top + 2 * x), low);
        _mm_stream_si128(reinterpret_cast<__m128i*>(top + 2 * x + 4), high);
        _mm_stream_si128(reinterpret_cast<__m128i*>(bottom + 2 * x), low);
        _mm_stream_si128(reinterpret_cast<__m128i*>(bottom + 2 * x + 4), high);
    }
    for (; x < w; ++x)
        top[2 * x] = top[2 * x + 1] = bottom[2 * x] = bottom[2 * x + 1] = src[x];
    return true;
}
#endif

void WidenRow(const std::uint32_t* src, std::uint32_t* dst, int w, int n) {
    if (n == 2) {
        DoubleRow(src, dst, w);
        return;
    }
    for (int x = 0; x < w; ++x)
        std::fill_n(dst + std::ptrdiff_t(x) * n, n, src[x]);
}

const std::uint32_t* RowAt(const std::uint32_t* base, std::ptrdiff_t pitch, int y) {
    return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const char*>(base) + pitch * y);
}
std::uint32_t* RowAt(std::uint32_t* base, std::ptrdiff_t pitch, int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(base) + pitch * y);
}

}  // namespace

void ScalePixels(const std::uint32_t* src, std::ptrdiff_t srcPitch, std::uint32_t* dst,
                 std::ptrdiff_t dstPitch, int w, int h, int n) {
    if (w <= 0 || h <= 0 || n <= 0)
        return;
    const std::size_t rowBytes = std::size_t(w) * std::size_t(n) * sizeof(std::uint32_t);
#if defined(__SSE2__)
    if (n == 2) {
        bool streamed = true;
        for (int y = 0; y < h && streamed; ++y) {
            streamed = StreamDoubledRows(RowAt(src, srcPitch, y), RowAt(dst, dstPitch, 2 * y),
                                         RowAt(dst, dstPitch, 2 * y + 1), w);
        }
        _mm_sfence();  // the streamed pixels are in memory before anyone reads them
        if (streamed)
            return;
    }
#endif
    for (int y = 0; y < h; ++y) {
        // The block's first row is widened once; the others copy it while it is in the cache.
        std::uint32_t* first = RowAt(dst, dstPitch, y * n);
        WidenRow(RowAt(src, srcPitch, y), first, w, n);
        for (int k = 1; k < n; ++k)
            std::memcpy(RowAt(dst, dstPitch, y * n + k), first, rowBytes);
    }
}

void CopyScaled(const Surface& src, Rect area, Surface& dst, int dx, int dy, int n) {
    SDL_Surface* s = PlainSurface(src);
    SDL_Surface* d = PlainSurface(dst);
    if (!s || !d || n <= 0 || s == d)
        return;
    // Cut to the source, then to the blocks that fit the target whole.
    const Rect cut = Intersect(area, Rect{0, 0, s->w, s->h});
    if (cut.Empty())
        return;
    dx += (cut.x - area.x) * n;
    dy += (cut.y - area.y) * n;
    auto fits = [n](int from, int room) { return room >= from ? (room - from) / n : 0; };
    const int skipX = dx < 0 ? (-dx + n - 1) / n : 0, skipY = dy < 0 ? (-dy + n - 1) / n : 0;
    dx += skipX * n;
    dy += skipY * n;
    const int w = std::min(cut.w - skipX, fits(dx, d->w));
    const int h = std::min(cut.h - skipY, fits(dy, d->h));
    if (w <= 0 || h <= 0)
        return;
    if (SDL_MUSTLOCK(s))
        SDL_LockSurface(s);
    if (SDL_MUSTLOCK(d))
        SDL_LockSurface(d);
    const auto* from =
        RowAt(static_cast<const std::uint32_t*>(s->pixels), s->pitch, cut.y + skipY) + cut.x +
        skipX;
    auto* to = RowAt(static_cast<std::uint32_t*>(d->pixels), d->pitch, dy) + dx;
    ScalePixels(from, s->pitch, to, d->pitch, w, h, n);
    if (SDL_MUSTLOCK(d))
        SDL_UnlockSurface(d);
    if (SDL_MUSTLOCK(s))
        SDL_UnlockSurface(s);
}

bool BlitWholeScale(SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, const SDL_Rect& to,
                    int n) {
    const bool plain = src->format->BytesPerPixel == 4 && dst->format->BytesPerPixel == 4 &&
                       src->format->format == dst->format->format;
    const bool inside = from.x >= 0 && from.y >= 0 && from.x + from.w <= src->w &&
                        from.y + from.h <= src->h && to.x >= 0 && to.y >= 0 && to.w == from.w * n &&
                        to.h == from.h * n && to.x + to.w <= dst->w && to.y + to.h <= dst->h;
    if (!plain || !inside || n <= 0)
        return false;
    if (SDL_MUSTLOCK(src))
        SDL_LockSurface(src);
    if (SDL_MUSTLOCK(dst))
        SDL_LockSurface(dst);
    const auto* s =
        RowAt(static_cast<const std::uint32_t*>(src->pixels), src->pitch, from.y) + from.x;
    auto* d = RowAt(static_cast<std::uint32_t*>(dst->pixels), dst->pitch, to.y) + to.x;
    ScalePixels(s, src->pitch, d, dst->pitch, from.w, from.h, n);
    if (SDL_MUSTLOCK(dst))
        SDL_UnlockSurface(dst);
    if (SDL_MUSTLOCK(src))
        SDL_UnlockSurface(src);
    return true;
}

}  // namespace platform
