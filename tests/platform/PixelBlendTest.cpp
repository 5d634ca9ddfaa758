// SPDX-License-Identifier: GPL-3.0-or-later
// The text blend's own arithmetic against SDL's blit, for every alpha, source and target byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/PixelBlend.h"

namespace {

// Every alpha with every pair of source and target bytes in each of the four bytes of a pixel,
// blended in runs of 1 to 19 pixels so that the eight- and four-at-a-time blends meet every
// tail and every misaligned start.
TEST(PixelBlend, GivesSdlsPixelsForEveryAlphaSourceAndTarget) {
#if defined(__x86_64__)
    // SDL's x86-64 builds always blend with this arithmetic: a failed check here is our fault.
    ASSERT_TRUE(platform::BlendPixelsLikeSdl());
#else
    if (!platform::BlendPixelsLikeSdl())
        GTEST_SKIP() << "SDL blends with other arithmetic here, so the game leaves text to SDL";
#endif
    std::vector<std::uint32_t> src(256 * 256), target(256 * 256);
    for (std::uint32_t s = 0; s < 256; ++s)
        for (std::uint32_t d = 0; d < 256; ++d) {
            target[s * 256 + d] = d << 24 | d << 16 | (d ^ 0xA5) << 8 | (255 - d);
            src[s * 256 + d] = s << 16 | (255 - s) << 8 | (s ^ 0x5A);
        }
    for (std::uint32_t a = 0; a < 256; ++a) {
        for (std::uint32_t& p : src)
            p = (p & 0xFFFFFF) | a << 24;
        std::vector<std::uint32_t> ours = target, sdls = target;
        platform::BlendPixelsWithSdl(src.data(), sdls.data(), static_cast<int>(src.size()));
        int run = 1;
        for (std::size_t at = 0; at < src.size(); at += run, run = run % 19 + 1) {
            const int n = static_cast<int>(std::min<std::size_t>(run, src.size() - at));
            platform::BlendPixels(src.data() + at, ours.data() + at, n);
        }
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(ours[i], sdls[i])
                << "alpha " << a << ", source byte " << i / 256 << ", target byte " << i % 256;
    }
}

}  // namespace
