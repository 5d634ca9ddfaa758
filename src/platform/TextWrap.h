// SPDX-License-Identifier: GPL-3.0-or-later
// Word wrapping of text into lines that fit a width.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Font.h"

namespace platform {

// Splits at line breaks (CR LF, LF or a lone CR) and wraps each paragraph at blanks so that
// every line fits width pixels; a word wider than the width is broken between characters.
std::vector<std::string> WrapText(const Font& font, std::string_view text, int width);

}  // namespace platform
