// SPDX-License-Identifier: GPL-3.0-or-later
// Money texts: thousands grouping, "Rs. " amounts and the short texts of rising money labels.
#pragma once

#include <cstdint>
#include <string>

namespace world {

// The whole number grouped by thousands with commas and a leading minus: -1500 -> "-1,500".
std::string GroupThousands(std::int64_t amount);

// "Rs. " and the grouped amount, as the status bar and the information window show money.
std::string RupeeText(std::int64_t amount);

// A money label's text: "Cost:Rs.1,500" below 0, otherwise "Income:Rs.250".
std::string LabelText(std::int64_t amount);

// Adds two amounts and clamps the sum to the 32-bit range money is held in.
std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b);

}  // namespace world
