// SPDX-License-Identifier: GPL-3.0-or-later
// Where an installed game keeps the player's own files: the map store and the music.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "world/ProductName.h"

namespace store {

// The folder below the data home that holds the player's map store and music.
inline constexpr std::string_view kUserFolderName = world::kProductName;

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share ($HOME, else the home folder
// of the user's account); empty when no home folder is known.
std::filesystem::path DefaultDataHome();

// The files a run of the game uses.
struct GameFolders {
    // The shipped files: data/, Sounds/, the music folder and the map store.
    std::filesystem::path gameDir;
    // The map store that SAVE and LOAD use (the compacted copy goes beside it).
    std::filesystem::path mapStore;
    // The folders the jukebox lists, in order.
    std::vector<std::filesystem::path> musicFolders;
    // Why the player's folder could not be prepared (empty when it was).
    std::string error;
};

// A game that keeps everything in its own folder (the build folder, an unpacked copy).
GameFolders GameBesideExecutable(const std::filesystem::path& gameDir);

// An installed game: the shipped files in gameDir, the map store and music in
// dataHome/"Quenmar Tolvane". On first use that folder and its "music" folder are made and the
// shipped empty store is copied in; a store already there is never replaced or changed. When
// something cannot be made, error says what and the game runs on (SAVE and LOAD then report the
// store missing).
GameFolders InstalledGame(const std::filesystem::path& gameDir,
                          const std::filesystem::path& dataHome);

// The installed game's shipped files when exeDir/relativeShareDir is a folder (the executable
// sits in bin/ with share/tolvane/ beside bin/); else empty: the game is the executable's own
// folder.
std::filesystem::path InstalledGameDir(const std::filesystem::path& exeDir,
                                       const std::filesystem::path& relativeShareDir);

// One way an installed game may be laid out: the name of the executable's folder ("bin",
// "games") and the game's files relative to that folder ("../share/games/tolvane").
struct InstallLayout {
    std::string executableFolder;
    std::filesystem::path relativeShareDir;
};

// The installed game's shipped files in the first of the layouts whose folder exists beside
// exeDir; a layout whose executable folder is named as exeDir is tried before the others, so
// that /usr/games/tolvane takes /usr/share/games/tolvane even where /usr/share/tolvane exists
// too. Empty when none exists: the game is the executable's own folder.
std::filesystem::path InstalledGameDir(const std::filesystem::path& exeDir,
                                       std::span<const InstallLayout> layouts);

}  // namespace store
