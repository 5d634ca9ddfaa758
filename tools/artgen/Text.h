// SPDX-License-Identifier: GPL-3.0-or-later
// Glyphs drawn into a canvas from the DejaVu font (used for the "i" and "?" signs).
#pragma once

#include <string>

#include "Canvas.h"

namespace art {

// Draws `text` centred on (cx, cy) with a cap height of about `size` pixels.
// Returns false when the font is not available.
bool DrawText(Canvas& c, const std::string& text, float cx, float cy, float size, Color col);

}  // namespace art
