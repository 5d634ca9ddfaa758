// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that run the game's commands: read from keys.ini, shown in the toolbar's tooltips,
// and run as a click on the toolbar would run them; a text box with the focus keeps its keys.
#include "shell/KeysFile.h"
#include "shell/MainWindow.h"
#include "shell/Program.h"

namespace shell {

std::filesystem::path MainWindow::KeysFilePath() const {
    const std::filesystem::path& settings = program_.Settings().FilePath();
    return settings.empty() ? std::filesystem::path() : settings.parent_path() / kKeysFileName;
}

void MainWindow::LoadKeys() {
    LoadedKeys loaded = LoadKeysFile(KeysFilePath());
    keys_ = std::move(loaded.bindings);
    for (std::string& note : loaded.notes) {
        Tell(std::move(note));
    }
    // "Construct Buildings (C)": the button's own tip with its key.
    for (const input::KeyCommand& command : input::KeyCommands()) {
        ui::LineButton* button =
            command.button.empty() ? nullptr : toolbar_.FindButton(command.button);
        const auto chord = keys_.KeyOf(command.name);
        if (button != nullptr && chord) {
            button->SetToolTip(button->ToolTip() + " (" + input::KeyChordName(*chord) + ")");
        }
    }
}

bool MainWindow::TextInputHasFocus() const {
    const platform::Panel* focus = window_.FocusPanel();
    return focus != nullptr && focus->Shown() && focus->TakesText();
}

bool MainWindow::RunHotKey(const platform::KeyEvent& e) {
    const input::KeyCommand* command = keys_.CommandFor(input::ChordOf(e));
    if (command == nullptr) {
        return false;
    }
    if (!command->button.empty()) {
        toolbar_.PressButton(command->button);  // the click's sound, event and refusals
    } else if (command->name == "Finances") {
        ShowFinances();
    } else if (command->name == "Towns") {
        ShowTowns();
    } else if (command->name == "Pause") {
        SetPaused(!state_.Clock.Paused);
    } else if (command->name == "Picture") {
        SavePicture(PictureKind::Window);
    } else if (command->name == "MapPicture") {
        SavePicture(PictureKind::WholeMap);
    }
    return true;
}

void MainWindow::Tell(std::string line) {
    statusBar_.SetText(line);
    ShowNews(line);  // the town's news strip lies over the status text while it shows
    tickerLines_.push_back(std::move(line));
}

}  // namespace shell
