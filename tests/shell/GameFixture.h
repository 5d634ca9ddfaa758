// SPDX-License-Identifier: GPL-3.0-or-later
// A program on a virtual clock and a simulated display, in a fresh copy of the built game
// folder with a fresh settings folder, for tests of the launcher and the main window.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "scenario/ScenarioFiles.h"
#include "shell/DisplayService.h"
#include "shell/Launcher.h"
#include "shell/MainWindow.h"
#include "shell/Program.h"
#include "support/TestFiles.h"

namespace shell::testing {

class GameFixture : public ::testing::Test {
protected:
    GameFixture()
        : game_(*TempFolder::Create("tolvane-test-game-")),
          config_(*TempFolder::Create("tolvane-test-config-")) {
        CopyGameFolder(TOLVANE_GAME_DIR, game_.Path());
        platform::ClearLastMessageBox();
    }

    // Creates the program; the display offers these modes (the desktop's first).
    Program& MakeProgram(std::vector<platform::Size> modes = {{1024, 768}, {640, 480}}) {
        display_ = std::make_unique<VirtualDisplay>(std::move(modes));
        ProgramOptions options;
        options.gameDir = game_.Path();
        options.configHome = config_.Path();
        options.clock = &clock_;
        options.display = display_.get();
        options.startMode = startMode_;
        // Pictures go below the test's own folder, never to the player's.
        options.picturesDir = picturesDir_.empty() ? config_.Path() / "pictures" : picturesDir_;
        program_ = std::make_unique<Program>(options);
        return *program_;
    }

    // Starts the program and presses Start with the given display mode (0 window, 1 full).
    MainWindow* StartGame(int mode = 0) {
        Program& p = program_ ? *program_ : MakeProgram();
        p.Start();
        p.Splash()->ChooseMode(mode);
        p.Splash()->PressStart();
        // The start-up's timed steps run as the loop would run them, timers firing between.
        Settle();
        p.DestroyRetired();
        return p.Main();
    }

    // Lets the timed steps under way (flashes, pauses, the display restore) run to their end.
    void Settle() {
        while (program_->Busy() && !program_->Ended()) {
            const std::int64_t next = program_->Loop().MsUntilNextTimer();
            if (next < 0) {
                break;
            }
            program_->Loop().AdvanceBy(static_cast<std::uint64_t>(next));
        }
    }

    std::filesystem::path SettingsFile() const {
        return config_.Path() / "Quenmar Tolvane" / "settings.ini";
    }
    std::string SettingsText() const { return test_support::ReadFile(SettingsFile()).value_or(""); }
    void StoreSetting(const std::string& key, const std::string& value) {
        data::SettingsStore(config_.Path()).SaveSetting(key, value);
    }
    std::string StoredSetting(const std::string& key) const {
        return data::SettingsStore(config_.Path()).GetSetting(key, "<absent>");
    }

    TempFolder game_;
    TempFolder config_;
    platform::VirtualClock clock_{0};
    std::unique_ptr<VirtualDisplay> display_;
    // The display mode MakeProgram's program gets from the command line (empty: none).
    std::optional<std::int16_t> startMode_;
    // The pictures folder MakeProgram's program gets (empty: "pictures" in the settings folder).
    std::filesystem::path picturesDir_;
    std::unique_ptr<Program> program_;
};

}  // namespace shell::testing
