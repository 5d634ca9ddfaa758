// SPDX-License-Identifier: GPL-3.0-or-later
// The player's pictures folder from the environment and user-dirs.dirs, and picture names.
#include "data/PicturesFolder.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace data {

namespace {

// Finds the folder for the player's pictures by trying sources in order of preference, and builds
// dated names for the pictures. An environment variable counts when it holds an absolute path; an
// unset, empty or relative one becomes an empty path, which the caller takes as "try the next
// source". The line of user-dirs.dirs goes through the same convention, so a malformed line also
// falls through to the folder below home. Nothing here checks that a folder exists or creates it.
std::filesystem::path AbsoluteOrEmpty(const char* value) {
    if (value == nullptr || *value == '\0' || value[0] != '/') {
        return {};
    }
    return value;
}

// The folder a user-dirs.dirs line names: "$HOME/Pictures" or an absolute path, in quotes.
std::filesystem::path FromUserDirsLine(std::string_view value, const std::filesystem::path& home) {
    // The size test keeps a lone quote, which is both first and last character, from passing as a
    // quoted value.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
        return {};
    }
    value = value.substr(1, value.size() - 2);
    constexpr std::string_view kHome = "$HOME";
    // The name must end or meet a slash here, so "$HOMEdir/x" is not taken as a path below home.
    if (value.starts_with(kHome) && (value.size() == kHome.size() || value[kHome.size()] == '/')) {
        if (home.empty()) {
            return {};
        }
        const std::string_view rest = value.substr(kHome.size());
        // The slash is dropped before joining, because appending the absolute "/Pictures" would
        // replace home instead of extending it.
        return rest.size() <= 1 ? home : home / rest.substr(1);
    }
    return value.starts_with('/') ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path FromUserDirs(const std::filesystem::path& file,
                                   const std::filesystem::path& home) {
    std::ifstream in(file);
    std::string line;
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    while (std::getline(in, line)) {
        const std::string_view l(line);
        if (l.starts_with(kKey)) {
            // The first matching line decides, even when its value turns out unusable.
            return FromUserDirsLine(l.substr(kKey.size()), home);
        }
    }
    return {};
}

}  // namespace

std::filesystem::path UserPicturesFolder(const EnvironmentLookup& env) {
    const auto get = [&env](const char* name) { return env ? env(name) : std::getenv(name); };
    if (auto dir = AbsoluteOrEmpty(get("XDG_PICTURES_DIR")); !dir.empty()) {
        return dir;
    }
    const std::filesystem::path home = AbsoluteOrEmpty(get("HOME"));
    std::filesystem::path config = AbsoluteOrEmpty(get("XDG_CONFIG_HOME"));
    if (config.empty() && !home.empty()) {
        config = home / ".config";
    }
    if (!config.empty()) {
        if (auto dir = FromUserDirs(config / "user-dirs.dirs", home); !dir.empty()) {
            return dir;
        }
    }
    return home.empty() ? std::filesystem::path() : home / "Pictures";
}

std::string PictureFileName(const std::tm& local, int attempt) {
    std::array<char, 64> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y-%m-%d %H-%M-%S", &local);
    std::string name = std::string(kPicturesSubfolder) + " " + stamp.data();
    // The first attempt has no suffix; attempt 2 ends in " (2).png".
    if (attempt > 1) {
        name += " (" + std::to_string(attempt) + ")";
    }
    return name + ".png";
}

}  // namespace data
