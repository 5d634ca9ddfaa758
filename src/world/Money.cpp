// SPDX-License-Identifier: GPL-3.0-or-later
// Money texts and saturating arithmetic on rupee amounts.
#include "world/Money.h"

#include <algorithm>
#include <limits>

namespace world {

std::string GroupThousands(std::int64_t amount) {
    // Work on the unsigned magnitude so the most negative value has no overflow.
    const bool negative = amount < 0;
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) {
        out += '-';
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

std::string RupeeText(std::int64_t amount) {
    return "Rs. " + GroupThousands(amount);
}

std::string LabelText(std::int64_t amount) {
    std::string grouped = GroupThousands(amount);
    if (amount < 0) {
        grouped.erase(0, 1);  // the sign is in the word
        return "Cost:Rs." + grouped;
    }
    return "Income:Rs." + grouped;
}

std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    // b is clamped first so the sum itself cannot overflow 64 bits.
    const std::int64_t sum = std::int64_t{a} + std::clamp(b, 2 * lo, 2 * hi);
    return static_cast<std::int32_t>(std::clamp(sum, lo, hi));
}

}  // namespace world
