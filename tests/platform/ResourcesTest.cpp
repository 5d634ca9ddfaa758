// SPDX-License-Identifier: GPL-3.0-or-later
// Look-up of embedded resources.
#include <gtest/gtest.h>

#include "platform/Resources.h"

// Looks up embedded files and named bitmap, icon, cursor and text resources: a file name matches
// in any letter case but only whole, extension included, and a miss tests false.
TEST(Resources, NamesMatchIgnoringCase) {
    auto exact = platform::FindResource("fonts/DejaVuSans.ttf");
    ASSERT_TRUE(exact);
    EXPECT_GT(exact->size(), 1000u);
    auto loose = platform::FindResource("FONTS/dejavusans.TTF");
    ASSERT_TRUE(loose);
    // Equal pointers show that both spellings reach the same stored bytes.
    EXPECT_EQ(loose->data(), exact->data());
    EXPECT_FALSE(platform::FindResource("fonts/DejaVuSans"));
    EXPECT_FALSE(platform::FindResource(""));
}

TEST(Resources, MissingResourcesAreEmpty) {
    EXPECT_FALSE(platform::LoadBitmapResource("NO_SUCH_PICTURE"));
    EXPECT_FALSE(platform::LoadIconResource("NO_SUCH_ICON"));
    EXPECT_FALSE(platform::LoadCursorResource("NO_SUCH_CURSOR"));
    EXPECT_FALSE(platform::LoadTextResource("no_such_text"));
}
