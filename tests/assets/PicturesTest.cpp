// The pictures: sizes and formats, clean transparency, the picking mask's tiling, tile outlines.
#include <gtest/gtest.h>

#include <cstdlib>

#include "AssetPaths.h"
#include "PngFile.h"

namespace assets_test {
namespace {

PngImage MustRead(const std::string& rel) {
    auto img = ReadPng(SourcePath(rel));
    if (!img) {
        ADD_FAILURE() << "cannot read " << rel;
        return {};
    }
    return *img;
}

bool IsKey(const std::uint8_t* p) {
    return p[0] == 0 && p[1] == 255 && p[2] == 0;
}
bool IsWhite(const std::uint8_t* p) {
    return p[0] == 255 && p[1] == 255 && p[2] == 255;
}

// Inside the tile outline of a 64 x 31 ground sprite (and of the picking mask).
bool MaskInside(const PngImage& mask, int x, int y) {
    return x >= 0 && y >= 0 && x < mask.w && y < mask.h && !IsWhite(mask.At(x, y));
}

TEST(Pictures, EveryBitmapHasItsSizeAndIsRgb) {
    for (const SpriteSize& s : Bitmaps()) {
        PngImage img = MustRead(std::string("assets/bitmaps/") + s.name + ".png");
        EXPECT_EQ(img.w, s.w) << s.name;
        EXPECT_EQ(img.h, s.h) << s.name;
        EXPECT_EQ(img.channels, 3) << s.name;
    }
}

TEST(Pictures, CursorsIconsAndLogoHaveTheirSizes) {
    struct Case {
        std::string path;
        int w, h;
    };
    std::vector<Case> cases = {{"assets/logo/LOGO.png", 222, 167}};
    for (const auto& c : Cursors())
        cases.push_back({"assets/cursors/" + c + ".png", 32, 32});
    for (const auto& k : ToolbarKeys())
        cases.push_back({"assets/icons/TLB_" + k + ".png", 16, 16});
    for (const auto& r : RoadShapes())
        cases.push_back({"assets/icons/W_" + r + ".png", 16, 16});
    for (const Case& c : cases) {
        PngImage img = MustRead(c.path);
        EXPECT_EQ(img.w, c.w) << c.path;
        EXPECT_EQ(img.h, c.h) << c.path;
    }
    // The game cuts icon and cursor alpha at 128 and keys out magenta; none may be drawn in it.
    for (const Case& c : cases) {
        PngImage img = MustRead(c.path);
        if (img.channels != 4)
            continue;
        int magenta = 0;
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                const std::uint8_t* p = img.At(x, y);
                magenta += p[3] >= 128 && p[0] == 255 && p[1] == 0 && p[2] == 255;
            }
        EXPECT_EQ(magenta, 0) << c.path;
    }
    // Cursors and icons are drawn on a transparent background; their corners are clear.
    for (const auto& k : ToolbarKeys()) {
        PngImage img = MustRead("assets/icons/TLB_" + k + ".png");
        ASSERT_EQ(img.channels, 4) << k;
    }
    for (const auto& c : Cursors()) {
        PngImage img = MustRead("assets/cursors/" + c + ".png");
        ASSERT_EQ(img.channels, 4) << c;
        EXPECT_EQ(img.At(31, 0)[3], 0) << c;
    }
}

// No pixel may be a near-green that would show as a fringe next to the transparent colour.
TEST(Pictures, KeyedSpritesHaveNoGreenFringe) {
    for (const SpriteSize& s : Bitmaps()) {
        std::string name = s.name;
        if (name == "GRASS_MASK")
            continue;
        PngImage img = MustRead("assets/bitmaps/" + name + ".png");
        int fringe = 0, keyed = 0;
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                const std::uint8_t* p = img.At(x, y);
                if (IsKey(p)) {
                    ++keyed;
                    continue;
                }
                if (p[1] > 200 && p[0] < 60 && p[2] < 60)
                    ++fringe;
            }
        EXPECT_EQ(fringe, 0) << name;
        if (name == "SPOT") {
            EXPECT_EQ(keyed, 0) << "SPOT uses (40, 40, 40), not green";
        } else {
            EXPECT_GT(keyed, 0) << name << " has no transparent area";
        }
    }
    // SPOT is transparent in its corners.
    PngImage spot = MustRead("assets/bitmaps/SPOT.png");
    for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) {
        const std::uint8_t* p = spot.At(x, y);
        EXPECT_TRUE(p[0] == 40 && p[1] == 40 && p[2] == 40) << x << "," << y;
    }
}

