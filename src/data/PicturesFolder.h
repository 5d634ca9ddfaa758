// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player keeps pictures, and the names of the game's pictures in it.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

namespace data {

// The folder below the player's pictures folder that holds the game's pictures.
inline constexpr const char* kPicturesSubfolder = "Tolvane";

// Reads an environment variable (std::getenv by default); nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The player's pictures folder as the desktop names it: $XDG_PICTURES_DIR when it is an
// absolute path, else the XDG_PICTURES_DIR line of user-dirs.dirs in the configuration folder
// ($XDG_CONFIG_HOME when absolute, else ~/.config), else ~/Pictures; empty without a home folder.
std::filesystem::path UserPicturesFolder(const EnvironmentLookup& env = {});

// "Tolvane 2026-12-15 14-03-22.png" for the local time; the n-th name tried in one second
// (attempt n > 1) ends in " (n).png".
std::string PictureFileName(const std::tm& local, int attempt);

}  // namespace data
