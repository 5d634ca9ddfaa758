// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-adjusted stretch used for highlighted sprites.
#include <gtest/gtest.h>

#include "platform/Surface.h"

using platform::AdjustColor;
using platform::ColorAdjustment;
using platform::kPureGreen;
using platform::Rgb;
using platform::Surface;

namespace {

// The highlight adjustment: red and green nearly untouched, blue darkened, contrast raised.
const ColorAdjustment kHighlight{10034, 10034, 2500, 383, 9453};

}  // namespace

TEST(ColorAdjust, NeutralAdjustmentChangesNothing) {
    for (int v = 0; v < 256; v += 17) {
        const Rgb c{uint8_t(v), uint8_t(255 - v), uint8_t(v / 2)};
        EXPECT_EQ(AdjustColor(c, ColorAdjustment{}), c);
    }
}

TEST(ColorAdjust, ReferenceBlackWhiteAndGamma) {
    struct Case {
        ColorAdjustment adj;
        Rgb in, out;
    };
    const Case cases[] = {
        // Below 3.83 % is black, above 94.53 % is white (per channel).
        {{10000, 10000, 10000, 383, 9453}, {9, 9, 9}, {0, 0, 0}},
        {{10000, 10000, 10000, 383, 9453}, {242, 242, 242}, {255, 255, 255}},
        // In between intensities are stretched: 128 -> (128/255 - .0383) / .907 * 255.
        {{10000, 10000, 10000, 383, 9453}, {128, 128, 128}, {130, 130, 130}},
        // Gamma 0.25 on blue: (128/255)^4 * 255 = 16; gamma 2 brightens: sqrt(.502) -> 181.
        {{10000, 10000, 2500, 0, 10000}, {128, 128, 128}, {128, 128, 16}},
        {{20000, 10000, 10000, 0, 10000}, {128, 64, 0}, {181, 64, 0}},
        // Out-of-range values are clamped (gamma to 0.25, reference white to 60 %):
        // red (128/255 / .6)^4 -> 125.
        {{100, 10000, 10000, 0, 0}, {128, 200, 160}, {125, 255, 255}},
    };
    for (const Case& c : cases) {
        const Rgb got = AdjustColor(c.in, c.adj);
        EXPECT_EQ(got, c.out) << int(c.in.r) << " -> " << int(got.r) << "," << int(got.g) << ","
                              << int(got.b);
    }
}

TEST(ColorAdjust, PureGreenStaysAndNothingElseBecomesIt) {
    EXPECT_EQ(AdjustColor(kPureGreen, kHighlight), kPureGreen);
    // (5, 250, 0) would map to (0, 255, 0) under the highlight adjustment.
    const Rgb nearly = AdjustColor(Rgb{5, 250, 0}, kHighlight);
    EXPECT_NE(nearly, kPureGreen);
    EXPECT_EQ(nearly, (Rgb{0, 254, 0}));
    for (int r = 0; r < 12; ++r)
        for (int b = 0; b < 40; ++b)
            for (int g = 236; g < 256; ++g) {
                const Rgb c{uint8_t(r), uint8_t(g), uint8_t(b)};
                if (!(c == kPureGreen)) {
                    ASSERT_NE(AdjustColor(c, kHighlight), kPureGreen);
                }
            }
}

TEST(ColorAdjust, StretchKeepsTransparentPixelsOutOfTheFilter) {
    // A 4 x 2 sprite: a transparent left half and a red right half, halved to 2 x 1.
    Surface sprite(4, 2);
    sprite.Clear(kPureGreen);
    sprite.Fill({2, 0, 2, 2}, Rgb{200, 0, 0});
    sprite.SetPixel(0, 0, Rgb{0, 0, 200});  // a blue pixel inside the transparent half
    Surface out(2, 1);
    out.StretchAdjusted(sprite, {0, 0, 4, 2}, {0, 0, 2, 1}, ColorAdjustment{});
    EXPECT_EQ(out.GetPixel(1, 0), (Rgb{200, 0, 0}));
    // The left target pixel is centred on a transparent pixel, so it stays transparent.
    EXPECT_EQ(out.GetPixel(0, 0), kPureGreen);

    // Same size: the sprite's shape is unchanged and its colours are adjusted.
    Surface same(4, 2);
    same.StretchAdjusted(sprite, {0, 0, 4, 2}, {0, 0, 4, 2}, kHighlight);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(same.GetPixel(x, y) == kPureGreen, sprite.GetPixel(x, y) == kPureGreen);
    EXPECT_EQ(same.GetPixel(3, 0), AdjustColor(Rgb{200, 0, 0}, kHighlight));
    // Averaging of non-transparent pixels when shrinking.
    Surface two(2, 1);
    two.SetPixel(0, 0, Rgb{100, 0, 0});
    two.SetPixel(1, 0, Rgb{200, 50, 0});
    Surface one(1, 1);
    one.StretchAdjusted(two, {0, 0, 2, 1}, {0, 0, 1, 1}, ColorAdjustment{});
    EXPECT_EQ(one.GetPixel(0, 0), (Rgb{150, 25, 0}));
}
