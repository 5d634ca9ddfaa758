// SPDX-License-Identifier: GPL-3.0-or-later
// Small text helpers shared by every layer: ASCII letter case, trimming and splitting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Only A-Z change, so names compare the same whatever the locale.
constexpr char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}
std::string AsciiLowerCopy(std::string_view s);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The blanks of profile files and resource lists, and all ASCII white space.
inline constexpr std::string_view kBlanks = " \t";
inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
// s without the leading and trailing characters that are in strip.
std::string_view Trim(std::string_view s, std::string_view strip = kBlanks);

// The parts between commas, empty ones included: "a,,b" gives "a", "", "b"; "" gives "".
std::vector<std::string_view> SplitCommas(std::string_view s);
// The lines of a text broken at CR LF, LF or a lone CR; what follows the last break is a line
// too, even when empty ("a\n" gives "a", "").
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace platform
