// Program entry: the game folder is the executable's own; the settings are the player's.
#include <filesystem>

#include "data/Settings.h"
#include "shell/Program.h"

int main() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    shell::ProgramOptions options;
    options.gameDir = ec ? std::filesystem::current_path() : exe.parent_path();
    options.configHome = data::SettingsStore::DefaultConfigHome();
    int status;
    {
        shell::Program program(options);
        status = program.Run();
    }
    shell::CloseWindowSystem();
    return status;
}