TEST(Pictures, MaskIsWhiteOutsideAndBlackInsideTheDiamond) {
    PngImage mask = MustRead("assets/bitmaps/GRASS_MASK.png");
    int inside = 0;
    for (int y = 0; y < mask.h; ++y)
        for (int x = 0; x < mask.w; ++x) {
            const std::uint8_t* p = mask.At(x, y);
            bool white = IsWhite(p), black = p[0] == 0 && p[1] == 0 && p[2] == 0;
            EXPECT_TRUE(white || black) << x << "," << y;
            inside += black;
        }
    // Half the cell: the other half belongs to the four offset-lattice neighbours.
    EXPECT_EQ(inside, 64 * 32 / 2);
    // The middle is inside, the four corners outside.
    EXPECT_TRUE(MaskInside(mask, 32, 16));
    EXPECT_FALSE(MaskInside(mask, 0, 0));
    EXPECT_FALSE(MaskInside(mask, 63, 0));
    EXPECT_FALSE(MaskInside(mask, 0, 31));
    EXPECT_FALSE(MaskInside(mask, 63, 31));
}

// Main-lattice diamonds at (64i, 32j) and offset ones at (64i + 32, 32j + 16) cover every
// pixel exactly once.
TEST(Pictures, MaskDiamondsTileThePlane) {
    PngImage mask = MustRead("assets/bitmaps/GRASS_MASK.png");
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 256; ++x) {
            int cover = 0;
            for (int j = -2; j <= 5; ++j)
                for (int i = -2; i <= 5; ++i) {
                    cover += MaskInside(mask, x - 64 * i, y - 32 * j);
                    cover += MaskInside(mask, x - 64 * i - 32, y - 32 * j - 16);
                }
            ASSERT_EQ(cover, 1) << "pixel " << x << "," << y;
        }
}

// Ground pieces cover exactly the mask's diamond; buildings stand on it with their whole
// footprint, so that no terrain shows through at the base.
TEST(Pictures, GroundSpritesShareTheMaskOutline) {
    PngImage mask = MustRead("assets/bitmaps/GRASS_MASK.png");
    std::vector<std::string> exact = {"GRASS"};
    for (const auto& r : RoadShapes())
        exact.push_back(r);
    for (const std::string& name : exact) {
        PngImage img = MustRead("assets/bitmaps/" + name + ".png");
        for (int y = 0; y < 31; ++y)
            for (int x = 0; x < 64; ++x)
                ASSERT_EQ(!IsKey(img.At(x, y)), MaskInside(mask, x, y))
                    << name << " at " << x << "," << y;
    }
    // Nothing of the mask's diamond is in its last row, so 31 rows hold the whole tile.
    for (int x = 0; x < 64; ++x)
        EXPECT_FALSE(MaskInside(mask, x, 31));
    for (const SpriteSize& s : Bitmaps()) {
        std::string name = s.name;
        if (name.rfind("BLD_", 0) != 0)
            continue;
        PngImage img = MustRead("assets/bitmaps/" + name + ".png");
        int left = (img.w - 64) / 2, top = img.h - 31;
        for (int y = 0; y < 31; ++y)
            for (int x = 0; x < 64; ++x)
                if (MaskInside(mask, x, y)) {
                    ASSERT_FALSE(IsKey(img.At(left + x, top + y)))
                        << name << " at " << x << "," << y;
                }
    }
}

TEST(Pictures, SelectOutlinesTheTileAndLeavesItsMiddleClear) {
    PngImage mask = MustRead("assets/bitmaps/GRASS_MASK.png");
    PngImage sel = MustRead("assets/bitmaps/SELECT.png");
    EXPECT_TRUE(IsKey(sel.At(32, 15)));
    int drawn = 0;
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 64; ++x)
            if (!IsKey(sel.At(x, y))) {
                EXPECT_TRUE(MaskInside(mask, x, y)) << x << "," << y;
                ++drawn;
            }
    EXPECT_GT(drawn, 100);
    // The lower half, drawn over buildings, shows the outline too.
    EXPECT_FALSE(IsKey(sel.At(32, 30)));
}

}  // namespace
}  // namespace assets_test
