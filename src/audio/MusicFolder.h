// SPDX-License-Identifier: GPL-3.0-or-later
// The music folders' file lists: every visible regular file, in name order.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace audio {

// File names (not paths) of the files in folder, hidden ones (a leading dot) left out, sorted
// by name without regard to letter case (ties by exact bytes). A missing or unreadable folder
// gives an empty list. Every name is kept whole, whatever bytes it holds (the playlist file
// writes a name with a line break as a file URL); `skipped`, when given, is set to 0.
std::vector<std::string> ListMusicFiles(const std::filesystem::path& folder,
                                        std::size_t* skipped = nullptr);

// True when the name holds a byte below 32 or DEL.
bool HasControlCharacter(const std::string& name);

// Full paths of the files of all the folders as one list in the same name order; files of the
// same name keep the folders' order. Names left out are counted in `skipped` when given.
std::vector<std::string> ListMusicPaths(const std::vector<std::filesystem::path>& folders,
                                        std::size_t* skipped = nullptr);

}  // namespace audio
