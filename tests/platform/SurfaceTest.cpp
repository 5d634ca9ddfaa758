// SPDX-License-Identifier: GPL-3.0-or-later
// Surface allocation, fills, copies with clipping, keyed copies, lines and PNG files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/Surface.h"

using platform::Rect;
using platform::Rgb;
using platform::Surface;

namespace {

// Draws on small surfaces and reads single pixels back, mostly just inside and just outside the
// edge where a clip, key or end point takes effect. Reads go through At when a colour is expected,
// and through GetPixel when the missing result outside the surface is itself the point. A new
// surface starts black, so black in an expectation usually means that nothing was drawn there. The
// tests share no surface, only these colours and At.
const Rgb kRed{255, 0, 0};
const Rgb kBlue{0, 0, 255};
const Rgb kBlack{0, 0, 0};
const Rgb kGreen = platform::kPureGreen;

// The fallback differs from the black of untouched pixels, so a read outside the surface fails a
// check for black instead of passing it.
Rgb At(const Surface& s, int x, int y) {
    return s.GetPixel(x, y).value_or(Rgb{1, 2, 3});
}

}  // namespace

TEST(Surface, EmptyAndResized) {
    Surface empty;
    EXPECT_FALSE(empty.Valid());
    EXPECT_EQ(empty.Width(), 0);
    EXPECT_FALSE(empty.GetPixel(0, 0));
    empty.Fill({0, 0, 5, 5}, kRed);  // no effect, no crash
    Surface other(4, 4);
    other.Copy(empty, 0, 0);
    EXPECT_EQ(At(other, 0, 0), kBlack);

    Surface s(200, 50);
    ASSERT_TRUE(s.Valid());
    s.Clear(kRed);
    // Pixel (10, 10) lies inside both the old and the new size, so black there shows that Resize
    // drops the picture instead of keeping the overlap.
    EXPECT_TRUE(s.Resize(300, 50));
    EXPECT_EQ(s.Width(), 300);
    EXPECT_EQ(At(s, 10, 10), kBlack);  // blank after re-allocation
    // A failed Resize does not keep the old 300 x 50 picture: the surface is left invalid.
    EXPECT_FALSE(s.Resize(0, 50));
    EXPECT_FALSE(s.Valid());
    EXPECT_FALSE(Surface(-1, 5).Valid());
}

TEST(Surface, PixelsOutsideAreIgnored) {
    Surface s(3, 2);
    s.SetPixel(2, 1, kBlue);
    // Columns run from 0 to 2, so x = 3 is the first one past the row.
    s.SetPixel(3, 1, kRed);
    s.SetPixel(-1, 0, kRed);
    EXPECT_EQ(At(s, 2, 1), kBlue);
    EXPECT_FALSE(s.GetPixel(3, 0));
    EXPECT_FALSE(s.GetPixel(0, -1));
    EXPECT_FALSE(s.GetPixel(0, 2));
}

TEST(Surface, FillIsClipped) {
    Surface s(10, 10);
    // The rectangle spans x -5 to 2 and y 8 to 17, which clips to x 0 to 2 and y 8 to 9. The
    // probes at (3, 8) and (0, 7) sit one pixel outside that.
    s.Fill({-5, 8, 8, 10}, kRed);
    EXPECT_EQ(At(s, 0, 9), kRed);
    EXPECT_EQ(At(s, 2, 8), kRed);
    EXPECT_EQ(At(s, 3, 8), kBlack);
    EXPECT_EQ(At(s, 0, 7), kBlack);
    s.Fill({2, 2, 0, 5}, kBlue);  // empty rectangle
    EXPECT_EQ(At(s, 2, 2), kBlack);
}

