// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's load (with the start-up sequence InitializeGame) and its unload.
#include <filesystem>
#include <string>

#include "audio/JukeboxSettings.h"
#include "data/GamePath.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "platform/Strings.h"
#include "render/Terrain.h"
#include "shell/Launcher.h"
#include "shell/MainWindow.h"
#include "shell/MapCommands.h"
#include "shell/MapHost.h"
#include "shell/Program.h"
#include "ui/Toolbar.h"
#include "world/Geometry.h"

namespace shell {

namespace {

// A data file the start-up cannot do without.
void RequireDataFile(const std::filesystem::path& gameDir, const char* relative) {
    const auto path = data::ResolveGamePath(gameDir, relative);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        std::string shown = relative;
        for (char& c : shown) {
            if (c == '\\') {
                c = '/';
            }
        }
        throw StartupError("The data file \"" + shown.substr(1) + "\" is missing from " +
                           gameDir.string() + ".");
    }
}

// The toolbar's texts and icons.
void RequireToolbarResources() {
    const auto keys = platform::LoadTextResource("toolbar_keys");
    if (!keys || !platform::LoadTextResource("toolbar_items")) {
        throw StartupError(std::string("The program's text resource ") +
                           (keys ? "toolbar_items" : "toolbar_keys") + " is missing.");
    }
    for (std::string_view part : platform::SplitCommas(*keys)) {
        const std::string key(platform::Trim(part));
        if (!platform::FindResource("icons/TLB_" + key + ".png")) {
            throw StartupError("The program's icon resource TLB_" + key + " is missing.");
        }
    }
}

}  // namespace

void MainWindow::Advance() {
    if (Launcher* splash = program_.Splash()) {
        splash->AdvanceProgress();
    }
}

// Each step waits half a second after the one before, the launcher showing the bar meanwhile;
// the loop goes on between them (the windows repaint, timers tick), so no handler waits.
constexpr std::uint32_t kStartupPauseMs = 500;

void MainWindow::Load(std::function<void(bool loaded)> onDone) {
    onLoaded_ = std::move(onDone);
    if (Launcher* splash = program_.Splash()) {
        splash->Show();
        splash->SetProgressMax(kStartupSteps);
        // "Loading..." and the bar on screen before the start-up's work.
        splash->Window().Present();
    }
    startupStep_.Start(kStartupPauseMs, [this] { StartupInitialize(); });
}

void MainWindow::StartupInitialize() {
    try {
        InitializeGame();
    } catch (const std::exception& e) {
        // The game cannot start: say what is missing and end with a failure status.
        StopForFailedStart();
        Program& program = program_;
        platform::ShowMessageBox(
            "Tolvane",
            std::string("Tolvane cannot start.\n\n") + e.what() + "\n\nPlease reinstall the game.",
            platform::MessageBoxIcon::Error, [&program] { program.End(kExitStartupFailed); });
        FinishLoad(false);
        return;
    }
    startupStep_.Start(kStartupPauseMs, [this] { StartupShow(); });
}

void MainWindow::StartupShow() {
    program_.UnloadLauncher();
    Program& program = program_;
    if (!program_.Screen().EnterFullScreen([&program] { program.End(kExitStartupFailed); })) {
        // No unload sequence and no settings beyond the display mode already stored.
        StopForFailedStart();
        FinishLoad(false);
        return;
    }
    SetWatchTimer(true);
    if (program_.Screen().DisplayMode == 0) {
        ApplyWindowScale();
    }
    ShowTownTitle();
    window_.Show();
    // Showing the window lays out its docked bars again, so the balance set during the
    // start-up gets its full width.
    statusBar_.OnResize();
    if (!startMessage_.empty()) {
        ShowMessage(startMessage_);
        PlaySound(std::string(kErrorSound));
    }
    startupStep_.Start(kStartupPauseMs, [this] { StartupFinish(); });
}

void MainWindow::StartupFinish() {
    program_.Screen().SetTopmost(true);
    // The jukebox's ticker scrolls from the moment the game shows, not from the loading behind
    // the launcher that nobody sees.
    musicWindow_.Ticker().Restart();
    ArmAutosaveTimer();
    OfferRecovery();
    FinishLoad(true);
}

void MainWindow::StopForFailedStart() {
    presentTimer_.SetEnabled(false);
    renderOn_ = false;
    animationTimer_.SetEnabled(false);
    state_.Clock.Running = false;
    FollowWorld();
}

void MainWindow::FinishLoad(bool loaded) {
    // The program may retire this window in answer; nothing of it is used afterwards.
    if (auto done = std::move(onLoaded_)) {
        done(loaded);
    }
}

