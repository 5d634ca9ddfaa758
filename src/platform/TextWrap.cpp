// SPDX-License-Identifier: GPL-3.0-or-later
// Word wrapping.
#include "platform/TextWrap.h"

#include "platform/Strings.h"

namespace platform {

namespace {

// Length in bytes of one UTF-8 character starting at s[i].
std::size_t CharLength(std::string_view s, std::size_t i) {
    std::size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

void WrapParagraph(const Font& font, std::string_view p, int width, std::vector<std::string>& out) {
    while (!p.empty()) {
        if (font.TextWidth(p) <= width) {
            out.emplace_back(p);
            return;
        }
        // The longest prefix that fits, by characters.
        std::size_t fit = 0;
        for (std::size_t i = 0; i < p.size();) {
            const std::size_t next = i + CharLength(p, i);
            if (font.TextWidth(p.substr(0, next)) > width)
                break;
            fit = next;
            i = next;
        }
        if (fit == 0)
            fit = CharLength(p, 0);  // not even one character fits: take it anyway
        std::size_t cut = fit;
        const std::size_t blank = p.substr(0, fit + 1).find_last_of(' ');
        if (blank != std::string_view::npos && blank > 0)
            cut = blank;
        out.emplace_back(p.substr(0, cut));
        p.remove_prefix(cut);
        while (!p.empty() && p.front() == ' ')
            p.remove_prefix(1);
    }
}

}  // namespace

std::vector<std::string> WrapText(const Font& font, std::string_view text, int width) {
    std::vector<std::string> lines;
    for (std::string_view p : SplitLines(text)) {
        if (p.empty())
            lines.emplace_back();
        else
            WrapParagraph(font, p, width, lines);
    }
    return lines;
}

}  // namespace platform
