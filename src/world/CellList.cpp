// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing-order list of occupied tiles.
#include "world/CellList.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "world/Geometry.h"

namespace world {

namespace {

// Zero-filled to four digits, a minus sign before them ("-0016"); longer numbers keep all digits.
std::string Pad4(std::int64_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, v < 0 ? "-%04lld" : "%04lld",
                  static_cast<long long>(v < 0 ? -v : v));
    return buf;
}

std::optional<std::int32_t> ParseNumber(std::string_view text) {
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return v;
}

}  // namespace

std::string CellListEntryOf(std::int64_t x, std::int64_t y) {
    return Pad4(y) + "," + Pad4(x);
}

std::string CellListEntry(float x, float y) {
    return CellListEntryOf(ToTileCoord(x), ToTileCoord(y));
}

std::optional<CellListPosition> ParseCellListEntry(std::string_view entry) {
    const auto comma = entry.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const auto y = ParseNumber(entry.substr(0, comma));
    const auto x = ParseNumber(entry.substr(comma + 1));
    if (!x || !y) {
        return std::nullopt;
    }
    return CellListPosition{*x, *y};
}

void AddToCellList(CellListType& list, float x, float y) {
    if (!list) {
        list.emplace();
    }
    std::string entry = CellListEntry(x, y);
    auto& v = *list;
    if (std::is_sorted(v.begin(), v.end())) {
        // The repeated-swap sort moves the new entry back past every greater one, so it ends
        // after the entries equal to it.
        v.insert(std::upper_bound(v.begin(), v.end(), entry), std::move(entry));
    } else {
        v.push_back(std::move(entry));
        SortCellList(list);
    }
}

void RemoveFromCellList(CellListType& list, float x, float y) {
    if (!list) {
        return;
    }
    const std::string entry = CellListEntry(x, y);
    std::erase(*list, entry);
}

void SortCellList(CellListType& list) {
    if (list) {
        std::stable_sort(list->begin(), list->end());
    }
}

}  // namespace world
