// SPDX-License-Identifier: GPL-3.0-or-later
// Joining and splitting the U+0000-separated lists of the map store.
#include "store/MapRecords.h"

namespace store {

// An item must not hold U+0000 itself, or the split gives back more items than were joined. A list
// of one empty text joins to an empty text, the same as an empty list.
std::string JoinWithNul(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text.push_back('\0');
        }
        text += items[i];
    }
    return text;
}

std::vector<std::string> SplitAtNul(const std::string& text) {
    std::vector<std::string> items;
    if (text.empty()) {
        return items;
    }
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('\0', start);
        if (end == std::string::npos) {
            // After a closing separator start equals the text's size, which this constructor
            // accepts: "a" plus U+0000 gives "a" and an empty item.
            items.emplace_back(text, start);
            return items;
        }
        items.emplace_back(text, start, end - start);
        start = end + 1;
    }
}

}  // namespace store