void MainWindow::InitializeGame() {
    // The view fills the window below the toolbar; the status bar lies over its bottom.
    mapView_.SetBounds(
        {0, toolbar_.Height(), window_.ClientWidth(), window_.ClientHeight() - toolbar_.Height()});
    // The view rectangle follows the view's size.
    Advance();
    // The back buffer, height first, with a transparent text background (the surfaces
    // always draw text so) and the bold label font.
    backBuffer_.SetHeight(mapView_.Height());
    backBuffer_.SetWidth(mapView_.Width());
    // The toolbar.
    RequireToolbarResources();
    ui::BuildToolbar(toolbar_);
    LoadKeys();
    Advance();
    // The sound-effects device.
    sounds_.InitSounds(program_.GameDir(), &program_.Loop());
    Advance();
    // Every sprite.
    try {
        render::LoadTextures(textures_, program_.GameDir());
    } catch (const render::MissingResourceError& e) {
        // Quoted: a texture line of the data files may name an empty or blank-edged picture.
        throw StartupError("The program's picture resource \"" + e.Resource() + "\" is missing.");
    }
    Advance();
    // The building catalogue, then the road palette.
    RequireDataFile(program_.GameDir(), "\\data\\buildings.ini");
    RequireDataFile(program_.GameDir(), "\\data\\objects.ini");
    catalogueWindow_.LoadBuildingsData();
    roadWindow_.LoadRoadData();
    Advance();
    // The terrain picture.
    terrain_ = render::BuildTerrain(textures_);
    Advance();
    // The SELECT, SPOT and GRASS_MASK pictures, which composition and picking use.
    for (const char* name : {"SELECT", "SPOT", "GRASS_MASK"}) {
        if (textures_.GetTexture(name) == nullptr) {
            throw StartupError(std::string("The program's picture resource \"") + name +
                               "\" is missing.");
        }
    }
    const platform::Surface& grassMask = textures_.GetTexture("GRASS_MASK")->Picture;
    mask_ = world::TileMask::FromReader(grassMask.Width(), grassMask.Height(), [&](int x, int y) {
        const auto c = grassMask.GetPixel(x, y).value_or(platform::Rgb{});
        return (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
    });
    composer_ =
        std::make_unique<render::FrameComposer>(textures_, terrain_, backBuffer_, labelFont_,
                                                measureFont_, [this] { return ClockSeconds(); });
    Advance();
    // The present and animation timers.
    SetRenderTimer(true);
    animationTimer_.SetEnabled(true);
    // The calendar, the starting balance and the plain cursor.
    state_.Clock.Running = true;
    ArmDayTimer();
    state_.Balance = world::kStartingBalance;
    OpenSavedTown();
    FollowWorld();
    ApplyCursor("");
    Advance();
    // The first frame.
    Render();
    Advance();
    // The settings.
    const auto& settings = program_.Settings();
    audio::ApplyMusicSettings(settings, musicWindow_.Box());
    program_.SoundsEnabled = settings.Sounds();
    program_.WindowScaleSetting = settings.WindowScale();
    // From now on a change is saved at once, so that it outlives a game that does not end
    // cleanly.
    musicWindow_.Box().SettingsChanged = [this] {
        audio::SaveChangedMusicSettings(program_.Settings(), musicWindow_.Box());
    };
}

void MainWindow::OpenSavedTown() {
    store::LoadResult result = store::LoadMap(program_.MapStore());
    NoteStoreRead(result);
    if (result.Map) {
        store::AdoptLoadedMap(state_, std::move(*result.Map));
    } else if (result.Outcome != store::StoreOutcome::NoMap &&
               result.Outcome != store::StoreOutcome::Missing) {
        // The game starts with a new town, and the player learns why the saved one is not
        // there; a missing store is told by SAVE and LOAD, as before.
        startMessage_ = std::string(result.Message);
    }
}

void MainWindow::ApplyWindowScale() {
    window_.SetScale(ChooseWindowScale(program_.WindowScaleSetting,
                                       {window_.ClientWidth(), window_.ClientHeight()},
                                       program_.Display().UsableSize()));
}

void MainWindow::Unload() {
    if (unloading_) {
        return;
    }
    unloading_ = true;
    // The music stops.
    musicWindow_.StopAll();
    // The timers, in this order.
    SetWatchTimer(false);
    scrollTimer_.SetEnabled(false);
    animationTimer_.SetEnabled(false);
    SetRenderTimer(false);
    // Not topmost any more, then hidden.
    program_.Screen().SetTopmost(false, &window_);
    window_.Hide();
    // The desktop's own mode, which takes its time in full screen mode; input to the game
    // waits for good.
    BeginTimedAction();
    program_.Screen().RestoreDisplayMode([this] {
        // The settings; a file that cannot be written does not stop the shut-down.
        auto& settings = program_.Settings();
        audio::SaveMusicSettings(settings, musicWindow_.Box());
        settings.SaveSounds(program_.SoundsEnabled);
        settings.SaveWindowScale(program_.WindowScaleSetting);
        // The sound device closes and every window goes.
        program_.ShutDown();
    });
}

void MainWindow::MapHost::SetTimer(MapTimer timer, bool running) {
    switch (timer) {
        case MapTimer::Watch:
            main_.SetWatchTimer(running);
            break;
        case MapTimer::Animation:
            main_.animationTimer_.SetEnabled(running);
            break;
        case MapTimer::Present:
            main_.SetRenderTimer(running);
            break;
        case MapTimer::Scroll:
            main_.scrollTimer_.SetEnabled(running);
            break;
    }
}

void MainWindow::MapHost::AfterMessageShown(int ms, std::function<void()> next) {
    // Input waits until the load has finished; the message window's flash and then the pause
    // are timed states of their own, so nothing of the game runs inside the command.
    main_.BeginTimedAction();
    main_.messageWindow_.AfterFlash([this, ms, next = std::move(next)]() mutable {
        main_.storeStep_.Start(ms > 0 ? std::uint32_t(ms) : 0, [this, next = std::move(next)] {
            next();
            main_.EndTimedAction();
        });
    });
}

}  // namespace shell
