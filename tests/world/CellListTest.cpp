// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing-order list of occupied tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "world/CellList.h"

namespace world {
namespace {

using Entries = std::vector<std::string>;

// The tests cover the text form of list entries, its parsing, and the adding, removing and sorting
// of entries in a list that may also be absent. An entry puts y before x and pads both with zeros,
// so plain text comparison of the non-negative positions on the map sorts them by row and then by
// column. A random run checks the additions against a simple reference sort.
TEST(CellListTest, EntryTexts) {
    EXPECT_EQ(CellListEntry(128, 64), "0064,0128");
    EXPECT_EQ(CellListEntry(0.0f, 0.0f), "0000,0000");
    EXPECT_EQ(CellListEntry(1216.0f, 592.0f), "0592,1216");
    // Four digits are a minimum width: a longer number is written whole, not cut.
    EXPECT_EQ(CellListEntry(12345, 7), "0007,12345");
    EXPECT_EQ(CellListEntry(32, -16), "-0016,0032");
}

TEST(CellListTest, ParseEntry) {
    EXPECT_EQ(ParseCellListEntry("0064,0128"), (CellListPosition{128, 64}));
    EXPECT_EQ(ParseCellListEntry("-0016,0032"), (CellListPosition{32, -16}));
    // Both numbers must be present, made of digits, and followed by nothing else.
    for (const char* bad : {"", "0064", "0064,", ",0064", "00a4,0001", "0064,0128,0001"}) {
        EXPECT_FALSE(ParseCellListEntry(bad)) << bad;
    }
}

TEST(CellListTest, AbsentUntilTheFirstAddition) {
    CellListType list;
    EXPECT_FALSE(list.has_value());
    // Removing from or sorting an absent list leaves it absent; only an addition creates it.
    RemoveFromCellList(list, 0, 0);
    EXPECT_FALSE(list.has_value());
    SortCellList(list);
    EXPECT_FALSE(list.has_value());
    AddToCellList(list, 128, 64);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, Entries{"0064,0128"});
}

TEST(CellListTest, EmptyNotAbsentAfterRemovingTheLast) {
    CellListType list;
    AddToCellList(list, 128, 64);
    RemoveFromCellList(list, 128, 64);
    // Absent and empty are different states, and taking out the last entry leads to empty, not
    // back to absent.
    ASSERT_TRUE(list.has_value());
    EXPECT_TRUE(list->empty());
    AddToCellList(list, 32, 80);
    EXPECT_EQ(*list, Entries{"0080,0032"});
}

TEST(CellListTest, RowsTopToBottomThenLeftToRight) {
    CellListType list;
    AddToCellList(list, 128, 64);
    AddToCellList(list, 32, 80);
    AddToCellList(list, 64, 64);
    EXPECT_EQ(*list, (Entries{"0064,0064", "0064,0128", "0080,0032"}));
}

TEST(CellListTest, RemoveTakesEveryEqualEntryAndKeepsTheOrder) {
    CellListType list = Entries{"0000,0000", "0016,0032", "0016,0032", "0032,0064"};
    // The arguments are x then y, the reverse of the text, so this names the entry 0016,0032.
    RemoveFromCellList(list, 32, 16);
    EXPECT_EQ(*list, (Entries{"0000,0000", "0032,0064"}));
    RemoveFromCellList(list, 96, 48);  // not there: nothing changes
    EXPECT_EQ(*list, (Entries{"0000,0000", "0032,0064"}));
}

// The repeated-swap sort of the list, written out, as the reference order.
void SwapSort(Entries& v) {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        // Writing the bound as i + 1 keeps an empty vector from wrapping the unsigned size below
        // zero.
        for (std::size_t i = 0; i + 1 < v.size(); ++i) {
            // The comparison must be strict: swapping equal entries would set the flag on every
            // pass, and a list with duplicates would never finish.
            if (v[i] > v[i + 1]) {
                std::swap(v[i], v[i + 1]);
                swapped = true;
            }
        }
    }
}

TEST(CellListTest, SameOrderAsAppendingAndSwapSorting) {
    // A fixed seed repeats the same additions on every run, so a failure can be reproduced.
    std::mt19937 rng(7);
    // The 20 x 20 grid has only 400 cells for 300 draws, so positions can repeat and duplicates
    // are compared too.
    std::uniform_int_distribution<int> col(0, 19), row(0, 19);
    CellListType list;
    Entries reference;
    for (int i = 0; i < 300; ++i) {
        const int x = col(rng) * 64, y = row(rng) * 32;
        AddToCellList(list, static_cast<float>(x), static_cast<float>(y));
        reference.push_back(CellListEntry(x, y));
        SwapSort(reference);
        ASSERT_EQ(*list, reference) << "after " << i;
    }
}

TEST(CellListTest, UnsortedListIsFullySortedOnAddition) {
    // The list is out of order before the addition, so inserting at the right place would not be
    // enough; the old entries must be reordered as well.
    CellListType list = Entries{"0080,0032", "0000,0000", "0064,0128"};
    AddToCellList(list, 64, 64);
    EXPECT_EQ(*list, (Entries{"0000,0000", "0064,0064", "0064,0128", "0080,0032"}));
}

}  // namespace
}  // namespace world
