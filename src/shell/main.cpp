// Program entry: the game's files are the executable's own folder, or for an installed game the
// shipped files under share/ and the player's own folders; the settings are the player's.
#include <filesystem>
#include <iostream>

#include "data/Settings.h"
#include "store/UserFolders.h"
#include "shell/Program.h"

#ifndef TOLVANE_INSTALLED_GAME_DIR
#define TOLVANE_INSTALLED_GAME_DIR ""
#endif

int main() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path exeDir = ec ? std::filesystem::current_path() : exe.parent_path();
    // An installed executable finds its shipped files at this path relative to its own folder
    // (bin/../share/tolvane); a build or unpacked game folder has nothing there.
    const std::filesystem::path installedDir =
        store::InstalledGameDir(exeDir, TOLVANE_INSTALLED_GAME_DIR);
    const store::GameFolders folders =
        installedDir.empty() ? store::GameBesideExecutable(exeDir)
                             : store::InstalledGame(installedDir, store::DefaultDataHome());
    if (!folders.error.empty()) {
        std::cerr << "tolvane: " << folders.error << '\n';
    }
    shell::ProgramOptions options;
    options.gameDir = folders.gameDir;
    options.mapStore = folders.mapStore;
    options.musicFolders = folders.musicFolders;
    options.configHome = data::SettingsStore::DefaultConfigHome();
    int status;
    {
        shell::Program program(options);
        status = program.Run();
    }
    shell::CloseWindowSystem();
    return status;
}
