// SPDX-License-Identifier: GPL-3.0-or-later
// Access to the resource files compiled into the executable.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Cursor.h"
#include "platform/Surface.h"

namespace platform {

// The bytes of an embedded file, e.g. "bitmaps/GRASS.png"; names match ignoring case.
std::optional<std::span<const std::uint8_t>> FindResource(std::string_view name);

// "bitmaps/<name>.png" as an RGB surface.
std::optional<Surface> LoadBitmapResource(std::string_view name);
// "strings/<name>.txt" without its trailing line break(s).
std::optional<std::string> LoadTextResource(std::string_view name);
// "icons/<name>.png"; fully transparent pixels become kIconKey.
std::optional<Surface> LoadIconResource(std::string_view name);
// "cursors/<name>.png" with its hot spot from "cursors/hotspots.txt" (lines "NAME x y";
// 0, 0 when not listed).
std::optional<Cursor> LoadCursorResource(std::string_view name);

}  // namespace platform
