// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary folders and the copy of the game folder for scenario runs.
#include "scenario/ScenarioFiles.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "store/RunningGame.h"

namespace shell {

// Makes uniquely named temporary folders that are deleted together with the object owning them,
// and copies a game folder into a target. File system errors are mostly collected in error codes
// and turned into nullopt or false for the caller to report.
std::optional<TempFolder> TempFolder::Create(const std::string& prefix) {
    std::error_code ec;
    const auto base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        return std::nullopt;
    }
    std::string templ = (base / (prefix + "XXXXXX")).string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer that ends in a
    // null character.
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) {
        return std::nullopt;
    }
    return TempFolder(std::filesystem::path(buf.data()));
}

TempFolder::~TempFolder() {
    // A moved-from object has an empty path, so only the last owner deletes the folder.
    if (!path_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
}

bool CopyGameFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    if (!std::filesystem::is_directory(from, ec)) {
        return false;
    }
    for (const auto& entry : std::filesystem::directory_iterator(from, ec)) {
        if (entry.path().filename() == "tolvane" ||
            entry.path().filename() == store::kRunningLockName) {
            continue;  // the game itself is not needed beside the copy, nor its lock
        }
        std::filesystem::copy(entry.path(), to / entry.path().filename(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing,
                              ec);
        if (ec) {
            return false;
        }
    }
    // If the folder cannot be opened the loop has no entries, and the error is caught here.
    if (ec) {
        return false;
    }
    // For build/game this is build/map-store/map.mdb. It must be copied after the loop, because it
    // replaces any map.mdb the loop brought along.
    const std::filesystem::path emptyStore = from.parent_path() / "map-store" / "map.mdb";
    if (std::filesystem::is_regular_file(emptyStore, ec)) {
        std::filesystem::copy_file(emptyStore, to / "map.mdb",
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    return !ec;
}

}  // namespace shell