TEST(Surface, CopyClipsOnBothSides) {
    Surface src(4, 4);
    // Each source pixel holds its own position as {x * 10, y * 10, 7}, so a colour in the target
    // tells which pixel landed there. The 7 keeps source (0, 0) apart from untouched black.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            src.SetPixel(x, y, Rgb{uint8_t(x * 10), uint8_t(y * 10), 7});
    struct Case {
        Rect srcRect;
        int dx, dy;
        int probeX, probeY;  // target pixel
        Rgb expected;
    };
    // Cutting the left or top edge must not slide the picture. With the target at (-2, -1), target
    // (0, 0) shows source (2, 1), hence {20, 10, 7}. With the source rectangle at x = -1, source
    // column 0 lands on target x = 1 and target x = 0 stays black.
    const Case cases[] = {
        {{0, 0, 4, 4}, 1, 1, 1, 1, {0, 0, 7}},      // plain
        {{0, 0, 4, 4}, -2, -1, 0, 0, {20, 10, 7}},  // target left/top cut off
        {{2, 2, 5, 5}, 0, 0, 1, 1, {30, 30, 7}},    // source rectangle past the edge
        {{-1, 0, 3, 1}, 0, 0, 1, 0, {0, 0, 7}},     // source left of the edge shifts
        {{-1, 0, 3, 1}, 0, 0, 0, 0, {0, 0, 0}},
        {{0, 0, 4, 4}, 5, 5, 5, 5, {0, 0, 7}},  // partly outside the target
    };
    for (const Case& c : cases) {
        Surface dst(6, 6);
        dst.Copy(src, c.srcRect, c.dx, c.dy);
        EXPECT_EQ(At(dst, c.probeX, c.probeY), c.expected)
            << c.srcRect.x << "," << c.srcRect.y << " -> " << c.dx << "," << c.dy;
    }
    Surface dst(6, 6);
    // Only one pixel of the copy fits in the 6 x 6 target, at (5, 5); its neighbour (4, 4) must
    // stay black.
    dst.Copy(src, {0, 0, 4, 4}, 5, 5);
    EXPECT_EQ(At(dst, 4, 4), kBlack);
}

TEST(Surface, TransparentCopyKeepsTargetUnderKey) {
    Surface sprite(3, 1);
    sprite.SetPixel(0, 0, kGreen);
    sprite.SetPixel(1, 0, kRed);
    sprite.SetPixel(2, 0, kGreen);
    Surface dst(3, 1);
    dst.Clear(kBlue);
    dst.CopyTransparent(sprite, {0, 0, 3, 1}, 0, 0, kGreen);
    EXPECT_EQ(At(dst, 0, 0), kBlue);
    EXPECT_EQ(At(dst, 1, 0), kRed);
    EXPECT_EQ(At(dst, 2, 0), kBlue);

    // The same sprite keyed by another colour, then changed, then plainly copied: every step
    // sees the current pixels and the current key.
    dst.Clear(kBlue);
    // With red as the key the roles swap: the green ends are drawn and the middle keeps the blue
    // below.
    dst.CopyTransparent(sprite, {0, 0, 3, 1}, 0, 0, kRed);
    EXPECT_EQ(At(dst, 0, 0), kGreen);
    EXPECT_EQ(At(dst, 1, 0), kBlue);
    sprite.SetPixel(0, 0, Rgb{9, 9, 9});
    dst.CopyTransparent(sprite, {0, 0, 3, 1}, 0, 0, kGreen);
    EXPECT_EQ(At(dst, 0, 0), (Rgb{9, 9, 9}));
    EXPECT_EQ(At(sprite, 2, 0), kGreen);  // reading a keyed surface works
    dst.Copy(sprite, 0, 0);
    EXPECT_EQ(At(dst, 2, 0), kGreen);
}

TEST(Surface, CloneIsIndependent) {
    Surface a(2, 2);
    a.SetPixel(0, 0, kRed);
    // The source is changed after cloning, so red in the clone proves that it has pixels of its
    // own.
    Surface b = a.Clone();
    a.SetPixel(0, 0, kBlue);
    EXPECT_EQ(At(b, 0, 0), kRed);
    Surface moved = std::move(b);
    EXPECT_EQ(At(moved, 0, 0), kRed);
}

TEST(Surface, StretchNearest) {
    Surface src(2, 1);
    src.SetPixel(0, 0, kRed);
    src.SetPixel(1, 0, kBlue);
    Surface dst(4, 2);
    // Each source pixel covers two target columns, red 0 to 1 and blue 2 to 3. The probes at x = 1
    // and x = 2 meet at that border, where a smoothing filter would mix the colours.
    dst.Stretch(src, {0, 0, 2, 1}, {0, 0, 4, 2});
    EXPECT_EQ(At(dst, 1, 1), kRed);
    EXPECT_EQ(At(dst, 2, 0), kBlue);
}

