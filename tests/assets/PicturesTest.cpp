// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures: sizes and formats, clean transparency, the picking mask's tiling, tile outlines.
// They are read by the game's own loader, so that the checks see what the game sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "AssetPaths.h"
#include "platform/Surface.h"

namespace assets_test {
namespace {

using platform::Rgb;

// Two keys for the loads that cut by alpha: a pixel is cut when each load shows its key there.
constexpr Rgb kFirstKey{1, 2, 3};
constexpr Rgb kSecondKey{4, 5, 6};

// A picture file as the game reads it: the colours (alpha dropped, as for bitmaps) and which
// pixels its alpha cuts away (below 128, as for icons and cursors).
struct Picture {
    bool hasAlpha = false;  // the file has an alpha channel
    platform::Surface pixels;
    platform::Surface firstKeyed, secondKeyed;

    int Width() const { return pixels.Width(); }
    int Height() const { return pixels.Height(); }
    Rgb At(int x, int y) const { return pixels.GetPixel(x, y).value_or(Rgb{}); }
    bool Cut(int x, int y) const {
        return firstKeyed.GetPixel(x, y) == kFirstKey && secondKeyed.GetPixel(x, y) == kSecondKey;
    }
    // The colour the game draws, for a pixel that is not cut.
    Rgb Drawn(int x, int y) const { return secondKeyed.GetPixel(x, y).value_or(Rgb{}); }
};

// The colour type in a PNG header (the IHDR chunk always comes first); nothing when the bytes
// are not a PNG.
std::optional<int> PngColourType(const std::vector<std::uint8_t>& bytes) {
    static const std::uint8_t kStart[16] = {137, 80, 78, 71, 13,  10,  26,  10,
                                            0,   0,  0,  13, 'I', 'H', 'D', 'R'};
    if (bytes.size() < 33 || !std::equal(std::begin(kStart), std::end(kStart), bytes.begin())) {
        return std::nullopt;
    }
    return bytes[25];
}

Picture MustRead(const std::string& rel) {
    std::ifstream in(SourcePath(rel), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    const auto colourType = PngColourType(bytes);
    auto pixels = platform::Surface::FromPng(bytes);
    auto firstKeyed = platform::Surface::FromPngKeyed(bytes, kFirstKey);
    auto secondKeyed = platform::Surface::FromPngKeyed(bytes, kSecondKey);
    if (!colourType || !pixels || !firstKeyed || !secondKeyed) {
        ADD_FAILURE() << "cannot read " << rel;
        return {};
    }
    // Colour types 4 and 6 are grey and RGB with alpha.
    return {*colourType == 4 || *colourType == 6, std::move(*pixels), std::move(*firstKeyed),
            std::move(*secondKeyed)};
}

bool IsKey(Rgb p) {
    return p == platform::kPureGreen;
}
bool IsWhite(Rgb p) {
    return p == Rgb{255, 255, 255};
}

// Inside the tile outline of a 64 x 31 ground sprite (and of the picking mask).
bool MaskInside(const Picture& mask, int x, int y) {
    return x >= 0 && y >= 0 && x < mask.Width() && y < mask.Height() && !IsWhite(mask.At(x, y));
}

TEST(Pictures, EveryBitmapHasItsSizeAndIsRgb) {
    for (const SpriteSize& s : Bitmaps()) {
        Picture img = MustRead(std::string("assets/bitmaps/") + s.name + ".png");
        EXPECT_EQ(img.Width(), s.w) << s.name;
        EXPECT_EQ(img.Height(), s.h) << s.name;
        EXPECT_FALSE(img.hasAlpha) << s.name;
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
        Picture img = MustRead(c.path);
        EXPECT_EQ(img.Width(), c.w) << c.path;
        EXPECT_EQ(img.Height(), c.h) << c.path;
    }
    // The game cuts icon and cursor alpha at 128 and keys out magenta; none may be drawn in it.
    for (const Case& c : cases) {
        Picture img = MustRead(c.path);
        if (!img.hasAlpha)
            continue;
        int magenta = 0;
        for (int y = 0; y < img.Height(); ++y)
            for (int x = 0; x < img.Width(); ++x) {
                magenta += !img.Cut(x, y) && img.Drawn(x, y) == platform::kIconKey;
            }
        EXPECT_EQ(magenta, 0) << c.path;
    }
    // Cursors and icons are drawn on a transparent background; their corners are clear.
    for (const auto& k : ToolbarKeys()) {
        Picture img = MustRead("assets/icons/TLB_" + k + ".png");
        ASSERT_TRUE(img.hasAlpha) << k;
    }
    for (const auto& c : Cursors()) {
        Picture img = MustRead("assets/cursors/" + c + ".png");
        ASSERT_TRUE(img.hasAlpha) << c;
        EXPECT_TRUE(img.Cut(31, 0)) << c;
    }
}

// No pixel may be a near-green that would show as a fringe next to the transparent colour.
TEST(Pictures, KeyedSpritesHaveNoGreenFringe) {
    for (const SpriteSize& s : Bitmaps()) {
        std::string name = s.name;
        if (name == "GRASS_MASK")
            continue;
        Picture img = MustRead("assets/bitmaps/" + name + ".png");
        int fringe = 0, keyed = 0;
        for (int y = 0; y < img.Height(); ++y)
            for (int x = 0; x < img.Width(); ++x) {
                const Rgb p = img.At(x, y);
                if (IsKey(p)) {
                    ++keyed;
                    continue;
                }
                if (p.g > 200 && p.r < 60 && p.b < 60)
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
    Picture spot = MustRead("assets/bitmaps/SPOT.png");
    for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) {
        EXPECT_EQ(spot.At(x, y), (Rgb{40, 40, 40})) << x << "," << y;
    }
}

TEST(Pictures, MaskIsWhiteOutsideAndBlackInsideTheDiamond) {
    Picture mask = MustRead("assets/bitmaps/GRASS_MASK.png");
    int inside = 0;
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x) {
            const Rgb p = mask.At(x, y);
            bool white = IsWhite(p), black = p == Rgb{0, 0, 0};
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
    Picture mask = MustRead("assets/bitmaps/GRASS_MASK.png");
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
    Picture mask = MustRead("assets/bitmaps/GRASS_MASK.png");
    std::vector<std::string> exact = {"GRASS"};
    for (const auto& r : RoadShapes())
        exact.push_back(r);
    for (const std::string& name : exact) {
        Picture img = MustRead("assets/bitmaps/" + name + ".png");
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
        Picture img = MustRead("assets/bitmaps/" + name + ".png");
        int left = (img.Width() - 64) / 2, top = img.Height() - 31;
        for (int y = 0; y < 31; ++y)
            for (int x = 0; x < 64; ++x)
                if (MaskInside(mask, x, y)) {
                    ASSERT_FALSE(IsKey(img.At(left + x, top + y)))
                        << name << " at " << x << "," << y;
                }
    }
}

TEST(Pictures, SelectOutlinesTheTileAndLeavesItsMiddleClear) {
    Picture mask = MustRead("assets/bitmaps/GRASS_MASK.png");
    Picture sel = MustRead("assets/bitmaps/SELECT.png");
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
