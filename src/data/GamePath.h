// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the game's files from the backslash paths the game uses ("\data\objects.ini").
#pragma once

#include <filesystem>
#include <string_view>

namespace data {

// Maps a path below the game folder, written with backslashes (or slashes), to the real file,
// matching every folder and file name without regard to letter case, as the game's own file
// names are spelt in several ways. A name with several matches takes the exact spelling, else
// the first match in name order. Parts that match nothing are kept as written, so the result
// then names a missing file. "." is skipped and ".." never climbs above the game folder.
std::filesystem::path ResolveGamePath(const std::filesystem::path& gameDir,
                                      std::string_view relativePath);

}  // namespace data
