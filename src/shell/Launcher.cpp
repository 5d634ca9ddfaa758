// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher window: its layout, the Start and Exit buttons and the About mode.
#include "shell/Launcher.h"

#include <algorithm>

#include "platform/Resources.h"
#include "platform/Strings.h"
#include "shell/MainWindow.h"
#include "shell/Program.h"
#include "shell/Version.h"
#include "ui/widgets/ClassicLook.h"

namespace shell {

namespace {

// The outer size is 561 x 191; the frame takes 3 pixels on each side.
constexpr int kClientWidth = 555;
constexpr int kClientHeight = 185;
constexpr platform::Rgb kLogoFrame{128, 128, 128};

platform::Font Verdana(float points, bool bold = false) {
    return platform::Font(platform::FaceForName("Verdana"), points, bold);
}

platform::WindowOptions LauncherOptions() {
    platform::WindowOptions o;
    o.title = std::string(kProgramTitle);
    o.width = kClientWidth;
    o.height = kClientHeight;
    o.bordered = true;
    // The window stays hidden while the constructor fills and places it; Show brings it up.
    o.visible = false;
    o.background = ui::widgets::kButtonFace;
    return o;
}

}  // namespace

// The controls of both modes are created together, and some share a place: the resolution list,
// the sounds box and the bar all start at (240, 78), and the town list covers the logo. Everything
// optional is therefore hidden first, and LoadForStartup or LoadForAbout then shows what its mode
// needs.
Launcher::Launcher(Program& program, Mode mode)
    : program_(program),
      mode_(mode),
      window_(program.Loop(), LauncherOptions()),
      title_(window_.Root(), 240, 12, std::string(kProgramTitle), Verdana(20.25f, true)),
      loading_(window_.Root(), 240, 60, "Loading...", Verdana(8.25f)),
      resolution_(window_.Root(), {240, 78, 139, 21}, Verdana(8.25f)),
      sounds_(window_.Root(), {240, 78, 97, 13}, "Sound Effects", Verdana(8.25f)),
      progress_(window_.Root(), {240, 78, 313, 13}),
      start_(window_.Root(), {414, 76, 67, 25}, "Start", Verdana(8.25f)),
      exit_(window_.Root(), {486, 76, 67, 25}, "Exit", Verdana(8.25f)),
      version_(window_.Root(), 256, 160, "Version", Verdana(8.25f)),
      scaleLabel_(window_.Root(), 240, 58, "Window Scale:", Verdana(8.25f)),
      scale_(window_.Root(), {340, 54, 100, 21}, Verdana(8.25f)),
      licence_(window_.Root(), 256, 142, std::string(kLicenceText), Verdana(8.25f)),
      keysLabel_(window_.Root(), 240, 98, "Keys:", Verdana(8.25f)),
      keyList_(window_.Root(), {280, 96, 273, 44}),
      logo_(window_.Root(), {6, 12, 222, 167}),
      town_(window_.Root(), 240, 130, "", Verdana(8.25f)),
      towns_(window_.Root(), {486, 108, 67, 25}, "Towns…", Verdana(8.25f)),
      townList_(std::make_unique<ui::TownList>(window_.Root(), platform::Rect{6, 12, 222, 167})),
      loadingStep_(program.Loop()) {
    // The design: only the title, the logo, "Loading...", the bar and the version show.
    resolution_.SetVisible(false);
    sounds_.SetVisible(false);
    scaleLabel_.SetVisible(false);
    scale_.SetVisible(false);
    licence_.SetVisible(false);
    keysLabel_.SetVisible(false);
    keyList_.SetVisible(false);
    start_.SetVisible(false);
    exit_.SetVisible(false);
    town_.SetVisible(false);
    towns_.SetVisible(false);
    townList_->SetVisible(false);

    // The panel is cleared first, so a picture that is missing or cannot be decoded leaves a plain
    // framed area.
    logo_.Canvas().Clear(ui::widgets::kButtonFace);
    if (auto bytes = platform::FindResource("logo/LOGO.png")) {
        if (auto picture = platform::Surface::FromPng(*bytes)) {
            logo_.Canvas().Copy(*picture, {0, 0, 220, 165}, 1, 1);
        }
    }
    // The picture is 220 x 165 and is copied to (1, 1) in a panel of 222 x 167, which leaves one
    // pixel on each side for this frame.
    logo_.Canvas().RectOutline({0, 0, 222, 167}, kLogoFrame);
    logo_.Invalidate();

    start_.onPressed = [this] { PressStart(); };
    exit_.onPressed = [this] { PressExit(); };
    towns_.onPressed = [this] { PressTowns(); };
    townList_->onSelectionChanged = [this] { ChooseTown(townList_->Selected()); };
    // The row is not needed here, since ChooseTown takes the town over when the selection changes.
    townList_->onRowDoubleClick = [this](int) { PressStart(); };
    sounds_.onPressed = [this] { program_.SetSoundsEnabled(sounds_.Value()); };
    // One handler serves both gaining and losing the focus. There is no main window to tell until
    // the game has been loaded.
    auto activation = [this] {
        if (MainWindow* main = program_.Main()) {
            main->ActivationChanged();
        }
    };
    window_.onFocusGained = activation;
    window_.onFocusLost = activation;
    window_.onCloseRequest = [this] {
        if (mode_ == Mode::About) {
            program_.CloseAbout();
        } else if (!starting_) {
            // Once the start has begun, a close request is ignored, because the delayed loading
            // step still works with this window.
            program_.UnloadLauncher();
        }
    };
    // Esc closes the About window as its close box does (an open list closes first).
    window_.onKeyPressPreview = [this](char c) {
        // 27 is the character code of Esc. This handler acts only in About mode and the one below
        // only at start-up, so one Esc is not handled twice.
        if (c != 27 || mode_ != Mode::About) {
            return false;
        }
        if (scale_.IsOpen()) {
            scale_.Close();
        } else {
            program_.CloseAbout();
        }
        return true;
    };
    scale_.onPressed = [this] { program_.SetWindowScaleSetting(scale_.ListIndex()); };
    // At start-up Enter presses Start and Esc presses Exit; an open list only closes.
    window_.onKeyPreview = [this](const platform::KeyEvent& e) {
        const bool enter = e.key == platform::keys::Return;
        if (mode_ != Mode::Startup || (!enter && e.key != platform::keys::Escape)) {
            return false;
        }
        if (resolution_.IsOpen()) {
            resolution_.Close();
        } else if (enter) {
            PressStart();
        } else {
            PressExit();
        }
        return true;
    };

    // Load.
    version_.SetText(shell::VersionText());
    if (mode_ == Mode::About) {
        LoadForAbout();
    } else {
        LoadForStartup();
    }
    window_.PlaceAsDialog(program_.PlaceForDialogs());
}

Launcher::~Launcher() = default;

void Launcher::LoadForStartup() {
    // The position in the list is the display mode itself, 0 for window and 1 for full screen. It
    // is stored in the settings and set on the screen unchanged, so these two items must keep
    // their order.
    resolution_.AddItem("Window Mode");
    resolution_.AddItem("Full Screen Mode");
    resolution_.SetListIndex(program_.Settings().DisplayMode());
    resolution_.SetVisible(true);
    start_.SetVisible(true);
    exit_.SetVisible(true);
    // The bar lies where the resolution list is now shown; LoadMainWindow brings it back after the
    // list has gone.
    progress_.SetVisible(false);
    loading_.SetText("Select Resolution:");
    town_.SetText(TownText());
    town_.SetVisible(true);
    towns_.SetVisible(true);
}

std::string Launcher::TownText() const {
    return "Town: " + program_.CurrentTownName();
}

void Launcher::PressTowns() {
    // The method checks the state itself, so a call that does not come from a click on the visible
    // button has no effect either.
    if (mode_ != Mode::Startup || starting_ || !towns_.Visible()) {
        return;
    }
    ShowTowns(!townList_->Visible());
}

bool Launcher::TownsShown() const {
    return townList_->Visible();
}

// The list and the logo occupy the same rectangle, so exactly one of them is made visible. The
// towns are read anew at each opening, before the list appears.
void Launcher::ShowTowns(bool shown) {
    if (shown) {
        ReadTowns();
    }
    townList_->SetVisible(shown);
    logo_.SetVisible(!shown);
}

// Fills the list and townSources_ in step, so that row i on the screen belongs to townSources_[i].
// The index in the full reading can differ: if entries 0 and 2 are towns and entry 1 is not, they
// become rows 0 and 1.
void Launcher::ReadTowns() {
    TownRows read = ReadTownRows(program_.Towns(), program_.MapStore());
    // Before the start only towns are offered: an autosave is offered by the game itself.
    std::vector<ui::TownRow> rows;
    townSources_.clear();
    for (std::size_t i = 0; i < read.rows.size(); ++i) {
        if (read.rows[i].kind == ui::TownRow::Kind::Town) {
            rows.push_back(std::move(read.rows[i]));
            townSources_.push_back(read.sources[i]);
        }
    }
    // townSources_ has to be complete by now, because selecting a row below can call ChooseTown,
    // which looks the row up there.
    townList_->SetRows(std::move(rows));
    // Selecting the current town chooses nothing new (ChooseTown sees it is current).
    for (std::size_t i = 0; i < townSources_.size(); ++i) {
        if (townList_->Rows()[i].current) {
            townList_->Select(static_cast<int>(i));
        }
    }
}

void Launcher::ChooseTown(int row) {
    // A negative row means that nothing is selected. After the start has begun the town stays as
    // it is, since loading is already on its way.
    if (row < 0 || row >= static_cast<int>(townSources_.size()) || starting_) {
        return;
    }
    // ReadTowns at the end of this method selects the current row again, which can lead back here;
    // without this return the two could call each other endlessly.
    if (townSources_[static_cast<std::size_t>(row)].store == program_.MapStore()) {
        return;
    }
    program_.SetCurrentTown(townSources_[static_cast<std::size_t>(row)].store);
    town_.SetText(TownText());
    ReadTowns();  // the mark moves to the chosen town
}

void Launcher::LoadForAbout() {
    sounds_.SetValue(program_.SoundsEnabled);
    // Position 0 is automatic, position n the scale n; only scales that fit are offered.
    const int largest = LargestFittingScale({640, 480}, program_.Display().UsableSize());
    scale_.AddItem("Automatic");
    for (int n = 1; n <= largest; ++n) {
        scale_.AddItem(std::to_string(n) + " x");
    }
    // A stored scale larger than this desktop allows is shown as the largest one offered: with a
    // setting of 4 and a largest scale of 2, the list stands at "2 x".
    scale_.SetListIndex(std::min(program_.WindowScaleSetting, largest));
    scaleLabel_.SetVisible(true);
    scale_.SetVisible(true);
    licence_.SetVisible(true);
    ShowKeyList();
    // The toolbar's ABOUT command: no loading label or bar, the check box instead.
    loading_.SetVisible(false);
    progress_.SetVisible(false);
    sounds_.SetVisible(true);
}

void Launcher::ShowKeyList() {
    const MainWindow* main = program_.Main();
    // A running game shows the keys it really uses, including those from keys.ini; without a main
    // window the defaults are shown.
    const input::KeyBindings keys = main ? main->Keys() : input::KeyBindings::Defaults();
    std::string text;
    for (const std::string& line : keys.Lines()) {
        // The line break goes before each line except the first, so the text does not end with an
        // empty line.
        text += (text.empty() ? "" : "\n") + line;
    }
    keyList_.SetFont(Verdana(8.25f));
    keyList_.SetScrollBar(true);
    keyList_.SetText(std::move(text));
    keysLabel_.SetVisible(true);
    keyList_.SetVisible(true);
}

// Splits the shown text back into lines. The result is empty at start-up, because only ShowKeyList
// makes the list visible.
std::vector<std::string> Launcher::KeyLines() const {
    if (!keyList_.Visible()) {
        return {};
    }
    std::vector<std::string> lines;
    for (std::string_view line : platform::SplitLines(keyList_.Text())) {
        lines.emplace_back(line);
    }
    return lines;
}

void Launcher::Show() {
    window_.Show();
}
void Launcher::Hide() {
    window_.Hide();
}
void Launcher::Raise() {
    window_.Raise();
}

// Has an effect only while the resolution list is offered, so not in About mode and not after the
// start.
void Launcher::ChooseMode(int position) {
    if (resolution_.Visible()) {
        resolution_.SetListIndex(position);
    }
}

void Launcher::PressStart() {
    // Enter and a double click on a town arrive here as well as the button, so the state is tested
    // here and not by the callers. starting_ keeps a second press from beginning another load.
    if (mode_ != Mode::Startup || starting_ || !start_.Visible()) {
        return;
    }
    // A negative index means that no item is selected, and counts as position 0, window mode.
    BeginLoading(resolution_.ListIndex() < 0 ? 0 : resolution_.ListIndex(), true);
}

// Starts in a given mode without the player's pressing Start. The mode is not saved, so the choice
// stored in the settings survives a start made this way.
void Launcher::StartIn(int position) {
    if (mode_ != Mode::Startup || starting_) {
        return;
    }
    resolution_.SetListIndex(position);
    BeginLoading(position, false);
}

// starting_ is set first and is what makes PressStart, StartIn, PressExit, PressTowns and
// ChooseTown do nothing while the loading step waits.
void Launcher::BeginLoading(int position, bool storeChoice) {
    starting_ = true;
    resolution_.Close();
    resolution_.SetVisible(false);
    start_.SetVisible(false);
    exit_.SetVisible(false);
    towns_.SetVisible(false);
    // Puts the logo back in case the town list was open when the start was chosen.
    ShowTowns(false);
    loading_.SetText("Loading...");
    // Loading is left to a later step of the program's loop, so the window has a chance to be
    // repainted with "Loading..." before the work begins. The arguments are captured by value
    // because this call has returned by then.
    loadingStep_.Start(100,
                       [this, position, storeChoice] { LoadMainWindow(position, storeChoice); });
}

void Launcher::LoadMainWindow(int position, bool storeChoice) {
    progress_.SetVisible(true);
    if (storeChoice) {
        program_.Settings().SaveDisplayMode(position);
    }
    // The mode must be set before the main window loads, so that the loading can already go by it.
    program_.Screen().DisplayMode = static_cast<std::int16_t>(position);
    program_.LoadMainWindow();
}

// Leaves the program's start only while it still waits for a choice. The About window is closed
// through CloseAbout instead.
void Launcher::PressExit() {
    if (mode_ == Mode::Startup && !starting_ && exit_.Visible()) {
        program_.UnloadLauncher();
    }
}

// Does the work of a click on the box. The onPressed handler passes on the value as it stands, so
// here the value has to be flipped before the program is told.
void Launcher::ClickSounds() {
    if (!sounds_.Visible()) {
        return;
    }
    sounds_.SetValue(!sounds_.Value());
    program_.SetSoundsEnabled(sounds_.Value());
}

void Launcher::SetProgressMax(int max) {
    progress_.SetMax(max);
    program_.NoteStartupProgress(progress_.Value(), progress_.Max());
}

// The position is read back from the bar, so the program is told what the bar holds and not what
// was asked of it.
void Launcher::AdvanceProgress() {
    progress_.SetValue(progress_.Value() + 1);
    program_.NoteStartupProgress(progress_.Value(), progress_.Max());
}
int Launcher::ProgressValue() const {
    return progress_.Value();
}
int Launcher::ProgressMax() const {
    return progress_.Max();
}

std::vector<std::string> Launcher::ResolutionItems() const {
    std::vector<std::string> items;
    for (int i = 0; i < resolution_.ListCount(); ++i) {
        items.push_back(resolution_.List(i));
    }
    return items;
}
int Launcher::ResolutionIndex() const {
    return resolution_.ListIndex();
}
// The label serves as the heading "Select Resolution:" before the start and as "Loading..." after
// it. In About mode the text is still "Loading..." although the label is hidden, so LoadingVisible
// is needed to tell.
std::string Launcher::LoadingText() const {
    return loading_.Text();
}
// Inside the class this name hides the function of the same name in the namespace, which is why
// the constructor has to write shell::VersionText() to get the program's version text.
std::string Launcher::VersionText() const {
    return version_.Text();
}
bool Launcher::ResolutionVisible() const {
    return resolution_.Visible();
}
bool Launcher::StartVisible() const {
    return start_.Visible();
}
bool Launcher::ExitVisible() const {
    return exit_.Visible();
}
bool Launcher::ProgressVisible() const {
    return progress_.Visible();
}
bool Launcher::LoadingVisible() const {
    return loading_.Visible();
}
bool Launcher::SoundsVisible() const {
    return sounds_.Visible();
}
bool Launcher::SoundsChecked() const {
    return sounds_.Value();
}
// Empty at start-up, as only LoadForAbout adds items. With a largest scale of 2 it gives
// "Automatic", "1 x" and "2 x".
std::vector<std::string> Launcher::ScaleItems() const {
    std::vector<std::string> items;
    for (int i = 0; i < scale_.ListCount(); ++i) {
        items.push_back(scale_.List(i));
    }
    return items;
}
int Launcher::ScaleIndex() const {
    return scale_.ListIndex();
}
// The position is used as the setting without conversion: 0 is automatic and 2 is double size.
// Positions outside the offered list are ignored, so a scale that does not fit cannot be set this
// way.
void Launcher::ChooseScale(int position) {
    if (scale_.Visible() && position >= 0 && position < scale_.ListCount()) {
        scale_.SetListIndex(position);
        program_.SetWindowScaleSetting(position);
    }
}
bool Launcher::ScaleVisible() const {
    return scale_.Visible();
}
platform::Rect Launcher::StartBounds() const {
    return start_.Bounds();
}
platform::Rect Launcher::ExitBounds() const {
    return exit_.Bounds();
}

// The label has its text from construction in both modes, so the visibility test is what makes the
// result empty at start-up.
std::string Launcher::LicenceText() const {
    return licence_.Visible() ? licence_.Text() : std::string();
}

}  // namespace shell
