// SPDX-License-Identifier: GPL-3.0-or-later
// The scenario runner's folders: a fresh copy of the game folder and a fresh settings folder,
// removed again when the run ends.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace shell {

class TempFolder {
public:
    // A new empty folder below the system's temporary folder; nullopt if none can be made.
    static std::optional<TempFolder> Create(const std::string& prefix);
    ~TempFolder();
    TempFolder(TempFolder&& o) noexcept : path_(std::move(o.path_)) { o.path_.clear(); }
    TempFolder& operator=(TempFolder&& o) noexcept {
        std::swap(path_, o.path_);
        return *this;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    explicit TempFolder(std::filesystem::path p) : path_(std::move(p)) {}
    std::filesystem::path path_;
};

// Copies the game folder's files into target, leaving out the game's executable and the
// running game's lock file. The store is the build's empty one when `from` is the build's game
// folder (beside which the build keeps it, in map-store/): the town a developer saved while
// playing build/game/ opens at the start and must not reach a fresh copy.
bool CopyGameFolder(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace shell
