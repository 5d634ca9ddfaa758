// SPDX-License-Identifier: GPL-3.0-or-later
// The text blend in SIMD lanes, eight or four pixels at a time, with the arithmetic of SDL's x86
// blit.
#include "platform/PixelBlend.h"

#include <array>
#include <memory>
#include <vector>

#include "platform/SdlInternal.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TOLVANE_BLEND_AVX2 1
#endif

namespace platform {

namespace {

// Each colour byte becomes (source x alpha >> 8) + (target x (255 - alpha) >> 8); the alpha byte
// takes its source at full weight. A clear pixel leaves the target as it is and an opaque one
// replaces it: the arithmetic alone would not (a target byte of 255 would become 254).
inline std::uint32_t BlendOne(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0)
        return d;
    if (a == 255)
        return s;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t weight = shift == 24 ? 255 : a;
        const std::uint32_t sb = (s >> shift) & 0xFF, db = (d >> shift) & 0xFF;
        out |= (((sb * weight) >> 8) + ((db * (255 - a)) >> 8)) << shift;
    }
    return out;
}

#if defined(__SSE2__)
// Four pixels: each byte widened to a 16-bit lane, so the products fit without loss.
inline __m128i BlendFour(__m128i src, __m128i dst) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_srli_epi32(src, 24);
    const __m128i alphaTwice = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
    const __m128i alphaLane = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
    const __m128i full = _mm_set1_epi16(0xFF);
    auto half = [&](__m128i s, __m128i d, __m128i a) {
        const __m128i sWeight = _mm_or_si128(a, alphaLane);
        const __m128i dWeight = _mm_xor_si128(a, full);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, sWeight), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d, dWeight), 8));
    };
    const __m128i low = half(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero),
                             _mm_unpacklo_epi32(alphaTwice, alphaTwice));
    const __m128i high = half(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero),
                              _mm_unpackhi_epi32(alphaTwice, alphaTwice));
    __m128i out = _mm_packus_epi16(low, high);
    const __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
    out = _mm_or_si128(_mm_and_si128(opaque, src), _mm_andnot_si128(opaque, out));
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    return _mm_or_si128(_mm_and_si128(clear, dst), _mm_andnot_si128(clear, out));
}
#endif

#if defined(TOLVANE_BLEND_AVX2)
// One half of eight pixels widened to 16-bit lanes: the weighted source plus the weighted target.
__attribute__((target("avx2"))) inline __m256i WeightedSum(__m256i s, __m256i d, __m256i a) {
    const __m256i alphaLane =
        _mm256_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
    const __m256i full = _mm256_set1_epi16(0xFF);
    return _mm256_add_epi16(
        _mm256_srli_epi16(_mm256_mullo_epi16(s, _mm256_or_si256(a, alphaLane)), 8),
        _mm256_srli_epi16(_mm256_mullo_epi16(d, _mm256_xor_si256(a, full)), 8));
}

// BlendFour's steps on eight pixels, four in each 128-bit half (AVX2 widens and packs within the
// halves, which keeps the pixels in order). Returns how many pixels it blended.
__attribute__((target("avx2"))) int BlendEightAtATime(const std::uint32_t* src, std::uint32_t* dst,
                                                      int count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i opaqueAlpha = _mm256_set1_epi32(255);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i alpha = _mm256_srli_epi32(s, 24);
        const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
        if (_mm256_movemask_epi8(clear) == -1)
            continue;  // eight clear pixels
        __m256i* at = reinterpret_cast<__m256i*>(dst + i);
        const __m256i d = _mm256_loadu_si256(at);
        const __m256i alphaTwice = _mm256_or_si256(alpha, _mm256_slli_epi32(alpha, 16));
        const __m256i low =
            WeightedSum(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero),
                        _mm256_unpacklo_epi32(alphaTwice, alphaTwice));
        const __m256i high =
            WeightedSum(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero),
                        _mm256_unpackhi_epi32(alphaTwice, alphaTwice));
        __m256i out = _mm256_packus_epi16(low, high);
        out = _mm256_blendv_epi8(out, s, _mm256_cmpeq_epi32(alpha, opaqueAlpha));
        _mm256_storeu_si256(at, _mm256_blendv_epi8(out, d, clear));
    }
    return i;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

bool CheckAgainstSdl() {
    // Every alpha, against source and target bytes spread over their range and crossing each
    // other in all four bytes, so that another rounding shows in some pixel.
    constexpr std::array<std::uint32_t, 9> bytes{0, 1, 2, 63, 127, 128, 200, 254, 255};
    std::vector<std::uint32_t> src, dst;
    for (std::uint32_t a = 0; a < 256; ++a)
        for (std::uint32_t s : bytes)
            for (std::uint32_t d : bytes) {
                src.push_back(a << 24 | s << 16 | (255 - s) << 8 | (s ^ d));
                dst.push_back(d << 24 | d << 16 | (255 - d) << 8 | (s + d) / 2);
            }
    std::vector<std::uint32_t> ours = dst, theirs = dst;
    BlendPixels(src.data(), ours.data(), static_cast<int>(src.size()));
    BlendPixelsWithSdl(src.data(), theirs.data(), static_cast<int>(src.size()));
    return ours == theirs;
}

}  // namespace

void BlendPixels(const std::uint32_t* src, std::uint32_t* dst, int count) {
    int i = 0;
#if defined(TOLVANE_BLEND_AVX2)
    if (HasAvx2())
        i = BlendEightAtATime(src, dst, count);
#endif
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_setzero_si128())) ==
            0xFFFF)
            continue;  // four clear pixels
        __m128i* d = reinterpret_cast<__m128i*>(dst + i);
        _mm_storeu_si128(d, BlendFour(s, _mm_loadu_si128(d)));
    }
#endif
    for (; i < count; ++i)
        dst[i] = BlendOne(src[i], dst[i]);
}

void BlendPixelsWithSdl(const std::uint32_t* src, std::uint32_t* dst, int count) {
    if (count <= 0)
        return;
    using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const SurfaceHandle s(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(src), count, 1, 32, count * 4,
                                           SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    const SurfaceHandle d(
        SDL_CreateRGBSurfaceWithFormatFrom(dst, count, 1, 32, count * 4, kSurfaceFormat),
        SDL_FreeSurface);
    if (s && d) {
        SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(s.get(), nullptr, d.get(), nullptr);
    }
}

bool BlendPixelsLikeSdl() {
    static const bool same = CheckAgainstSdl();
    return same;
}

}  // namespace platform
