// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the scenario runner as a separate program, the way CTest and a developer run it.
#include "PlaythroughRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <stdexcept>

namespace playthrough {

namespace {

// Wraps a path as one shell word in single quotes. A quote inside closes the word, adds an escaped
// quote and opens it again, so it's becomes 'it'\''s'.
std::string Quoted(const std::filesystem::path& p) {
    std::string out = "'";
    for (char c : p.string()) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

// Throws instead of returning an empty result because root_ is initialised from it, and the other
// folder paths are all built on root_.
shell::TempFolder NewRoot() {
    auto root = shell::TempFolder::Create("tolvane-playthrough-");
    if (!root) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return std::move(*root);
}

}  // namespace

RunFolders::RunFolders() : root_(NewRoot()) {
    std::filesystem::create_directories(Game());
    std::filesystem::create_directories(Config());
    std::filesystem::create_directories(Out());
    // The runner gets this copy as its game folder, so what a run changes there stays out of
    // TOLVANE_GAME_DIR.
    if (!shell::CopyGameFolder(TOLVANE_GAME_DIR, Game())) {
        throw std::runtime_error("cannot copy the game folder " + std::string(TOLVANE_GAME_DIR));
    }
}

std::filesystem::path RunFolders::SettingsFile() const {
    return Config() / "Quenmar Tolvane" / "settings.ini";
}

std::filesystem::path SourceFile(std::string_view name) {
    return std::filesystem::path(TOLVANE_SOURCE_DIR) / "tests" / "scenarios" / "playthrough" / name;
}

int Play(const RunFolders& folders, const std::filesystem::path& script) {
    const auto log = folders.Out() / (script.stem().string() + ".log");
    // The && keeps the runner from starting in the wrong folder if cd fails, and 2>&1 has to
    // follow the log redirection for errors to land there too.
    const std::string command = "cd " + Quoted(folders.Out()) + " && " +
                                Quoted(TOLVANE_SCENARIO_RUNNER) + " " + Quoted(script) +
                                " --game-dir " + Quoted(folders.Game()) + " --config-dir " +
                                Quoted(folders.Config()) + " >" + Quoted(log) + " 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code; a shell that ended other than by
    // exiting has no code to unpack.
    if (status == -1 || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

std::optional<nlohmann::ordered_json> ReadState(const RunFolders& folders, std::string_view name) {
    return test_support::ReadStateFile(folders.Out() / (std::string(name) + ".json"));
}

}  // namespace playthrough