TEST(Surface, LinesLeaveOutTheirEndPoint) {
    struct Case {
        int x1, y1, x2, y2;
        std::vector<std::pair<int, int>> on, off;
    };
    // The second point stays blank whatever the direction: (0, 0) to (5, 0) sets x 0 to 4, while
    // (5, 2) to (1, 2) sets x 5 down to 2. When both points are the same, nothing is drawn.
    const Case cases[] = {
        {0, 0, 5, 0, {{0, 0}, {4, 0}}, {{5, 0}}},
        {0, 1, 0, 4, {{0, 1}, {0, 3}}, {{0, 4}, {0, 0}}},
        {5, 2, 1, 2, {{5, 2}, {2, 2}}, {{1, 2}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}, {{3, 3}}},
        {2, 2, 2, 2, {}, {{2, 2}}},
    };
    for (const Case& c : cases) {
        Surface s(8, 8);
        s.Line(c.x1, c.y1, c.x2, c.y2, kRed);
        for (auto [x, y] : c.on)
            EXPECT_EQ(At(s, x, y), kRed) << x << "," << y;
        for (auto [x, y] : c.off)
            EXPECT_EQ(At(s, x, y), kBlack) << x << "," << y;
    }
    Surface s(4, 4);
    s.Line(-10, 1, 10, 1, kBlue);  // clipped, no crash
    EXPECT_EQ(At(s, 3, 1), kBlue);
}

TEST(Surface, OutlineDrawsTheBorderOnly) {
    Surface s(5, 5);
    // Unlike a line's end point, the last column and row belong to the outline: a 5 x 4 rectangle
    // reaches (4, 3), and row 4 lies just below it.
    s.RectOutline({0, 0, 5, 4}, kRed);
    EXPECT_EQ(At(s, 4, 3), kRed);
    EXPECT_EQ(At(s, 0, 3), kRed);
    EXPECT_EQ(At(s, 2, 2), kBlack);
    EXPECT_EQ(At(s, 2, 4), kBlack);
}

TEST(Surface, PngRoundTrip) {
    Surface s(5, 3);
    s.Clear(Rgb{10, 20, 30});
    s.SetPixel(4, 2, kGreen);
    const auto path = std::filesystem::temp_directory_path() / "tolvane_platform_test.png";
    ASSERT_TRUE(s.SavePng(path.string()));
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // The decoder works on the bytes already read, so the file is no longer needed.
    std::filesystem::remove(path);
    auto back = Surface::FromPng(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 5);
    EXPECT_EQ(back->Height(), 3);
    EXPECT_EQ(At(*back, 0, 0), (Rgb{10, 20, 30}));
    EXPECT_EQ(At(*back, 4, 2), kGreen);

    const std::vector<uint8_t> junk{1, 2, 3, 4, 5};
    EXPECT_FALSE(Surface::FromPng(junk));
    EXPECT_FALSE(Surface::FromPng({}));
    EXPECT_FALSE(Surface().SavePng(path.string()));
}

TEST(Surface, PngAlphaIsDiscardedOrKeyed) {
    // 2 x 1 RGBA: opaque red, then fully transparent blue.
    const std::vector<uint8_t> png{
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
        0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
        0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x46, 0x00, 0x0e, 0xfa, 0x02, 0xfe, 0xf5, 0x1e,
        0x4c, 0xa9, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    auto plain = Surface::FromPng(png);
    ASSERT_TRUE(plain);
    EXPECT_EQ(At(*plain, 0, 0), kRed);
    EXPECT_EQ(At(*plain, 1, 0), kBlue);  // colour kept, alpha dropped
    // The same bytes now give the key colour in place of the fully transparent pixel, while the
    // opaque red one keeps its colour.
    auto keyed = Surface::FromPngKeyed(png, platform::kIconKey);
    ASSERT_TRUE(keyed);
    EXPECT_EQ(At(*keyed, 0, 0), kRed);
    EXPECT_EQ(At(*keyed, 1, 0), platform::kIconKey);
}
