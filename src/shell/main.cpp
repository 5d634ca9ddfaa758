// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: the game's files are the executable's own folder, or for an installed game the
// shipped files under share/ and the player's own folders; the settings are the player's.
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "data/Settings.h"
#include "shell/CommandLine.h"
#include "shell/OneGame.h"
#include "shell/Program.h"
#include "store/UserFolders.h"

#if !defined(TOLVANE_BIN_LAYOUT_FOLDER) || !defined(TOLVANE_GAMES_LAYOUT_FOLDER)
#define TOLVANE_BIN_LAYOUT_FOLDER ""
#define TOLVANE_BIN_LAYOUT_GAME_DIR ""
#define TOLVANE_GAMES_LAYOUT_FOLDER ""
#define TOLVANE_GAMES_LAYOUT_GAME_DIR ""
#endif

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const shell::CommandLine line = shell::ParseCommandLine(arguments);
    switch (line.action) {
        case shell::CommandLine::Action::ShowHelp:
            std::cout << shell::UsageText();
            return std::cout.flush() ? shell::kExitOk : shell::kExitStartupFailed;
        case shell::CommandLine::Action::ShowVersion:
            std::cout << shell::VersionBanner();
            return std::cout.flush() ? shell::kExitOk : shell::kExitStartupFailed;
        case shell::CommandLine::Action::Refuse:
            std::cerr << "tolvane: " << line.error << "\n" << shell::UsageText();
            return shell::kExitUsage;
        case shell::CommandLine::Action::Play:
            break;
    }
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path exeDir = ec ? std::filesystem::current_path() : exe.parent_path();
    // An installed executable finds its shipped files relative to its own folder: bin/ with
    // share/tolvane/ (cmake --install) or games/ with share/games/tolvane/ (the Debian
    // package); a build or unpacked game folder has neither.
    const store::InstallLayout layouts[] = {
        {TOLVANE_BIN_LAYOUT_FOLDER, TOLVANE_BIN_LAYOUT_GAME_DIR},
        {TOLVANE_GAMES_LAYOUT_FOLDER, TOLVANE_GAMES_LAYOUT_GAME_DIR},
    };
    const std::filesystem::path installedDir = store::InstalledGameDir(exeDir, layouts);
    const store::GameFolders folders =
        installedDir.empty() ? store::GameBesideExecutable(exeDir)
                             : store::InstalledGame(installedDir, store::DefaultDataHome());
    if (!folders.error.empty()) {
        std::cerr << "tolvane: " << folders.error << '\n';
    }
    // One game per data folder: a second start calls the running one forward instead.
    shell::OneGame oneGame(folders.mapStore.parent_path());
    if (!oneGame.MayPlay()) {
        oneGame.HandOver();
        shell::CloseWindowSystem();
        return shell::kExitOk;
    }
    shell::ProgramOptions options;
    options.gameDir = folders.gameDir;
    options.mapStore = folders.mapStore;
    options.musicFolders = folders.musicFolders;
    options.configHome = data::SettingsStore::DefaultConfigHome();
    options.startMode = line.displayMode;
    int status;
    {
        shell::Program program(options);
        oneGame.AnswerCalls(program);
        status = program.Run();
        oneGame.StopAnswering();
    }
    shell::CloseWindowSystem();
    return status;
}
