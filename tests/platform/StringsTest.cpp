// SPDX-License-Identifier: GPL-3.0-or-later
// The shared text helpers: letter case, trimming and the comma and line splits.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/Strings.h"

namespace platform {
namespace {

using Parts = std::vector<std::string_view>;

TEST(Strings, LetterCaseTouchesOnlyAsciiLetters) {
    EXPECT_EQ(AsciiLowerCopy("TLB_Exit 2 \xC3\x89"), "tlb_exit 2 \xC3\x89");
    EXPECT_TRUE(EqualsIgnoreCase("Buildings", "bUILDINGS"));
    EXPECT_FALSE(EqualsIgnoreCase("Building", "Buildings"));
    EXPECT_FALSE(EqualsIgnoreCase("[", "{"));  // 0x5B and 0x7B differ by the case bit
    EXPECT_TRUE(EqualsIgnoreCase("", ""));
}

TEST(Strings, TrimTakesOnlyWhatItIsGiven) {
    EXPECT_EQ(Trim(" \t key = value \t"), "key = value");
    EXPECT_EQ(Trim("line\r"), "line\r");
    EXPECT_EQ(Trim(" line\r\n", kWhiteSpace), "line");
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(Trim(""), "");
}

TEST(Strings, SplitsKeepEmptyParts) {
    EXPECT_EQ(SplitCommas("EXIT, LOAD,,SAVE"), (Parts{"EXIT", " LOAD", "", "SAVE"}));
    EXPECT_EQ(SplitCommas(""), (Parts{""}));
    EXPECT_EQ(SplitCommas(","), (Parts{"", ""}));
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (Parts{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\n\n"), (Parts{"a", "", ""}));
    EXPECT_EQ(SplitLines("\r\n"), (Parts{"", ""}));
    EXPECT_EQ(SplitLines(""), (Parts{""}));
}

}  // namespace
}  // namespace platform
