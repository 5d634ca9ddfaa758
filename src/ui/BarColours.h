// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the game's two bars, the toolbar and the status bar: face and bevel lines.
#pragma once

#include "platform/Types.h"

namespace ui {

inline constexpr platform::Rgb kBarBack{132, 132, 132};
inline constexpr platform::Rgb kBarLight{168, 168, 168};
inline constexpr platform::Rgb kBarDark{100, 100, 100};

}  // namespace ui
