// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher that chooses window or full screen mode, shows the start-up's
// progress, and serves later as the About window with the "Sound Effects" check box.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Timer.h"
#include "platform/Window.h"
#include "shell/TownRows.h"
#include "ui/TownList.h"
#include "ui/widgets/CheckBox.h"
#include "ui/widgets/DropDown.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/MultiLineTextBox.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/PushButton.h"

namespace shell {

class Program;

class Launcher {
public:
    enum class Mode {
        Startup,  // the display-mode list with Start and Exit
        About,    // title, version and the "Sound Effects" check box
    };

    // Creates the window hidden and runs its load (the controls set for the mode).
    Launcher(Program& program, Mode mode);
    ~Launcher();
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    Mode GetMode() const { return mode_; }
    platform::Window& Window() { return window_; }
    const platform::Window& Window() const { return window_; }
    void Show();
    void Hide();
    void Raise();

    // The player's actions, as the buttons, the list and the check box perform them.
    void ChooseMode(int position);  // picks an entry of the display-mode list
    void PressStart();
    // Starts as Start does with this mode, but without showing the choice or storing it (the
    // mode given on the command line holds for this run only).
    void StartIn(int position);
    void PressExit();
    void ClickSounds();
    // "Towns…": shows the towns in place of the logo, or the logo again. Choosing a town in
    // the list makes it the one Start opens.
    void PressTowns();
    bool TownsShown() const;
    void ChooseTown(int row);
    // The "Town:" line: the town Start opens.
    std::string TownText() const;
    const ui::TownList& TownList() const { return *townList_; }

    // The progress bar, advanced by the main window's start-up.
    void SetProgressMax(int max);
    void AdvanceProgress();  // the bar's current value plus 1
    int ProgressValue() const;
    int ProgressMax() const;

    // What the window shows.
    std::vector<std::string> ResolutionItems() const;
    int ResolutionIndex() const;
    std::string LoadingText() const;
    std::string VersionText() const;
    bool ResolutionVisible() const;
    bool StartVisible() const;
    bool ExitVisible() const;
    bool ProgressVisible() const;
    bool LoadingVisible() const;
    bool SoundsVisible() const;
    bool SoundsChecked() const;
    // The About window's window-scale list: "Automatic", then "1 x" up to the largest scale
    // that fits the screen. Choosing an entry applies it at once.
    std::vector<std::string> ScaleItems() const;
    int ScaleIndex() const;
    void ChooseScale(int position);
    bool ScaleVisible() const;
    // The About window's licence line (empty while hidden).
    std::string LicenceText() const;
    // The About window's "Keys" list: the bindings in force, one "Command: Key" a line (empty
    // while hidden).
    std::vector<std::string> KeyLines() const;

    // Start was pressed and the main window's load has not begun yet.
    bool Starting() const { return loadingStep_.Waiting(); }

    // Positions of the buttons and the check box in window pixels (for scripted clicks).
    platform::Rect StartBounds() const;
    platform::Rect ExitBounds() const;

private:
    void LoadForStartup();
    void LoadForAbout();
    void ShowKeyList();  // the About window's keys in force
    void ShowTowns(bool shown);
    void ReadTowns();
    // Start's steps: the loading state, then (a moment later, so that it shows) the display
    // mode and the main window's load.
    void BeginLoading(int position, bool storeChoice);
    void LoadMainWindow(int position, bool storeChoice);

    Program& program_;
    Mode mode_;
    bool starting_ = false;
    platform::Window window_;
    ui::widgets::Label title_;
    ui::widgets::Label loading_;
    ui::widgets::DropDown resolution_;
    ui::widgets::CheckBox sounds_;
    ui::widgets::ProgressBar progress_;
    ui::widgets::PushButton start_;
    ui::widgets::PushButton exit_;
    ui::widgets::Label version_;
    ui::widgets::Label scaleLabel_;           // the About window's "Window Scale:"
    ui::widgets::DropDown scale_;             // its choice of scale
    ui::widgets::Label licence_;              // the About window's licence line
    ui::widgets::Label keysLabel_;            // its "Keys:"
    ui::widgets::MultiLineTextBox keyList_;   // and the keys in force
    platform::Panel logo_;                    // imgLogo
    ui::widgets::Label town_;                 // the town Start opens
    ui::widgets::PushButton towns_;           // "Towns…"
    std::unique_ptr<ui::TownList> townList_;  // shown in the logo's place
    std::vector<TownRows::Source> townSources_;
    platform::DelayedCall loadingStep_;
};

}  // namespace shell
