// SPDX-License-Identifier: GPL-3.0-or-later
// tolvane-scenario SCRIPT [--game-dir DIR] [--config-dir DIR] [--display-modes LIST]
// [--installed] [--data-dir DIR] [--pictures-dir DIR]: plays a script against the real game,
// headless and on a virtual clock.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "scenario/ScenarioFiles.h"
#include "scenario/ScenarioRunner.h"
#include "scenario/ScenarioScript.h"
#include "shell/DisplayService.h"
#include "shell/Program.h"
#include "store/UserFolders.h"

namespace {

// Runs one scenario from the command line to the exit status. The options are parsed first, then
// the script and the display modes, and only then are folders made, so a wrong argument or script
// line ends the run before anything is copied. The game is then built on those folders with a
// virtual clock and display, and a ScenarioRunner plays the steps against it. Failures before that
// point return kScenarioBadLine; after it the runner's status is returned.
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
    // On Linux this link leads to the running executable. A folder named game beside it wins;
    // otherwise the path fixed at build time is used.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && std::filesystem::is_directory(exe.parent_path() / "game", ec)) {
        return exe.parent_path() / "game";
    }
    return TOLVANE_GAME_DIR;
}

struct RunnerOptions {
    // An empty folder name means that the option was not given, and PrepareFolders then makes a
    // temporary folder where one is needed.
    std::string script, gameDir, configDir, dataDir, modes = "1024x768,640x480";
    std::string picturesDir = "pictures";
    bool installed = false;
};

// The command line; nothing when it is wrong (the usage has been printed).
std::optional<RunnerOptions> ParseCommandLine(int argc, char** argv) {
    RunnerOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it again. With --game-dir as the last word it returns false, and the argument falls
        // through to the usage text.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                return false;
            }
            out = argv[++i];
            return true;
        };
        // Each value call runs only when its option's name matched, so i moves on at most once
        // here.
        if ((arg == "--game-dir" && value(o.gameDir)) ||
            (arg == "--config-dir" && value(o.configDir)) ||
            (arg == "--display-modes" && value(o.modes)) ||
            (arg == "--data-dir" && value(o.dataDir)) ||
            (arg == "--pictures-dir" && value(o.picturesDir))) {
            continue;
        }
        if (arg == "--installed") {
            o.installed = true;
            continue;
        }
        // Only one script is taken: a second bare word finds o.script filled and ends in the usage
        // text.
        if (!arg.empty() && arg[0] != '-' && o.script.empty()) {
            o.script = arg;
            continue;
        }
        std::cerr << kUsage;
        return std::nullopt;
    }
    if (o.script.empty()) {
        std::cerr << kUsage;
        return std::nullopt;
    }
    return o;
}

// The script's steps; nothing when it cannot be read or has a bad line (said on stderr).
std::optional<std::vector<shell::ScenarioStep>> ReadScript(const std::string& script) {
    std::ifstream in(script, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << script << '\n';
        return std::nullopt;
    }
    std::stringstream text;
    // An empty script inserts nothing and sets the fail bit of text, but str() still gives an
    // empty string, which parses to no steps.
    text << in.rdbuf();
    auto parsed = shell::ParseScenario(text.str());
    // The message has the form script:line: reason, with the line counted from 1.
    if (auto* error = std::get_if<shell::ScenarioParseError>(&parsed)) {
        std::cerr << script << ":" << error->line << ": " << error->message << '\n';
        return std::nullopt;
    }
    return std::move(std::get<std::vector<shell::ScenarioStep>>(parsed));
}

// The folders the run plays in: those given, else fresh temporary ones (removed with it).
struct RunFolders {
    // These stay empty for folders the caller named, so those are not deleted. As their
    // destructors remove the folders, this object has to outlive the game that plays in them.
    std::optional<shell::TempFolder> gameCopy, configFolder, dataFolder;
    store::GameFolders game;
    std::string configDir;
};

// Writes the chosen paths back into o, so that the later code need not know whether a folder was
// given or made. On failure, folders already made are removed when f goes.
bool PrepareFolders(RunnerOptions& o, RunFolders& f) {
    if (o.gameDir.empty()) {
        f.gameCopy = shell::TempFolder::Create("tolvane-game-");
        // A copy that breaks off halfway leaves its files in gameCopy, which removes them with the
        // folder.
        if (!f.gameCopy || !shell::CopyGameFolder(BuiltGameFolder(), f.gameCopy->Path())) {
            std::cerr << "cannot copy the game folder " << BuiltGameFolder() << '\n';
            return false;
        }
        o.gameDir = f.gameCopy->Path().string();
    }
    if (o.configDir.empty()) {
        f.configFolder = shell::TempFolder::Create("tolvane-config-");
        if (!f.configFolder) {
            std::cerr << "cannot make a settings folder\n";
            return false;
        }
        o.configDir = f.configFolder->Path().string();
    }
    f.configDir = o.configDir;
    // Absolute, as the playlist's entries are: a relative one would count from its own folder.
    o.gameDir = std::filesystem::absolute(o.gameDir).lexically_normal().string();
    // This is the arrangement for a run without --installed; with that option the value is
    // replaced as a whole below.
    f.game = store::GameBesideExecutable(o.gameDir);
    if (o.installed) {
        if (o.dataDir.empty()) {
            f.dataFolder = shell::TempFolder::Create("tolvane-data-");
            if (!f.dataFolder) {
                std::cerr << "cannot make a data folder\n";
                return false;
            }
            o.dataDir = f.dataFolder->Path().string();
        }
        f.game = store::InstalledGame(o.gameDir, std::filesystem::absolute(o.dataDir));
        if (!f.game.error.empty()) {
            std::cerr << f.game.error << '\n';
        }
    }
    return true;
}

int Run(int argc, char** argv) {
    auto options = ParseCommandLine(argc, argv);
    if (!options) {
        return shell::kScenarioBadLine;
    }
    auto steps = ReadScript(options->script);
    if (!steps) {
        return shell::kScenarioBadLine;
    }
    // Checked before PrepareFolders, so a bad list does not cost a copy of the game folder.
    const auto displayModes = shell::ParseModeList(options->modes);
    if (displayModes.empty()) {
        std::cerr << "bad --display-modes list: " << options->modes << '\n';
        return shell::kScenarioBadLine;
    }
    RunFolders folders;
    if (!PrepareFolders(*options, folders)) {
        return shell::kScenarioBadLine;
    }

    // Headless and deterministic: offscreen video, no sound card, a clock that moves on
    // only through the script's waits and the game's own.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The program gets only pointers to the clock and the display, so both are declared outside
    // the block and outlive it.
    platform::VirtualClock clock(0);
    shell::VirtualDisplay display(displayModes);
    int status;
    {
        // The inner block destroys the runner first and then the game, both before
        // CloseWindowSystem is called and before the temporary folders are removed.
        shell::ProgramOptions program;
        program.gameDir = folders.game.gameDir;
        program.mapStore = folders.game.mapStore;
        program.musicFolders = folders.game.musicFolders;
        program.configHome = folders.configDir;
        program.clock = &clock;
        program.display = &display;
        program.random = [] { return 0.0; };  // the playlist starts at its first file
        program.picturesDir = std::filesystem::absolute(options->picturesDir);
        shell::Program game(program);
        shell::ScenarioRunner runner(game, std::move(*steps));
        status = runner.Run();
    }
    shell::CloseWindowSystem();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    return Run(argc, argv);
}
