// The music folders' file lists: every visible regular file, in name order.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace audio {

// File names (not paths) of the files in folder, hidden ones (a leading dot) left out, sorted
// by name without regard to letter case (ties by exact bytes). A missing or unreadable folder
// gives an empty list.
std::vector<std::string> ListMusicFiles(const std::filesystem::path& folder);

// Full paths of the files of all the folders as one list in the same name order; files of the
// same name keep the folders' order.
std::vector<std::string> ListMusicPaths(const std::vector<std::filesystem::path>& folders);

}  // namespace audio
