// SPDX-License-Identifier: GPL-3.0-or-later
// The game's main window. It owns the map view, the toolbar, the status bar, the floating tool
// windows and the timers, runs the start-up and shut-down sequences, and carries out the
// toolbar's commands. The map view's input has a controller of its own; what the rules, the
// view's input and the map store ask of the window is answered by hosts in files of their own.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/SoundEffects.h"
#include "input/KeyBindings.h"
#include "input/MapViewInput.h"
#include "platform/Font.h"
#include "platform/Panel.h"
#include "platform/Surface.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "render/Cursors.h"
#include "render/FrameComposer.h"
#include "render/GrowingSurface.h"
#include "render/Textures.h"
#include "rules/Rules.h"
#include "shell/MapCommands.h"
#include "shell/ToolWindows.h"
#include "shell/TownRows.h"
#include "store/Autosave.h"
#include "store/MapStore.h"
#include "store/Towns.h"
#include "ui/BuildingCatalogueWindow.h"
#include "ui/DebugWindow.h"
#include "ui/FinanceWindow.h"
#include "ui/JukeboxWindow.h"
#include "ui/MapOverviewWindow.h"
#include "ui/MessageWindow.h"
#include "ui/NewsTicker.h"
#include "ui/QuestionWindow.h"
#include "ui/RoadPaletteWindow.h"
#include "ui/StatusBar.h"
#include "ui/TileInfoWindow.h"
#include "ui/Toolbar.h"
#include "ui/TownsWindow.h"
#include "world/GameState.h"
#include "world/Geometry.h"
#include "world/TileMask.h"

