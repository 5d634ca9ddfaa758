// SPDX-License-Identifier: GPL-3.0-or-later
// The program: its event loop, settings, screen mode and the two windows (the launcher, which
// is also the About window, and the main window), from the entry to the end of the run.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "data/Settings.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "shell/DisplayService.h"
#include "shell/ScreenMode.h"
#include "store/Towns.h"

namespace shell {

class Launcher;
class MainWindow;

struct ProgramOptions {
    // The program's folder: data/, Sounds/, music/ and map.mdb.
    std::filesystem::path gameDir;
    // The map store SAVE and LOAD use; empty: "map.mdb" in gameDir.
    std::filesystem::path mapStore;
    // The folders the jukebox lists, in order; empty: gameDir's "music".
    std::vector<std::filesystem::path> musicFolders;
    // The folder whose "Tolvane" folder gets the F12 pictures; empty: the player's pictures
    // folder (data::UserPicturesFolder).
    std::filesystem::path picturesDir;
    // The folder that holds "Quenmar Tolvane/settings.ini"; empty reads defaults, saves nothing.
    std::filesystem::path configHome;
    // nullptr: the real clock.
    platform::Clock* clock = nullptr;
    // nullptr: the SDL display, switched through the main window.
    DisplayService* display = nullptr;
    // Random numbers in [0, 1) (the jukebox's first track); empty: seeded from the time.
    std::function<double()> random;
    // The display mode given on the command line (0 window, 1 full screen): the game starts
    // in it at once, as if Start were pressed with it chosen, and the stored choice stays as
    // it is. Empty: the launcher asks.
    std::optional<std::int16_t> startMode;
};

// Exit statuses of the program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitStartupFailed = 1;

class Program final : public ScreenHost {
public:
    explicit Program(ProgramOptions options);
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The program entry: starts the window system and shows the launcher.
    void Start();
    // Start, then runs the event loop until the last window is gone; the exit status.
    int Run();
    bool Started() const { return started_; }
    bool Ended() const { return ended_; }
    int ExitStatus() const { return exitStatus_; }
    // Ends the run at once with the status (no unload sequence runs).
    void End(int status);
    // Destroys the windows unloaded since the last call. Only from the top of the event
    // handling, never inside a handler (Run does it; the scenario runner between commands).
    void DestroyRetired();

    platform::EventLoop& Loop() { return loop_; }
    data::SettingsStore& Settings() { return settings_; }
    ScreenMode& Screen() { return screen_; }
    DisplayService& Display() { return *display_; }
    const ProgramOptions& Options() const { return options_; }
    const std::filesystem::path& GameDir() const { return options_.gameDir; }
    // The first town's store (the options' map store, or "map.mdb" in the game folder) and
    // where the towns and their autosaves are kept beside it.
    std::filesystem::path FirstTownStore() const;
    store::TownPlaces Towns() const;
    // The current town's store, which SAVE and LOAD use: the town played last (the "LastTown"
    // setting, when that town still exists), else the first town.
    std::filesystem::path MapStore() const;
    // Another town becomes the current one, and is remembered for the next start.
    void SetCurrentTown(const std::filesystem::path& store);
    // The current town's name, as the window title and the launcher show it.
    std::string CurrentTownName() const;
    // The time of day autosaves are named by: the system's, or on a virtual clock the time the
    // run began plus the clock's time, so that a replay's autosaves lie minutes apart.
    std::time_t WallTime() const;
    // The folders the jukebox lists (the options, or their defaults).
    std::vector<std::filesystem::path> MusicFolders() const;

    // The launcher or About window while loaded, else nullptr.
    Launcher* Splash() const { return splash_.get(); }
    // The main window while loaded, else nullptr.
    MainWindow* Main() const { return main_.get(); }

    // The launcher's progress bar as the start-up left it: value and maximum.
    std::pair<int, int> StartupProgress() const { return startupProgress_; }
    void NoteStartupProgress(int value, int max) { startupProgress_ = {value, max}; }

    // The global sound switch: nothing is played while it is off.
    bool SoundsEnabled = true;
    // The About window's sound switch: takes effect and is saved at once.
    void SetSoundsEnabled(bool on);
    // The "WindowScale" setting: 0 the largest scale that fits the screen, 1..8 a fixed one.
    int WindowScaleSetting = 0;
    // The About window's choice of scale: takes effect and is saved at once (and again when
    // the game ends).
    void SetWindowScaleSetting(int setting);
    // Where the game's dialog windows (the launcher, the About window, the fallback message
    // window) open: at the main window's scale, in the middle of its display (where it stands
    // itself); before it shows, at the scale the window mode will give it.
    platform::DialogPlace PlaceForDialogs();
    // The system asks the program to end (SIGTERM): whatever window is open, the game ends as
    // its EXIT does, settings saved; before the main window is loaded, as the launcher's Exit.
    void RequestQuit();

    // The launcher's Start: loads the main window and runs its load sequence.
    void LoadMainWindow();
    // The toolbar's ABOUT: the launcher shown as the About window. It is modal in that the main
    // window takes no input until it is closed; the call returns at once, and the loop goes on.
    void ShowAbout();
    // The player closes the About window (close box or Esc): the focus goes back to the main
    // window.
    void CloseAbout();
    // A second start on the same data folder calls: the main window comes back if it was
    // minimised and goes to the front with the focus, and the launcher or About window over it.
    void BringToFront();
    // Closes the sound-effects device, then unloads every window; the program ends.
    void ShutDown();

    // Whether a timed step of the game is under way (a flash, the centring pause, LOAD's
    // message, the display restore); the scenario runner lets such steps finish after input.
    bool Busy() const;

    // ScreenHost: the game's windows.
    platform::Window* MainWindowHandle() override;
    bool IsGameWindow(const platform::Window* window) override;
    bool LauncherLoaded() override { return splash_ != nullptr; }
    // Unloads the launcher or About window; the program ends when no window is left.
    void UnloadLauncher() override;

private:
    // A window being unloaded is hidden at once and destroyed from the loop, since the unload
    // may run inside one of its own handlers.
    template <typename T>
    void Retire(std::unique_ptr<T>& form);

    ProgramOptions options_;
    std::unique_ptr<platform::Clock> ownClock_;
    platform::EventLoop loop_;
    data::SettingsStore settings_;
    std::unique_ptr<DisplayService> ownDisplay_;
    DisplayService* display_;
    ScreenMode screen_;
    std::vector<std::shared_ptr<void>> retired_;
    std::unique_ptr<Launcher> splash_;
    std::unique_ptr<MainWindow> main_;
    std::pair<int, int> startupProgress_{0, 0};
    // The current town's store; empty until it is first asked for.
    mutable std::filesystem::path currentTown_;
    std::time_t startTime_ = 0;
    bool started_ = false;
    bool ended_ = false;
    bool mainLoaded_ = false;     // the main window's load has finished
    bool quitAfterLoad_ = false;  // the system asked to end while the main window was loading
    int exitStatus_ = kExitOk;
};

// Releases the window system once every program has ended (at the very end of main).
void CloseWindowSystem();

}  // namespace shell
