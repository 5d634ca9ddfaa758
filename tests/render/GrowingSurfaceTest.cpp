// SPDX-License-Identifier: GPL-3.0-or-later
// The grow-only offscreen surface and the highlight colour adjustment.
#include <gtest/gtest.h>

#include "render/GrowingSurface.h"

namespace render {
namespace {

// Pins down how the offscreen surface grows, draws and carries its colour adjustment. The two
// sides are set separately, and the surface becomes valid only when both are positive; a request
// that is no larger changes nothing, while real growth replaces the surface and so loses both its
// pixels and its adjustment. The drawing tests use a small source whose colours encode their own
// coordinates, so a wrong offset shows up as a wrong colour.
constexpr platform::Rgb kRed{200, 0, 0};
constexpr platform::Rgb kBlack{0, 0, 0};

TEST(GrowingSurface, StartsReleasedAndIsUsableOnceBothSidesAreSet) {
    GrowingSurface dc;
    EXPECT_EQ(dc.Width(), 0);
    EXPECT_EQ(dc.Height(), 0);
    EXPECT_FALSE(dc.Surface().Valid());

    dc.SetHeight(454);  // the back buffer's order: height first, then width
    EXPECT_EQ(dc.Height(), 454);
    EXPECT_EQ(dc.Width(), 0);
    EXPECT_FALSE(dc.Surface().Valid());

    dc.SetWidth(640);
    EXPECT_EQ(dc.Width(), 640);
    EXPECT_EQ(dc.Height(), 454);
    ASSERT_TRUE(dc.Surface().Valid());
    EXPECT_EQ(dc.Surface().Width(), 640);
    EXPECT_EQ(dc.Surface().Height(), 454);
}

TEST(GrowingSurface, NeverShrinksAndKeepsContentWhenNotGrowing) {
    GrowingSurface dc;
    dc.SetWidth(200);
    dc.SetHeight(50);
    dc.Surface().Clear(kRed);
    // A smaller, an equal and a negative request are all ignored. The red pixel in the far corner
    // shows that the surface was not replaced along the way.
    dc.SetWidth(100);
    dc.SetHeight(50);
    dc.SetHeight(-3);
    EXPECT_EQ(dc.Width(), 200);
    EXPECT_EQ(dc.Height(), 50);
    EXPECT_EQ(dc.Surface().GetPixel(199, 49), kRed);
}

TEST(GrowingSurface, GrowingGivesABlankSurfaceOfTheNewSize) {
    GrowingSurface dc;
    dc.SetWidth(200);
    dc.SetHeight(50);
    dc.Surface().Clear(kRed);
    // Growing one side keeps the other at 50 but starts from black: even (0, 0), which lay inside
    // the old red area, is not carried over.
    dc.SetWidth(300);
    EXPECT_EQ(dc.Width(), 300);
    EXPECT_EQ(dc.Height(), 50);
    EXPECT_EQ(dc.Surface().Width(), 300);
    EXPECT_EQ(dc.Surface().Height(), 50);
    EXPECT_EQ(dc.Surface().GetPixel(0, 0), kBlack);
    EXPECT_EQ(dc.Surface().GetPixel(299, 49), kBlack);
}

// A 4 x 3 surface whose pixel (x, y) has the colour (x, y, 99).
GrowingSurface Numbered() {
    GrowingSurface dc;
    dc.SetWidth(4);
    dc.SetHeight(3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            // The fixed blue of 99 keeps even pixel (0, 0) distinct from the black of an untouched
            // target.
            dc.Surface().SetPixel(x, y, platform::Rgb{std::uint8_t(x), std::uint8_t(y), 99});
        }
    }
    return dc;
}

TEST(GrowingSurface, DrawDefaultsCopyTheWholeSurfaceToTheOrigin) {
    const GrowingSurface dc = Numbered();
    struct Case {
        int w, h;
    };
    // A width or height of zero or less stands for the full side of the source. With the 4 x 3
    // source, (3, 2) is the last pixel copied, and its neighbours (4, 2) and (3, 3) stay black.
    for (Case c : {Case{0, 0}, Case{-1, 0}, Case{0, -1}, Case{-1, -7}}) {
        platform::Surface target(6, 5);
        dc.Draw(target, 0, 0, c.w, c.h);
        EXPECT_EQ(target.GetPixel(0, 0), (platform::Rgb{0, 0, 99}));
        EXPECT_EQ(target.GetPixel(3, 2), (platform::Rgb{3, 2, 99}));
        EXPECT_EQ(target.GetPixel(4, 2), kBlack);
        EXPECT_EQ(target.GetPixel(3, 3), kBlack);
    }
    platform::Surface target(6, 5);
    dc.Draw(target);
    EXPECT_EQ(target.GetPixel(3, 2), (platform::Rgb{3, 2, 99}));
}

TEST(GrowingSurface, DrawCopiesTheGivenRectangleToTheGivenPlace) {
    const GrowingSurface dc = Numbered();
    platform::Surface target(6, 5);
    // The arguments are source position (1, 1), size 2 x 1, then target position (4, 3), so source
    // pixel (2, 1) lands on (5, 3).
    dc.Draw(target, 1, 1, 2, 1, 4, 3);
    EXPECT_EQ(target.GetPixel(4, 3), (platform::Rgb{1, 1, 99}));
    EXPECT_EQ(target.GetPixel(5, 3), (platform::Rgb{2, 1, 99}));
    EXPECT_EQ(target.GetPixel(4, 4), kBlack);
    EXPECT_EQ(target.GetPixel(3, 3), kBlack);
}

TEST(GrowingSurface, DrawingAnUnallocatedSurfaceChangesNothing) {
    GrowingSurface dc;
    dc.SetWidth(10);  // one side only: not usable yet
    platform::Surface target(4, 4);
    target.Clear(kRed);
    dc.Draw(target);
    EXPECT_EQ(target.GetPixel(0, 0), kRed);
}

TEST(SetHighlightAdjustment, SetsTheHighlightAdjustmentOnceAndForAll) {
    GrowingSurface dc;
    dc.SetWidth(8);
    dc.SetHeight(8);
    EXPECT_EQ(dc.Adjustment(), platform::ColorAdjustment{});
    SetHighlightAdjustment(dc);
    const platform::ColorAdjustment once = dc.Adjustment();
    EXPECT_EQ(once.redGamma, 10034);
    EXPECT_EQ(once.greenGamma, 10034);
    EXPECT_EQ(once.blueGamma, 2500);
    EXPECT_EQ(once.referenceBlack, 383);
    EXPECT_EQ(once.referenceWhite, 9453);
    // Setting it again gives the same values, so the adjustment is replaced and does not build up
    // over repeated calls.
    SetHighlightAdjustment(dc);
    EXPECT_EQ(dc.Adjustment(), once);
}

TEST(SetHighlightAdjustment, GrowingLosesTheAdjustment) {
    GrowingSurface dc;
    dc.SetWidth(8);
    dc.SetHeight(8);
    SetHighlightAdjustment(dc);
    // One extra pixel of width is enough to bring back the default adjustment, so it has to be set
    // again after any growth.
    dc.SetWidth(9);
    EXPECT_EQ(dc.Adjustment(), platform::ColorAdjustment{});
}

TEST(SetHighlightAdjustment, KeepsPureGreenTransparent) {
    // Pure green marks transparent pixels; if the adjustment shifted it even slightly, they would
    // no longer match the key.
    EXPECT_EQ(platform::AdjustColor(platform::kPureGreen, kHighlightAdjustment),
              platform::kPureGreen);
}

}  // namespace
}  // namespace render
