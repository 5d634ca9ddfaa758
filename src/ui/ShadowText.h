// SPDX-License-Identifier: GPL-3.0-or-later
// Texts as the game's labels show them: a black copy one pixel lower behind the coloured text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Font.h"
#include "platform/Surface.h"
#include "platform/Types.h"

namespace ui {

// floor(v / 2), also for a negative v (a picture larger than its box).
int FloorHalf(int v);
// floor((width - textWidth) / 2): the left edge of a text centred in a label of that width.
int CentredLeft(int width, int textWidth);

// The black copy at (x, y + 1), then the text in colour at (x, y).
void DrawShadowText(platform::Surface& s, const platform::Font& font, int x, int y,
                    std::string_view text, platform::Rgb colour);
// The same, centred in a label from x to x + width.
void DrawShadowTextCentred(platform::Surface& s, const platform::Font& font, int x, int y,
                           int width, std::string_view text, platform::Rgb colour);

// The lines of a text: split at line feeds, a carriage return before each one dropped.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace ui
