// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-number scaling: every pixel an n x n block, cut to whole blocks, and what a scaled
// window puts on the display.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/ScaledCopy.h"
#include "platform/Surface.h"
#include "platform/Window.h"

using namespace platform;

namespace {

// Every pixel a colour of its own.
Surface Pattern(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.SetPixel(x, y, Rgb{std::uint8_t(x * 7), std::uint8_t(y * 11), std::uint8_t(x ^ y)});
    return s;
}

const Rgb kUntouched{1, 2, 3};

// The number of pixels of dst that differ from src's area scaled by n to (dx, dy), the rest of
// dst untouched; at most one failure message.
int Mismatches(const Surface& src, Rect area, const Surface& dst, int dx, int dy, int n) {
    int bad = 0;
    for (int y = 0; y < dst.Height(); ++y)
        for (int x = 0; x < dst.Width(); ++x) {
            const int bx = x - dx, by = y - dy;
            const bool inBlock = bx >= 0 && by >= 0 && bx < area.w * n && by < area.h * n;
            const Rgb want = inBlock ? *src.GetPixel(area.x + bx / n, area.y + by / n) : kUntouched;
            if (dst.GetPixel(x, y) != want && bad++ == 0)
                ADD_FAILURE() << "first difference at " << x << "," << y;
        }
    return bad;
}

}  // namespace

// Widths that leave every remainder of the four-pixel steps, at the scales a screen uses.
TEST(ScaledCopy, EveryPixelBecomesABlock) {
    struct Case {
        int n;
        Rect area;
        int dx, dy;
    };
    const Case cases[] = {{1, {0, 0, 13, 9}, 0, 0}, {2, {0, 0, 13, 9}, 0, 0},
                          {2, {3, 2, 7, 5}, 5, 1},  {2, {1, 1, 4, 4}, 0, 0},
                          {2, {0, 0, 1, 1}, 9, 9},  {3, {2, 1, 6, 7}, 2, 4},
                          {4, {0, 3, 5, 2}, 1, 0}};
    const Surface src = Pattern(13, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.n) + ", area at " + std::to_string(c.area.x) +
                     "," + std::to_string(c.area.y) + " " + std::to_string(c.area.w) + " wide");
        Surface dst(c.dx + c.area.w * c.n + 3, c.dy + c.area.h * c.n + 2);
        dst.Clear(kUntouched);
        CopyScaled(src, c.area, dst, c.dx, c.dy, c.n);
        EXPECT_EQ(Mismatches(src, c.area, dst, c.dx, c.dy, c.n), 0);
    }
}

// At 2 x on a target whose rows are a multiple of 16 bytes long (as a window surface's are) the
// rows are streamed: from an aligned start, from one 8 bytes off and with every remainder.
TEST(ScaledCopy, StreamedBlocksAreTheSameAsPlainOnes) {
    const Surface src = Pattern(13, 9);
    for (const Rect area : {Rect{0, 0, 13, 9}, Rect{1, 2, 10, 5}, Rect{3, 0, 7, 3}}) {
        for (int dx : {0, 1, 2, 3, 4, 6}) {
            SCOPED_TRACE("area " + std::to_string(area.w) + " wide at x " + std::to_string(dx));
            Surface dst(32, 20);  // 128-byte rows
            dst.Clear(kUntouched);
            CopyScaled(src, area, dst, dx, 1, 2);
            EXPECT_EQ(Mismatches(src, area, dst, dx, 1, 2), 0);
        }
    }
}

// Only whole blocks: the source is cut to itself, the target to the blocks that fit in it.
TEST(ScaledCopy, DrawsOnlyWholeBlocksInsideBothSurfaces) {
    const Surface src = Pattern(10, 6);
    struct Case {
        const char* name;
        Rect area;
        int dx, dy;
        Rect drawn;  // the source pixels that must show
        int sx, sy;  // where the first of them lands
    };
    const Case cases[] = {
        {"sticking out right and down", {0, 0, 10, 6}, 11, 7, {0, 0, 4, 3}, 11, 7},
        {"starting left of and above the target", {0, 0, 10, 6}, -3, -1, {2, 1, 8, 5}, 1, 1},
        {"an area beyond the source", {6, 4, 8, 8}, 0, 0, {6, 4, 4, 2}, 0, 0},
        {"an area left of the source", {-2, 0, 4, 2}, 0, 0, {0, 0, 2, 2}, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface dst(20, 14);
        dst.Clear(kUntouched);
        CopyScaled(src, c.area, dst, c.dx, c.dy, 2);
        EXPECT_EQ(Mismatches(src, c.drawn, dst, c.sx, c.sy, 2), 0);
    }
}

// The display shows the window's picture in crisp blocks, after a whole presentation and after
// one of a small area alike.
TEST(ScaledCopy, AScaledWindowShowsItsFrameInBlocks) {
    VirtualClock clock;
    EventLoop loop{clock};
    Window window{loop, WindowOptions{"Scaled", 37, 21, false, true, Rgb{0, 0, 0}}};
    for (int n : {2, 3}) {
        SCOPED_TRACE("scale " + std::to_string(n));
        window.SetScale(n);
        window.Root().Canvas().Copy(Pattern(37, 21), 0, 0);
        window.Root().Invalidate();
        ASSERT_TRUE(window.Present());
        window.Root().Canvas().Fill({5, 3, 9, 4}, Rgb{200, 10, 10});
        window.InvalidateArea({5, 3, 9, 4});
        ASSERT_TRUE(window.Present());
        EXPECT_EQ(window.LastPresentedArea(), (Rect{5, 3, 9, 4}));
        const Surface shown = window.ScreenPicture();
        ASSERT_EQ(shown.Width(), 37 * n);
        ASSERT_EQ(shown.Height(), 21 * n);
        int bad = 0;
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x)
                bad += shown.GetPixel(x, y) != window.Frame().GetPixel(x / n, y / n) ? 1 : 0;
        EXPECT_EQ(bad, 0);
    }
}