namespace shell {

class Program;

// The view's rectangle and the toolbar above it.
inline constexpr int kToolbarHeight = 26;
inline constexpr int kViewWidth = world::kMapViewWidth;
inline constexpr int kViewHeight = world::kMapViewHeight;
// The progress bar's steps during the start-up.
inline constexpr int kStartupSteps = 9;

// A start-up step could not find what it needs (a data file or a resource).
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MainWindow final {
public:
    explicit MainWindow(Program& program);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    platform::Window& Window() { return window_; }
    const platform::Window& Window() const { return window_; }
    void Hide() { window_.Hide(); }

    // Window load: the start-up behind the launcher, the display switch, showing the window,
    // in timed steps of the loop (half a second apart, as the launcher's bar shows them).
    // onDone(true) once the window shows; onDone(false) when the game cannot start: the
    // program ends once the player has read why.
    void Load(std::function<void(bool loaded)> onDone);
    bool Loading() const { return startupStep_.Waiting(); }
    // The start-up sequence proper, advancing the launcher's bar nine times; the world is the
    // town last saved into the map store (a new one when it holds none). Throws
    // StartupError when a data file or resource is missing.
    void InitializeGame();
    // Window unload: stops the music and timers, restores the display, saves the settings and
    // shuts the program down.
    void Unload();
    bool Unloading() const { return unloading_; }
    void CloseSoundDevice();
    // While a modal window is open the main window takes no input.
    void SetModalBlock(bool on);
    // A game window gained or lost the focus: the activation watch has work on its next tick.
    void ActivationChanged();
    // Sizes the window by the scale the "WindowScale" setting asks for and the screen allows
    // (window mode; a full screen keeps its own until it is left).
    void ApplyWindowScale();
    // An action goes on in timed steps (the centring pause, LOAD's message): input to the game
    // waits, in order, until EndTimedAction, and is then handled event by event.
    void BeginTimedAction();
    void EndTimedAction();
    // Whether a timed step of the game is under way: an action's, or a tool window's flash.
    bool Busy() const;
    // Input events waiting for the action under way.
    std::size_t HeldInput() const { return window_.HeldInputCount(); }
    // LOAD and SAVE commands carried out to their end.
    int LoadsDone() const { return loadsDone_; }
    int SavesDone() const { return savesDone_; }

    // Composes one frame of the map view into the back buffer.
    void Render();
    void ValidateMovement();
    void Status(const std::string& text, const std::string& statistics);
    void DrawSpot(int x, int y);
    void ApplyCursor(const std::string& name);

    // The toolbar's commands: key is the button's ("EXIT", "CONSTRUCT", ...), state 1 when a
    // tool button was pressed down, 0 when released.
    void ButtonClicked(const std::string& key, int state);
    // A pick in the catalogue or the road palette arms that tool.
    void ItemClicked();
    void RoadClicked();
    void EscapeKey();
    void KeyDown(int key);
    // The MAP button: opens the overview, or hides it when it is open.
    void ShowMap();
    // A press on the overview: the view centred on the map point, clamped.
    void CentreViewOn(int mapX, int mapY);

    // EXIT and LOAD first ask when the map changed since the last save or load.
    void RequestExit();
    void RequestLoad();
    // SAVE and LOAD proper; a save that worked (or a map loaded) clears the change mark. SAVE
    // first asks (Save Anyway or Cancel) when the store no longer holds what this game last
    // loaded or saved; done, if given, learns at the end whether the town was saved.
    void SaveMapCommand(std::function<void(bool saved)> done = {});
    void LoadMapCommand();
    // An object was placed or blasted since the last save or load.
    bool MapChanged() const { return mapChanged_; }
    const ui::QuestionWindow& Question() const { return questionWindow_; }

    void ShowMessage(const std::string& text);
    // The town's news scrolls in the status bar; an empty text clears it.
    void ShowNews(const std::string& text);
    // The balance in the status bar and F2: the finance window, shown and flashed.
    void ShowFinances();
    void PlaySound(const std::string& name);
    bool ScrollTimerEnabled() const { return scrollTimer_.Enabled(); }

    // The Pause key and "P": stop or restart the calendar.
    void SetPaused(bool paused);

    // The keys of the game's commands, as keys.ini (beside the settings) binds them.
    const input::KeyBindings& Keys() const { return keys_; }
    std::filesystem::path KeysFilePath() const;
    // Runs the command bound to the key, as its toolbar button's click would; false when no
    // command is bound to it.
    bool RunHotKey(const platform::KeyEvent& e);
    // A text box has the keyboard: keys type into it and run no command.
    bool TextInputHasFocus() const;

    // The towns window (Ctrl+O, a right click on LOAD or SAVE), listing the towns on disk.
    void ShowTowns();
    const ui::TownsWindow& TownsList() const { return townsWindow_; }
    // The window title: the game's name and the current town's.
    std::string TitleText() const;
    // Autosaves: one is written every AutosaveMinutes minutes of play when the town changed
    // since it was last written; the outcome of one under way is taken when it ends.
    bool AutosaveBusy() const { return autosaves_.Busy(); }
    // The system asks the game to end: the town is autosaved first when it has changes no
    // save or autosave holds.
    void AutosaveBeforeQuit();
    // A line of news for the player, shown in the status bar's middle.
    void Tell(std::string line);
    const std::vector<std::string>& TickerLines() const { return tickerLines_; }

    // F12 and Shift+F12: a PNG of the window as it shows (640 x 480) or of the whole map as
    // the frame composition draws it, without windows (1280 x 640), written as a new file to
    // "Tolvane/" in the player's pictures folder and named by the local date and time; the
    // ticker says where it went or why it could not be written.
    enum class PictureKind { Window, WholeMap };
    void SavePicture(PictureKind kind);
    platform::Surface ComposeWholeMap();
    // The pictures written this run, in order.
    const std::vector<std::filesystem::path>& Pictures() const { return pictures_; }
    // The time the pictures are named by (the wall clock unless set).
    void SetPictureClock(std::function<std::time_t()> clock) { pictureClock_ = std::move(clock); }

    // What the state report reads.
    world::GameState& State() { return state_; }
    const world::GameState& State() const { return state_; }
    const std::string& DebugText() const { return debugText_; }
    int FrameCount() const;  // frames composed since the day began
    const std::string& AppliedCursor() const { return cursor_.Applied(); }
    bool TimerRunning(MapTimer timer) const;
    bool DateTimerRunning() const { return dateTimer_.Enabled(); }
    const ui::StatusBar& StatusBar() const { return statusBar_; }
    const ui::Toolbar& Toolbar() const { return toolbar_; }
    const ui::BuildingCatalogueWindow& Buildings() const { return catalogueWindow_; }
    const ui::TileInfoWindow& Info() const { return infoWindow_; }
    const ui::JukeboxWindow& MusicBox() const { return musicWindow_; }
    const ui::FinanceWindow& Finances() const { return financeWindow_; }
    const ui::NewsTicker& TownNews() const { return townNews_; }
    const std::vector<std::string>& PlayedSounds() const { return sounds_.Started(); }
    bool Music() const { return musicWindow_.Music(); }
    int Volume() const { return musicWindow_.Volume(); }
    // The name of the frontmost shown control of the window ("picDraw" for the map view,
    // "tlBar", "stBar" or a floating window's name); empty when none is shown.
    std::string FrontControl() const;
    const ToolWindows& FloatingWindows() const { return toolWindows_; }
    std::string MessageText() const { return messageWindow_.Message(); }
    // The picture the view shows (the back buffer as last presented).
    const platform::Surface& BackBuffer() const { return mapView_.Canvas(); }

private:
    class MapHost;
    class RulesHost;
    class ViewInputHost;
    friend class MapHost;
    friend class RulesHost;
    friend class ViewInputHost;

    void BuildLayout();
    // The map view's input goes to its controller; the toolbar's to the commands.
    void WireMapView();
    // The floating tool windows: the registry, their area and what their picks do.
    void WireToolWindows();
    // Keys, focus, the close box and the system's request to end.
    void WireWindowEvents();
    // Reads keys.ini and puts each key in its button's tooltip.
    void LoadKeys();
    void Advance();  // one step of the launcher's progress bar
    // The start-up's steps after the first: the game's set-up, then the window shown, then
    // the window kept on top.
    void StartupInitialize();
    void StartupShow();
    void StartupFinish();
    // The start-up failed: the timers and the clock stop.
    void StopForFailedStart();
    void FinishLoad(bool loaded);
    // Selects or drops the tool of a toolbar button, with its cursor and window.
    void SelectTool(bool selected, const ToolBinding& tool);
    // A pick in a tool window latches its toolbar button and arms that tool.
    void PickTool(const ToolBinding& tool);
    // The left click without a tool: the spot shows at once, the view moves 200 ms later.
    void CentreClick(int x, int y);
    // What an action on the town did is shown; an accepted one marks the town as changed.
    void ActionDone(const rules::ActionResult& result);
    void PresentTick();
    void PresentComposedFrame();
    void WatchTick();
    void ScrollTick();
    void AnimationTick();
    // The day timer's tick: the calendar's clock moves on by the time since it last did.
    void DayTick();
    // Brings the window in line with the world: the status bar shows its date, balance and
    // pause, the information window its tile as it now stands, and the day timer runs as its
    // clock says.
    void FollowWorld();
    // The status bar's news shows while there is news and the calendar runs.
    void ShowNewsTicker();
    void ArmDayTimer();
    // The loop time since the clock was last told, which it is now.
    std::uint32_t TakeClockTime();
    void PresentNow();
    // Copies the areas the composer changed to the view and marks them for the screen.
    void ShowChangedAreas();
    void SetRenderTimer(bool on);
    void SetWatchTimer(bool on);
    // Shows the question over a cover that keeps the mouse from the rest of the window; act
    // runs with the answer once the player gives it.
    // Enter takes the button defaultIndex.
    void AskQuestion(std::string text, std::vector<std::string> labels,
                     std::function<void(int)> act, int defaultIndex);
    // The end of a SAVE command: the change mark and what the store holds follow its result.
    void SaveDone(const store::SaveResult& result, std::function<void(bool)> done);
    // What the store held when it was read for a load that worked (or found no map).
    void NoteStoreRead(const store::LoadResult& result);
    // The start-up's load of the current town: the world last saved into the store, if any.
    void OpenSavedTown();
    void ArmWatchTimer();
    double ClockSeconds() const;
    // Towns (TownCommands.cpp).
    void WireTownsWindow();
    void RefreshTowns();
    void TownCommand(ui::TownsWindow::Command command);
    void TownNamed(ui::TownsWindow::Command command, const std::string& name);
    void OpenTownRow(int row);
    // Opens a town's store, or one of its autosaves (the town is then unsaved until SAVE),
    // asking first when the town on the screen has unsaved changes.
    void OpenTown(const std::filesystem::path& store, const std::filesystem::path& autosave);
    // Runs next at once, or after the player agreed to lose the changes no save holds.
    void LeaveTownThen(std::function<void()> next);
    void LoadTown(const std::filesystem::path& store, const std::filesystem::path& autosave);
    // Create, Rename or Delete refused: the window says why, with the error sound.
    void RefuseTownWork(const std::string& why);
    void SaveTownAs(const std::string& name);
    void RenameTownTo(const std::filesystem::path& store, const std::string& name);
    void DeleteTownAsked(const std::filesystem::path& store);
    void NewTown(const std::string& name);
    void ShowTownTitle();
    // Autosaves (Autosaving.cpp).
    void ArmAutosaveTimer();
    void AutosaveTick();
    void WatchAutosave();
    void AutosaveFinished(const store::AutosaveOutcome& outcome);
    // The town changed (an action, a day) since it was last saved or autosaved.
    void TownChanged() { ++townRevision_; }
    bool UnwrittenChanges() const { return townRevision_ != writtenRevision_; }
    // The town on the screen is what a store or an autosave holds.
    void TownWritten() { writtenRevision_ = townRevision_; }
    // Once the window shows: the current town's autosave, when it is newer than the store and
    // differs from it, may be taken up instead.
    void OfferRecovery();

    Program& program_;
    platform::Window window_;
    world::GameState state_;
    audio::SoundEffects sounds_;

    // The sprites, the terrain picture and the back buffer, and the frame composition on them.
    render::Textures textures_;
    platform::Surface terrain_;
    render::GrowingSurface backBuffer_;
    platform::Font labelFont_;    // the bold font selected into the back buffer
    platform::Font measureFont_;  // the window's own font, which centres the money labels
    std::unique_ptr<render::FrameComposer> composer_;
    world::TileMask mask_;  // from GRASS_MASK

    // The controls, back to front.
    platform::Panel mapView_;
    ui::Toolbar toolbar_;
    ui::BuildingCatalogueWindow catalogueWindow_;
    ui::RoadPaletteWindow roadWindow_;
    ui::TileInfoWindow infoWindow_;
    ui::DebugWindow debugWindow_;
    ui::MessageWindow messageWindow_;
    ui::JukeboxWindow musicWindow_;
    ui::MapOverviewWindow overviewWindow_;
    ui::FinanceWindow financeWindow_;
    ui::TownsWindow townsWindow_;
    ui::StatusBar statusBar_;
    ui::NewsTicker townNews_;        // in the status bar, shown while there is news
    platform::Panel blocker_;        // covers the window while a modal window is open
    platform::Panel questionCover_;  // the same while the question waits for its answer
    ui::QuestionWindow questionWindow_;

    ToolWindows toolWindows_;
    // The toolbar's tools, in the order their cursor is looked for after a drag scroll.
    std::array<ToolBinding, 4> tools_;

    std::unique_ptr<RulesHost> rulesHost_;
    rules::Rules rules_;
    std::unique_ptr<ViewInputHost> viewInputHost_;
    input::MapViewInput viewInput_;
    std::unique_ptr<MapHost> mapHost_;

    platform::Timer presentTimer_;
    platform::Timer watchTimer_;
    platform::Timer scrollTimer_;
    platform::Timer animationTimer_;
    platform::Timer dateTimer_;         // wakes the calendar's clock when its day is full
    std::uint64_t clockSyncMs_ = 0;     // loop time up to which the clock has been told
    platform::DelayedCall centreStep_;  // the centring click's pause
    platform::DelayedCall storeStep_;   // LOAD's pause after its message
    platform::DelayedCall startupStep_;
    platform::Timer autosaveTimer_;  // the autosave interval
    platform::Timer autosaveWatch_;  // looks for the end of an autosave under way
    store::AutosaveWriter autosaves_;
    std::uint64_t townRevision_ = 0;      // counts the town's changes
    std::uint64_t writtenRevision_ = 0;   // the change a save or an autosave last held
    std::uint64_t autosaveRevision_ = 0;  // the change the autosave under way holds
    bool autosaveFailureTold_ = false;    // a failed autosave is told once until one works
    // What each of the towns window's rows stands for.
    std::vector<TownRows::Source> townRowSources_;
    std::function<void(bool)> onLoaded_;
    int loadsDone_ = 0;
    int savesDone_ = 0;
    bool renderOn_ = false;      // the present timer as the game sees it
    bool bufferDirty_ = false;   // the back buffer changed since the last present
    bool watchTimerOn_ = false;  // the watch timer as the game sees it
    bool watchPending_ = true;   // a game window's focus changed since the watch timer last ticked
    // When the present timer last showed a frame; a dragged view is paced by it.
    std::optional<std::uint64_t> lastPresentMs_;

    render::CursorApplier cursor_;
    bool modalBlock_ = false;
    bool unloading_ = false;
    bool mapChanged_ = false;  // placed or blasted since the last save or load
    // What the store held when this game last loaded or saved it; nothing when it never did.
    std::optional<store::StoreContent> storeSeen_;
    // Why the saved town could not be opened at the start (shown once the window is).
    std::string startMessage_;

    input::KeyBindings keys_ = input::KeyBindings::Defaults();
    std::vector<std::string> tickerLines_;
    std::vector<std::filesystem::path> pictures_;
    std::function<std::time_t()> pictureClock_;

    // Window-level state (the frame statistics live in the composer).
    std::string statusText_;
    std::string fpsText_;
    std::string debugText_;
};

}  // namespace shell
