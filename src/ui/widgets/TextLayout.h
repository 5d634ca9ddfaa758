// SPDX-License-Identifier: GPL-3.0-or-later
// Word wrapping of text into lines that fit a width (the platform's, which the game's own
// message window needs too).
#pragma once

#include "platform/TextWrap.h"

namespace ui::widgets {

using platform::WrapText;

}  // namespace ui::widgets
