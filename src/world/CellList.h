// SPDX-License-Identifier: GPL-3.0-or-later
// CellList: the sorted drawing order of occupied tiles ("0064,0128" is Y then X, four digits).
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace world {

// Absent until the first addition; an empty list (not an absent one) after the last removal.
using CellListType = std::optional<std::vector<std::string>>;

// The entry of the tile (X, Y): Y, a comma and X, each zero-filled to four digits.
std::string CellListEntryOf(std::int64_t x, std::int64_t y);

template <std::integral X, std::integral Y>
std::string CellListEntry(X x, Y y) {
    return CellListEntryOf(static_cast<std::int64_t>(x), static_cast<std::int64_t>(y));
}
std::string CellListEntry(float x, float y);

struct CellListPosition {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const CellListPosition&) const = default;
};
// The tile of an entry; nothing when the text is not an entry.
std::optional<CellListPosition> ParseCellListEntry(std::string_view entry);

// Appends the tile's entry and sorts the list (creating the list if absent).
void AddToCellList(CellListType& list, float x, float y);
// Removes every entry equal to the tile's entry; an absent list stays absent.
void RemoveFromCellList(CellListType& list, float x, float y);
// Sorts ascending by plain character comparison; equal entries keep their order.
void SortCellList(CellListType& list);

}  // namespace world
