// SPDX-License-Identifier: GPL-3.0-or-later
// Shadowed label texts.
#include "ui/ShadowText.h"

namespace ui {

// Draws label texts with a shadow, centres them and splits texts into lines. Centring goes through
// CentredLeft to FloorHalf, which rounds down below zero as well (-3 gives -2), so a text wider
// than its label starts left of it.
int FloorHalf(int v) {
    return v >= 0 ? v / 2 : -((-v + 1) / 2);
}

int CentredLeft(int width, int textWidth) {
    return FloorHalf(width - textWidth);
}

void DrawShadowText(platform::Surface& s, const platform::Font& font, int x, int y,
                    std::string_view text, platform::Rgb colour) {
    // The shadow goes first, so that the coloured text covers it where they overlap.
    s.DrawText(font, x, y + 1, text, platform::Rgb{0, 0, 0});
    s.DrawText(font, x, y, text, colour);
}

void DrawShadowTextCentred(platform::Surface& s, const platform::Font& font, int x, int y,
                           int width, std::string_view text, platform::Rgb colour) {
    DrawShadowText(s, font, x + CentredLeft(width, font.TextWidth(text)), y, text, colour);
}

// An empty text gives one empty line, and a final line feed adds one: "a\r\nb\n" becomes "a", "b"
// and "".
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (;;) {
        const auto lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        if (lf == std::string_view::npos)
            return lines;
        text.remove_prefix(lf + 1);
    }
}

}  // namespace ui
