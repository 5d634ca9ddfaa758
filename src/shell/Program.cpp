// SPDX-License-Identifier: GPL-3.0-or-later
// The program's run: entry, the game's windows, About window and shut-down.
#include "shell/Program.h"

#include <iostream>

#include "platform/Platform.h"
#include "platform/Window.h"
#include "shell/Launcher.h"
#include "shell/MainWindow.h"
#include "store/TownNames.h"
#include "store/UserFolders.h"

namespace shell {

namespace {

// Runs the game from its first window to its exit status and decides which town's store is in use.
// Start opens the launcher, LoadMainWindow adds the main window, and Run turns the event loop
// until End sets ended_. Closing a window moves it from splash_ or main_ into retired_, and Run
// destroys it between turns of the loop, so a handler can close its own window. The helpers here
// pick the clock, which the caller keeps alive if it supplied one, and the last town's store.
platform::Clock& ClockOf(const ProgramOptions& options, std::unique_ptr<platform::Clock>& own) {
    if (options.clock != nullptr) {
        return *options.clock;
    }
    own = std::make_unique<platform::RealClock>();
    return *own;
}

// The town the setting names, when it is a town's store in the towns folder; else the first
// town. The setting holds a file name only, so it can never lead outside that folder.
std::filesystem::path LastTownStore(const store::TownPlaces& places, const std::string& fileName) {
    if (fileName.empty() || !store::TownNameFromFileName(fileName)) {
        return places.firstStore;
    }
    const std::filesystem::path candidate = places.townsFolder / fileName;
    std::error_code ec;
    // A name with a folder in it fails the first test: "sub/a.mdb" has the filename "a.mdb", which
    // differs. With ec given, a file that cannot be examined counts as absent instead of throwing.
    if (candidate.filename() != fileName || !std::filesystem::is_regular_file(candidate, ec)) {
        return places.firstStore;
    }
    return candidate;
}

}  // namespace

// The initialisers depend on the members' declaration order: ownClock_ and ownDisplay_ must
// already exist when loop_ and screen_ fill them. Declared later, their own construction would
// wipe out the stored pointer.
Program::Program(ProgramOptions options)
    : options_(std::move(options)),
      loop_(ClockOf(options_, ownClock_)),
      settings_(options_.configHome),
      display_(options_.display),
      screen_(*this,
              options_.display != nullptr ? *options_.display
                                          : *(ownDisplay_ = std::make_unique<WindowDisplay>(
                                                  [this] { return MainWindowHandle(); })),
              loop_) {
    // With no display supplied, display_ was initialised to null before screen_ created the own
    // one, so it is set here.
    if (display_ == nullptr) {
        display_ = ownDisplay_.get();
    }
    startTime_ = std::time(nullptr);
    loop_.onQuitRequest = [this] { RequestQuit(); };
    loop_.onPlaceDialog = [this] { return PlaceForDialogs(); };
}

// The windows hold a reference to this program, so they go while its loop, settings and screen
// still exist.
Program::~Program() {
    main_.reset();
    splash_.reset();
    retired_.clear();
}

void Program::Start() {
    if (started_) {
        return;
    }
    // Set before anything can fail, so Run after a separate Start opens no second launcher, and a
    // failed start is not retried.
    started_ = true;
    if (!platform::InitVideo()) {
        std::cerr << "Tolvane cannot start: no video output is available.\n";
        End(kExitStartupFailed);
        return;
    }
    splash_ = std::make_unique<Launcher>(*this, Launcher::Mode::Startup);
    if (options_.startMode) {
        splash_->StartIn(*options_.startMode);
    } else {
        splash_->Show();
    }
}

int Program::Run() {
    Start();
    while (!ended_) {
        // Also returns when a window is retired, because only here, outside its handlers, can it
        // be destroyed.
        loop_.RunUntil([this] { return ended_ || !retired_.empty(); });
        DestroyRetired();
        // The loop can be told to quit without End; the status held so far then stands.
        if (loop_.QuitRequested() && !ended_) {
            End(exitStatus_);
        }
    }
    DestroyRetired();
    return exitStatus_;
}

void Program::End(int status) {
    // The first status wins: after End(1), a later End(0) still leaves 1.
    if (!ended_) {
        ended_ = true;
        exitStatus_ = status;
    }
    loop_.Quit();
}

void Program::DestroyRetired() {
    retired_.clear();
}

template <typename T>
void Program::Retire(std::unique_ptr<T>& form) {
    if (!form) {
        return;
    }
    form->Hide();
    // The shared_ptr<void> keeps T's deleter, so different window types share one list. The
    // moved-from pointer is null at once, so retiring the same window again does nothing.
    retired_.push_back(std::shared_ptr<T>(std::move(form)));
}

void Program::LoadMainWindow() {
    if (main_) {
        return;
    }
    // main_ is set before the load finishes; main_ without mainLoaded_ is how RequestQuit
    // recognises a load under way.
    main_ = std::make_unique<MainWindow>(*this);
    main_->Load([this](bool loaded) {
        if (!loaded) {
            // The start-up failed or the display could not be switched: the program ends.
            Retire(main_);
            Retire(splash_);
            return;
        }
        mainLoaded_ = true;
        if (quitAfterLoad_) {
            main_->Unload();
        }
    });
}

void Program::ShowAbout() {
    // Any open launcher is raised instead, since splash_ holds the start-up launcher and the About
    // window alike.
    if (splash_) {
        splash_->Raise();
        return;
    }
    splash_ = std::make_unique<Launcher>(*this, Launcher::Mode::About);
    if (main_) {
        main_->SetModalBlock(true);  // until the About window closes
        // In full screen the main window stays on top of other programs and its dialog has to
        // stay on top of it; in window mode neither is kept on top.
        splash_->Window().SetModalFor(main_->Window());
        splash_->Window().SetTopmost(main_->Window().Topmost());
    }
    splash_->Show();
    splash_->Raise();
}

void Program::CloseAbout() {
    // The start-up launcher shares splash_ and must not be closed by this call.
    if (splash_ && splash_->GetMode() == Launcher::Mode::About) {
        UnloadLauncher();
    }
}

void Program::SetSoundsEnabled(bool on) {
    SoundsEnabled = on;
    settings_.SaveSounds(on);
}

void Program::SetWindowScaleSetting(int setting) {
    WindowScaleSetting = setting;
    settings_.SaveWindowScale(setting);
    // In any other display mode the choice is only stored, and no window changes size.
    if (main_ && screen_.DisplayMode == 0) {
        main_->ApplyWindowScale();
        if (splash_) {
            splash_->Window().PlaceAsDialog(PlaceForDialogs());  // the About window follows
        }
    }
}

platform::DialogPlace Program::PlaceForDialogs() {
    const platform::Size usable = display_->UsableSize();
    if (main_ && main_->Window().Visible()) {
        return {main_->Window().Scale(), &main_->Window(), usable};
    }
    // Until the main window has loaded, the scale is read from the stored settings and not from
    // the member.
    const int setting = mainLoaded_ ? WindowScaleSetting : settings_.WindowScale();
    return {ChooseWindowScale(setting, {640, 480}, usable), nullptr, usable};
}

void Program::RequestQuit() {
    if (ended_) {
        return;
    }
    // Unloading waits for the load callback, which sees quitAfterLoad_ and calls Unload itself.
    if ((main_ && !mainLoaded_) || (splash_ && splash_->Starting())) {
        quitAfterLoad_ = true;  // the start-up finishes first
        return;
    }
    if (main_) {
        if (splash_) {
            Retire(splash_);  // ends the About window's modal wait
            main_->SetModalBlock(false);
        }
        // The autosave comes before Unload, while the window and its world are still in place.
        main_->AutosaveBeforeQuit();
        main_->Unload();
        return;
    }
    Retire(splash_);
    End(exitStatus_);
}

void Program::BringToFront() {
    if (ended_) {
        return;
    }
    if (main_ && !main_->Unloading()) {
        platform::Window& window = main_->Window();
        if (window.Minimized()) {
            window.Restore();
        }
        window.Raise();
    }
    // Raised after the main window, so that it ends up above it.
    if (splash_) {
        splash_->Raise();
    }
}

void Program::ShutDown() {
    // Must come before Retire, which leaves main_ null.
    if (main_) {
        main_->CloseSoundDevice();
    }
    Retire(splash_);
    Retire(main_);
    End(exitStatus_);
}

platform::Window* Program::MainWindowHandle() {
    return main_ ? &main_->Window() : nullptr;
}

bool Program::IsGameWindow(const platform::Window* window) {
    return window != nullptr &&
           ((main_ && &main_->Window() == window) || (splash_ && &splash_->Window() == window));
}

void Program::UnloadLauncher() {
    // Read before Retire empties splash_; afterwards the mode could no longer be asked.
    const bool about = splash_ && splash_->GetMode() == Launcher::Mode::About;
    Retire(splash_);
    if (about && main_) {
        main_->SetModalBlock(false);  // the main window takes input again
        // Handed straight back, so the activation watch never sees the game without the focus.
        main_->Window().Raise();
    }
    // When a main window exists, closing the start-up launcher leaves the run going.
    if (!main_) {
        End(exitStatus_);  // the last window is gone
    }
}

bool Program::Busy() const {
    return (splash_ && splash_->Starting()) || (main_ && main_->Busy()) || screen_.Restoring();
}

void CloseWindowSystem() {
    platform::ShutDownVideo();
}

std::filesystem::path Program::FirstTownStore() const {
    return options_.mapStore.empty() ? store::GameBesideExecutable(options_.gameDir).mapStore
                                     : options_.mapStore;
}

store::TownPlaces Program::Towns() const {
    return store::TownPlacesBeside(FirstTownStore());
}

std::filesystem::path Program::MapStore() const {
    // The setting is consulted only on the first call; after that the cached path answers, even if
    // the file has since gone.
    if (currentTown_.empty()) {
        currentTown_ = LastTownStore(Towns(), settings_.LastTown());
    }
    return currentTown_;
}

void Program::SetCurrentTown(const std::filesystem::path& store) {
    currentTown_ = store;
    const store::TownPlaces places = Towns();
    // The first town is saved as an empty name, which LastTownStore turns back into firstStore.
    // Other towns are saved by file name alone and looked up in the towns folder.
    settings_.SaveLastTown(store == places.firstStore ? std::string() : store.filename().string());
}

std::time_t Program::WallTime() const {
    if (options_.clock == nullptr) {
        return std::time(nullptr);
    }
    // Whole seconds only: at 90500 ms on the supplied clock, 90 is added to the start time.
    return startTime_ + static_cast<std::time_t>(loop_.NowMs() / 1000);
}

std::string Program::CurrentTownName() const {
    return store::TownNameOf(Towns(), MapStore());
}

std::vector<std::filesystem::path> Program::MusicFolders() const {
    return options_.musicFolders.empty()
               ? store::GameBesideExecutable(options_.gameDir).musicFolders
               : options_.musicFolders;
}

}  // namespace shell
