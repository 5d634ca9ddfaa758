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
    const auto keys = platform::LoadStringResource(101);
    if (!keys || !platform::LoadStringResource(102)) {
        throw StartupError(std::string("The program's string resource ") + (keys ? "102" : "101") +
                           " is missing.");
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

bool MainWindow::Load() {
    auto& loop = program_.Loop();
    if (Launcher* splash = program_.Splash()) {
        splash->Show();
        splash->SetProgressMax(kStartupSteps);
    }
    DoEvents();
    loop.Sleep(500);
    try {
        InitializeGame();
    } catch (const std::exception& e) {
        // The game cannot start: say what is missing and end with a failure status.
        tmrRender_.SetEnabled(false);
        renderOn_ = false;
        tmrAnimation_.SetEnabled(false);
        state_.Clock.Running = false;
        FollowWorld();
        platform::ShowMessageBox(
            "Tolvane",
            std::string("Tolvane cannot start.\n\n") + e.what() + "\n\nPlease reinstall the game.",
            platform::MessageBoxIcon::Error);
        program_.End(kExitStartupFailed);
        return false;
    }
    loop.Sleep(500);
    program_.UnloadForm("frmSplash");
    if (!program_.Screen().EnterFullScreen()) {
        // No unload sequence and no settings beyond the display mode already stored.
        tmrRender_.SetEnabled(false);
        renderOn_ = false;
        tmrAnimation_.SetEnabled(false);
        state_.Clock.Running = false;
        FollowWorld();
        program_.End(kExitStartupFailed);
        return false;
    }
    SetTick10(true);
    window_.Show();
    // Showing the window lays out its docked bars again, so the balance set during the
    // start-up gets its full width.
    stBar_.OnResize();
    loop.Sleep(500);
    DoEvents();
    program_.Screen().SetTopmost(true);
    DoEvents();
    return true;
}

void MainWindow::InitializeGame() {
    // 1. The view fills the window below the toolbar; the status bar lies over its bottom.
    picDraw_.SetBounds(
        {0, tlBar_.Height(), window_.ClientWidth(), window_.ClientHeight() - tlBar_.Height()});
    // 2. The view rectangle follows the view's size.
    Advance();
    // 3.-5. The back buffer, height first, with a transparent text background (the surfaces
    // always draw text so) and the bold label font.
    backBuffer_.SetHeight(picDraw_.Height());
    backBuffer_.SetWidth(picDraw_.Width());
    // 6. The toolbar.
    RequireToolbarResources();
    ui::BuildToolbar(tlBar_);
    Advance();
    // 7. The sound-effects device.
    sounds_.InitSounds(program_.GameDir());
    Advance();
    // 8. Every sprite.
    try {
        render::LoadTextures(textures_, program_.GameDir());
    } catch (const render::MissingResourceError& e) {
        // Quoted: a texture line of the data files may name an empty or blank-edged picture.
        throw StartupError("The program's picture resource \"" + e.Resource() + "\" is missing.");
    }
    Advance();
    // 9. The building catalogue, then the road palette.
    RequireDataFile(program_.GameDir(), "\\data\\buildings.ini");
    RequireDataFile(program_.GameDir(), "\\data\\objects.ini");
    wBuildings_.LoadBuildingsData();
    wRoads_.LoadRoadData();
    Advance();
    // 10. The terrain picture.
    terrain_ = render::BuildTerrain(textures_);
    Advance();
    // 11. The SELECT, SPOT and GRASS_MASK pictures, which composition and picking use.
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
    // 12. The present and animation timers.
    SetRenderTimer(true);
    tmrAnimation_.SetEnabled(true);
    // 13. The calendar, the starting balance and the plain cursor.
    state_.Clock.Running = true;
    ArmDayTimer();
    state_.Balance = 200000;
    FollowWorld();
    ApplyCursor("");
    Advance();
    // 14. The first frame.
    Render();
    Advance();
    // 15. The settings.
    const auto& settings = program_.Settings();
    audio::ApplyMusicSettings(settings, wMusicBox_.Box());
    program_.SoundsEnabled = settings.Sounds();
}

void MainWindow::Unload() {
    if (unloading_) {
        return;
    }
    unloading_ = true;
    // 1. The music stops.
    wMusicBox_.StopAll();
    // 2. The timers, in this order.
    SetTick10(false);
    tmrScroll_.SetEnabled(false);
    tmrAnimation_.SetEnabled(false);
    SetRenderTimer(false);
    // 3. Not topmost any more, then hidden.
    program_.Screen().SetTopmost(false, &window_);
    window_.Hide();
    // 4. The desktop's own mode.
    program_.Screen().RestoreDisplayMode();
    // 5. The settings; a file that cannot be written does not stop the shut-down.
    auto& settings = program_.Settings();
    audio::SaveMusicSettings(settings, wMusicBox_.Box());
    settings.SaveSounds(program_.SoundsEnabled);
    // 6. The sound device closes and every window goes.
    program_.ShutDown();
}

void MainWindow::MapHost::SetTimer(store::MapTimer timer, bool running) {
    switch (timer) {
        case store::MapTimer::tmr10:
            main_.SetTick10(running);
            break;
        case store::MapTimer::tmrAnimation:
            main_.tmrAnimation_.SetEnabled(running);
            break;
        case store::MapTimer::tmrRender:
            main_.SetRenderTimer(running);
            break;
        case store::MapTimer::tmrScroll:
            main_.tmrScroll_.SetEnabled(running);
            break;
    }
}

void MainWindow::MapHost::WaitMs(int ms) {
    shell::WaitMs(ms > 0 ? std::uint32_t(ms) : 0);
}

}  // namespace shell
