// SPDX-License-Identifier: GPL-3.0-or-later
// Numbering object keys.
#include "world/PropCount.h"

#include <cctype>

namespace world {

// Numbers objects: one function steps the counter and joins it to a prefix, the other reads the
// number back from a key.
std::string PropCounter::NextKey(std::string_view prefix) {
    Value = static_cast<std::int32_t>(static_cast<std::uint32_t>(Value) + 1u);
    std::string key(prefix);
    key += std::to_string(Value);
    return key;
}

std::optional<std::int64_t> KeyNumber(std::string_view key) {
    // At most eleven digits follow the letter, so n cannot overflow 64 bits.
    if (key.size() < 2 || key.size() > 12 || !std::isalpha(static_cast<unsigned char>(key[0]))) {
        return std::nullopt;
    }
    std::int64_t n = 0;
    for (const char c : key.substr(1)) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace world
