// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the play-through scripts with the real scenario runner, each run in fresh folders, and
// reads back the state reports and pictures the scripts wrote.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "scenario/ScenarioFiles.h"
#include "support/StateJson.h"

namespace playthrough {

// One run's folders below a fresh temporary folder: a copy of the built game folder, an empty
// settings folder and the output folder, the runner's working folder, where the scripts'
// "state" and "shot" files land. Everything goes when the object does.
class RunFolders {
public:
    RunFolders();  // throws std::runtime_error when the folders cannot be made
    std::filesystem::path Game() const { return root_.Path() / "game"; }
    std::filesystem::path Config() const { return root_.Path() / "config"; }
    std::filesystem::path Out() const { return root_.Path() / "out"; }
    // The folder that holds the other three (its name differs from run to run).
    const std::filesystem::path& Root() const { return root_.Path(); }
    // The settings file the game writes when it ends.
    std::filesystem::path SettingsFile() const;

private:
    shell::TempFolder root_;
};

// A script or golden picture of the play-through's source folder.
std::filesystem::path SourceFile(std::string_view name);

// Plays a script in the folders; the runner's exit status, or -1 when it could not be started.
// The runner's messages go to "<script name>.log" in the output folder.
int Play(const RunFolders& folders, const std::filesystem::path& script);

// A state report written by a script ("name.json" in the output folder), parsed; nullopt when
// it is missing or not JSON.
std::optional<nlohmann::ordered_json> ReadState(const RunFolders& folders, std::string_view name);

}  // namespace playthrough
