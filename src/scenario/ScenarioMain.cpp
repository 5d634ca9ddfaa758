// SPDX-License-Identifier: GPL-3.0-or-later
// tolvane-scenario SCRIPT [--game-dir DIR] [--config-dir DIR] [--display-modes LIST]
// [--installed] [--data-dir DIR] [--pictures-dir DIR]: plays a script against the real game,
// headless and on a virtual clock.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "scenario/ScenarioFiles.h"
#include "scenario/ScenarioRunner.h"
#include "scenario/ScenarioScript.h"
#include "shell/DisplayService.h"
#include "shell/Program.h"
#include "store/UserFolders.h"

namespace {

constexpr const char* kUsage =
    "usage: tolvane-scenario SCRIPT [--game-dir DIR] [--config-dir DIR] [--display-modes LIST]\n"
    "                       [--installed] [--data-dir DIR] [--pictures-dir DIR]\n"
    "  --game-dir DIR       play in DIR instead of a fresh copy of the built game folder\n"
    "  --config-dir DIR     keep the settings below DIR (as $XDG_CONFIG_HOME) instead of a\n"
    "                       fresh empty folder\n"
    "  --display-modes LIST the simulated display's modes, the desktop's first (also its\n"
    "                       usable area, which picks the window scale); default\n"
    "                       1024x768,640x480. Without 640x480 full screen covers the desktop\n"
    "                       scaled; with a desktop under 640x480 too it fails\n"
    "  --installed          play as an installed game: the map store and music of the player\n"
    "                       are below the data folder, the game folder is only read\n"
    "  --data-dir DIR       the data folder (as $XDG_DATA_HOME) of --installed instead of a\n"
    "                       fresh empty folder\n"
    "  --pictures-dir DIR   the pictures folder whose Tolvane folder gets the F12 pictures\n"
    "                       instead of \"pictures\" in the working folder\n";

std::filesystem::path BuiltGameFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && std::filesystem::is_directory(exe.parent_path() / "game", ec)) {
        return exe.parent_path() / "game";
    }
    return TOLVANE_GAME_DIR;
}

int Run(int argc, char** argv) {
    std::string script, gameDir, configDir, dataDir, modes = "1024x768,640x480";
    std::string picturesDir = "pictures";
    bool installed = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                return false;
            }
            out = argv[++i];
            return true;
        };
        if ((arg == "--game-dir" && value(gameDir)) ||
            (arg == "--config-dir" && value(configDir)) ||
            (arg == "--display-modes" && value(modes)) || (arg == "--data-dir" && value(dataDir)) ||
            (arg == "--pictures-dir" && value(picturesDir))) {
            continue;
        }
        if (arg == "--installed") {
            installed = true;
            continue;
        }
        if (!arg.empty() && arg[0] != '-' && script.empty()) {
            script = arg;
            continue;
        }
        std::cerr << kUsage;
        return shell::kScenarioBadLine;
    }
    if (script.empty()) {
        std::cerr << kUsage;
        return shell::kScenarioBadLine;
    }

    std::ifstream in(script, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << script << '\n';
        return shell::kScenarioBadLine;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = shell::ParseScenario(text.str());
    if (auto* error = std::get_if<shell::ScenarioParseError>(&parsed)) {
        std::cerr << script << ":" << error->line << ": " << error->message << '\n';
        return shell::kScenarioBadLine;
    }
    const auto displayModes = shell::ParseModeList(modes);
    if (displayModes.empty()) {
        std::cerr << "bad --display-modes list: " << modes << '\n';
        return shell::kScenarioBadLine;
    }

    std::optional<shell::TempFolder> gameCopy, configFolder, dataFolder;
    if (gameDir.empty()) {
        gameCopy = shell::TempFolder::Create("tolvane-game-");
        if (!gameCopy || !shell::CopyGameFolder(BuiltGameFolder(), gameCopy->Path())) {
            std::cerr << "cannot copy the game folder " << BuiltGameFolder() << '\n';
            return shell::kScenarioBadLine;
        }
        gameDir = gameCopy->Path().string();
    }
    if (configDir.empty()) {
        configFolder = shell::TempFolder::Create("tolvane-config-");
        if (!configFolder) {
            std::cerr << "cannot make a settings folder\n";
            return shell::kScenarioBadLine;
        }
        configDir = configFolder->Path().string();
    }
    // Absolute, as the playlist's entries are: a relative one would count from its own folder.
    gameDir = std::filesystem::absolute(gameDir).lexically_normal().string();
    store::GameFolders folders = store::GameBesideExecutable(gameDir);
    if (installed) {
        if (dataDir.empty()) {
            dataFolder = shell::TempFolder::Create("tolvane-data-");
            if (!dataFolder) {
                std::cerr << "cannot make a data folder\n";
                return shell::kScenarioBadLine;
            }
            dataDir = dataFolder->Path().string();
        }
        folders = store::InstalledGame(gameDir, std::filesystem::absolute(dataDir));
        if (!folders.error.empty()) {
            std::cerr << folders.error << '\n';
        }
    }

    // Headless and deterministic: offscreen video, no sound card, a clock that moves on
    // only through the script's waits and the game's own.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::VirtualClock clock(0);
    shell::VirtualDisplay display(displayModes);
    int status;
    {
        shell::ProgramOptions options;
        options.gameDir = folders.gameDir;
        options.mapStore = folders.mapStore;
        options.musicFolders = folders.musicFolders;
        options.configHome = configDir;
        options.clock = &clock;
        options.display = &display;
        options.random = [] { return 0.0; };  // the playlist starts at its first file
        options.picturesDir = std::filesystem::absolute(picturesDir);
        shell::Program program(options);
        shell::ScenarioRunner runner(program,
                                     std::move(std::get<std::vector<shell::ScenarioStep>>(parsed)));
        status = runner.Run();
    }
    shell::CloseWindowSystem();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    return Run(argc, argv);
}
