// SPDX-License-Identifier: GPL-3.0-or-later
// PropCount: the counter that numbers every new object's key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace world {

class PropCounter {
public:
    std::int32_t Value = 0;

    // Increases the counter by 1 and returns the prefix followed by the new value ("r42").
    // Past the 32-bit maximum the counter wraps instead of overflowing.
    std::string NextKey(std::string_view prefix);

    bool operator==(const PropCounter&) const = default;
};

// The number of an object key: one letter followed by decimal digits ("b58" gives 58);
// nothing for any other text.
std::optional<std::int64_t> KeyNumber(std::string_view key);

}  // namespace world
