// SPDX-License-Identifier: GPL-3.0-or-later
// Finding game files from backslash paths written in any letter case.
#include <gtest/gtest.h>

#include "data/GamePath.h"
#include "support/TestFiles.h"

namespace data {
namespace {

// Each test writes a small tree into a temporary folder and compares the path from ResolveGamePath
// with the one on disk. The cases go from a match in any case, through files that differ only in
// case and parts that do not exist, to `..` and the empty path. The folder must be on a file
// system that tells letter case apart, because objects.ini and Objects.ini have to be two files.
TEST(GamePathTest, EveryComponentMatchesWithoutRegardToCase) {
    test_support::TempDir dir;
    const auto objects = dir.Write("data/objects.ini", "[Road]\n");
    for (const char* spelling :
         {"\\data\\objects.ini", "\\data\\Objects.ini", "\\Data\\Objects.ini", "/DATA/OBJECTS.INI",
          "data\\objects.ini", "\\\\data\\\\objects.ini", "\\.\\data\\objects.ini"}) {
        EXPECT_EQ(ResolveGamePath(dir.Path(), spelling), objects) << spelling;
    }
}

TEST(GamePathTest, ExactSpellingWinsOverOtherCases) {
    test_support::TempDir dir;
    const auto lower = dir.Write("data/objects.ini", "a");
    const auto upper = dir.Write("data/Objects.ini", "b");
    EXPECT_EQ(ResolveGamePath(dir.Path(), "\\data\\objects.ini"), lower);
    EXPECT_EQ(ResolveGamePath(dir.Path(), "\\data\\Objects.ini"), upper);
    // No exact match: the first in name order ("O" sorts before "o").
    EXPECT_EQ(ResolveGamePath(dir.Path(), "\\data\\OBJECTS.ini"), upper);
}

TEST(GamePathTest, MissingPartsAreKeptAsWritten) {
    test_support::TempDir dir;
    dir.Write("data/buildings.ini", "");
    EXPECT_EQ(ResolveGamePath(dir.Path(), "\\Data\\Missing.ini"),
              dir.Path() / "data" / "Missing.ini");
    // After Nowhere finds no match, the rest is appended unchanged: Data keeps its capital,
    // although a folder named data exists directly below the root.
    EXPECT_EQ(ResolveGamePath(dir.Path(), "\\Nowhere\\Data\\x.ini"),
              dir.Path() / "Nowhere" / "Data" / "x.ini");
    EXPECT_EQ(ResolveGamePath(dir.Path() / "absent", "\\map.mdb"),
              dir.Path() / "absent" / "map.mdb");
}

TEST(GamePathTest, NeverClimbsAboveTheGameFolder) {
    test_support::TempDir dir;
    const auto file = dir.Write("data/objects.ini", "");
    // Both `..` at the root are dropped, so the remaining parts still lead to data/objects.ini.
    EXPECT_EQ(ResolveGamePath(dir.Path(), "\\..\\..\\data\\objects.ini"), file);
    EXPECT_EQ(ResolveGamePath(dir.Path(), "\\data\\..\\data\\objects.ini"), file);
    EXPECT_EQ(ResolveGamePath(dir.Path(), ""), dir.Path());
}

}  // namespace
}  // namespace data
