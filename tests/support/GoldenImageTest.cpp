// SPDX-License-Identifier: GPL-3.0-or-later
// The golden-picture comparison every drawing test relies on: it must see a single pixel, say
// where, keep the picture drawn, and write the golden picture only when asked to.
#include "support/GoldenImage.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/TestFiles.h"

namespace test_support {
namespace {

platform::Surface Picture(int w, int h) {
    platform::Surface s(w, h);
    s.Clear({10, 20, 30});
    return s;
}

// Sets TOLVANE_UPDATE_GOLDEN for one scope and puts back what was there.
class UpdateGoldenSetting {
public:
    explicit UpdateGoldenSetting(const char* value) {
        if (const char* old = std::getenv(kName)) {
            old_ = old;
        }
        if (value) {
            setenv(kName, value, 1);
        } else {
            unsetenv(kName);
        }
    }
    ~UpdateGoldenSetting() {
        if (old_) {
            setenv(kName, old_->c_str(), 1);
        } else {
            unsetenv(kName);
        }
    }

private:
    static constexpr const char* kName = "TOLVANE_UPDATE_GOLDEN";
    std::optional<std::string> old_;
};

TEST(PictureDifference, NamesTheSizesOrTheCountAndFirstDifferingPixel) {
    const platform::Surface golden = Picture(8, 6);
    EXPECT_EQ(PictureDifference(Picture(8, 6), golden), std::nullopt);
    EXPECT_EQ(PictureDifference(Picture(8, 5), golden), "size 8 x 5, expected 8 x 6");

    platform::Surface drawn = Picture(8, 6);
    drawn.SetPixel(5, 4, {10, 20, 31});  // one step in one channel
    drawn.SetPixel(2, 5, {0, 0, 0});
    EXPECT_EQ(PictureDifference(drawn, golden), "2 pixels differ, the first at (5, 4)");
}

TEST(PictureDifference, OfFilesReadsBothAndSaysWhichIsMissing) {
    const auto dir = FreshDir("pictures");
    ASSERT_TRUE(Picture(4, 4).SavePng((dir / "a.png").string()));
    ASSERT_TRUE(Picture(4, 4).SavePng((dir / "b.png").string()));
    EXPECT_EQ(PictureDifference(dir / "a.png", dir / "b.png"), std::nullopt);
    EXPECT_EQ(PictureDifference(dir / "a.png", dir / "none.png"),
              "cannot read " + (dir / "none.png").string());
}

TEST(ExpectGolden, ADifferenceFailsNamesThePixelAndKeepsThePicture) {
    const UpdateGoldenSetting comparing(nullptr);
    const auto dir = FreshDir("golden");
    const std::filesystem::path golden = dir / "scene.png";
    ASSERT_TRUE(Picture(8, 6).SavePng(golden.string()));
    ExpectGolden(Picture(8, 6), golden);  // the same picture passes

    platform::Surface drawn = Picture(8, 6);
    drawn.SetPixel(7, 0, {255, 255, 255});
    const std::filesystem::path kept =
        std::filesystem::path(TOLVANE_BINARY_DIR) / "golden-actual" / "scene.png";
    std::filesystem::remove(kept);
    EXPECT_NONFATAL_FAILURE(
        ExpectGolden(drawn, golden),
        "1 pixels differ, the first at (7, 0); the picture drawn is in " + kept.string());
    EXPECT_EQ(PictureDifference(kept, golden), "1 pixels differ, the first at (7, 0)");
    EXPECT_NONFATAL_FAILURE(ExpectGolden(drawn, dir / "missing.png"), "no golden picture");
}

TEST(ExpectGolden, WritesTheGoldenPictureOnlyWhenAskedTo) {
    // Its own folder and name: ctest runs the tests above at the same time, and a failing
    // comparison keeps the picture drawn under the golden picture's file name.
    const auto dir = FreshDir("golden-update");
    const std::filesystem::path golden = dir / "update.png";
    ASSERT_TRUE(Picture(8, 6).SavePng(golden.string()));
    platform::Surface drawn = Picture(8, 6);
    drawn.SetPixel(3, 3, {1, 1, 1});
    {
        const UpdateGoldenSetting other("yes");
        EXPECT_NONFATAL_FAILURE(ExpectGolden(drawn, golden), "pixels differ");
    }
    {
        const UpdateGoldenSetting updating("1");
        ExpectGolden(drawn, golden);
    }
    EXPECT_EQ(PictureDifference(drawn, *platform::Surface::LoadFile(golden.string())),
              std::nullopt);
}

}  // namespace
}  // namespace test_support
