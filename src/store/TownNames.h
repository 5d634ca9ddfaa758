// SPDX-License-Identifier: GPL-3.0-or-later
// A town's name: what the player may call a town, when two names are one, and its file name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace store {

// The longest name a town may have, in characters (Unicode code points).
inline constexpr std::size_t kMaxTownNameLength = 40;

// How the file name of every store ends: a town's, an autosave's.
inline constexpr std::string_view kStoreSuffix = ".mdb";

// Nothing when `name` may name a town; else what the player is told: valid UTF-8, 1 to 40
// characters, taken as typed (a blank at either end is refused, not trimmed), no control
// characters (C0, DEL, C1), no "/" and no "." at the start.
std::optional<std::string> TownNameProblem(std::string_view name);

// Whether the two names are one town's: equal without regard to letter case in any script
// ("Åby" and "åBY"). Texts that are not valid UTF-8 are equal only byte for byte.
bool SameTownName(std::string_view a, std::string_view b);

// Orders names without regard to letter case (the towns list's order), byte order breaking ties.
bool TownNameBefore(std::string_view a, std::string_view b);

// The store file's name of the town: the name's bytes with "%", "\", ":", "*", "?", """, "<",
// ">" and "|" written as "%XX" (upper-case hex), then ".mdb". Bytes no usable name holds ("/",
// control characters) are written the same way, so no input ever becomes a path.
std::string TownFileName(std::string_view name);

// The town's name back from its store file's name; nothing unless the file name is exactly the
// one TownFileName makes of a usable name (so no two files can claim one name).
std::optional<std::string> TownNameFromFileName(std::string_view fileName);

}  // namespace store
