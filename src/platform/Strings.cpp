// SPDX-License-Identifier: GPL-3.0-or-later
// Small text helpers: letter case, trimming and splitting.
#include "platform/Strings.h"

#include <algorithm>

namespace platform {

// Lower-cases and compares ASCII text, and trims and splits text without copying it. The trimming
// and splitting functions return views into the caller's characters, so that text must outlive the
// results.
std::string AsciiLowerCopy(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), AsciiLower);
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::string_view Trim(std::string_view s, std::string_view strip) {
    const std::size_t first = s.find_first_not_of(strip);
    if (first == std::string_view::npos)
        return {};
    // A kept character was found above, so the backward search finds one too: "  ab " has first 2
    // and last 3, giving length 2.
    return s.substr(first, s.find_last_not_of(strip) - first + 1);
}

std::vector<std::string_view> SplitCommas(std::string_view s) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t comma = s.find(',');
        parts.push_back(s.substr(0, comma));
        if (comma == std::string_view::npos)
            return parts;
        // After a trailing comma s is empty, and the next pass adds that empty part before
        // returning.
        s.remove_prefix(comma + 1);
    }
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        // Skipping the LF makes CR LF one break: in "a\r\nb" the next line starts at 3.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace platform
