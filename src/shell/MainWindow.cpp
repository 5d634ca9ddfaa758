// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's make-up, timers, pointer tracking, debug text and game-host services.
#include "shell/MainWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "data/GamePath.h"
#include "input/DragScroll.h"
#include "platform/DisplayRefresh.h"
#include "platform/Resources.h"
#include "shell/MapHost.h"
#include "shell/PresentPacing.h"
#include "shell/Program.h"
#include "shell/RulesHost.h"
#include "shell/ViewInputHost.h"
#include "ui/BarColours.h"
#include "world/Geometry.h"

namespace shell {

namespace {

platform::WindowOptions MainOptions() {
    platform::WindowOptions o;
    o.title = "Tolvane";
    o.width = 640;
    o.height = 480;
    // A framed window in window mode, which the window manager moves and closes; a full screen
    // covers the display whatever the frame.
    o.bordered = true;
    o.visible = false;
    o.background = {0, 0, 0};
    return o;
}

audio::JukeboxOptions MusicOptions(const Program& program) {
    audio::JukeboxOptions o;
    o.gameDir = program.GameDir();
    o.musicFolders = program.MusicFolders();
    if (program.Options().random) {
        o.random = program.Options().random;
    }
    return o;
}

}  // namespace

MainWindow::MainWindow(Program& program)
    : program_(program),
      window_(program.Loop(), MainOptions()),
      sounds_(program.SoundsEnabled, program.Loop().GetClock()),
      labelFont_(platform::FaceForName("MS Sans Serif"), 8.25f, true),
      measureFont_(platform::FaceForName("MS Sans Serif"), 8.25f),
      mapView_(window_.Root()),
      toolbar_(window_.Root(), program.Loop(), 640),
      catalogueWindow_(window_.Root(), program.Loop(), textures_, state_, program.GameDir()),
      roadWindow_(window_.Root(), program.Loop(), state_, program.GameDir()),
      infoWindow_(
          window_.Root(), program.Loop(), state_, [this] { return state_.CurrentDate; },
          [this] { return roadWindow_.Objects().BlastCost(); }),
      debugWindow_(window_.Root(), program.Loop()),
      messageWindow_(window_.Root(), program.Loop()),
      musicWindow_(window_.Root(), program.Loop(), MusicOptions(program)),
      overviewWindow_(window_.Root(), program.Loop(), state_, kViewWidth, kViewHeight),
      financeWindow_(window_.Root(), program.Loop(), state_),
      townsWindow_(window_.Root(), program.Loop()),
      statusBar_(window_.Root(), state_, 640),
      townNews_(statusBar_, program.Loop(), statusBar_.NewsArea()),
      blocker_(window_.Root()),
      questionCover_(window_.Root()),
      questionWindow_(window_.Root(), program.Loop()),
      tools_{{{world::kToolConstruct, "CONSTRUCT", "BUILD", &catalogueWindow_},
              {world::kToolRoad, "ROAD", "ROAD", &roadWindow_},
              {world::kToolBlast, "BLAST", "BLAST", nullptr},
              {world::kToolInfo, "INFO", "INFO", nullptr}}},
      rulesHost_(std::make_unique<RulesHost>(*this)),
      rules_(state_, *rulesHost_, roadWindow_.Objects()),
      viewInputHost_(std::make_unique<ViewInputHost>(*this)),
      viewInput_(state_, rules_, *viewInputHost_),
      mapHost_(std::make_unique<MapHost>(*this)),
      presentTimer_(program.Loop(), 1, [this] { PresentTick(); }),
      watchTimer_(program.Loop(), 10, [this] { WatchTick(); }),
      scrollTimer_(program.Loop(), 1, [this] { ScrollTick(); }),
      animationTimer_(program.Loop(), 50, [this] { AnimationTick(); }),
      dateTimer_(program.Loop(), world::DayClock::kDayMs, [this] { DayTick(); }),
      centreStep_(program.Loop()),
      storeStep_(program.Loop()),
      startupStep_(program.Loop()),
      autosaveTimer_(program.Loop(), 60000, [this] { AutosaveTick(); }),
      autosaveWatch_(program.Loop(), 100, [this] { WatchAutosave(); }),
      autosaves_(program.Towns(), program.Settings().AutosaveKeep()),
      cursor_([](std::string_view r) { return platform::LoadCursorResource(r); },
              [this](const platform::Cursor* c) {
                  // The main window, the view, the toolbar and the status bar, in that order.
                  for (platform::Panel* p : std::initializer_list<platform::Panel*>{
                           &window_.Root(), &mapView_, &toolbar_, &statusBar_}) {
                      p->SetCursor(c);
                  }
              }) {
    BuildLayout();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildLayout() {
    WireMapView();
    WireToolWindows();
    // An invisible cover that swallows the mouse while a modal window is open, and another
    // while the question waits for its answer.
    for (platform::Panel* cover : {&blocker_, &questionCover_}) {
        cover->SetBounds({0, 0, 640, 480});
        cover->Canvas().Clear(platform::kIconKey);
        cover->SetTransparentKey(platform::kIconKey);
        cover->SetVisible(false);
    }
    WireWindowEvents();
}

void MainWindow::WireMapView() {
    scrollTimer_.SetRate(input::kDragStepsPerSecond);
    mapView_.SetBackground({0, 0, 0});
    mapView_.SetBounds({0, kToolbarHeight, 640, 480 - kToolbarHeight});
    mapView_.onMouseDown = [this](platform::MouseButton b, int x, int y) {
        viewInput_.ButtonDown(b, x, y);
    };
    mapView_.onMouseUp = [this](platform::MouseButton b, int, int) { viewInput_.ButtonUp(b); };
    mapView_.onMouseMove = [this](platform::ButtonMask, int x, int y) {
        viewInput_.PointerMoved(x, y);
        Status("", "");
        ArmWatchTimer();  // the hover tracker follows the pointer on its next tick
    };
    mapView_.onMouseWheel = [this](int dx, int dy, bool shift) { viewInput_.Wheel(dx, dy, shift); };

    // The status bar is docked at the bottom, over the view's last 18 pixels.
    statusBar_.Move(0, 480 - ui::StatusBar::kHeight);
    toolbar_.onButtonClicked = [this](const std::string& key, int state) {
        ButtonClicked(key, state);
    };
    toolbar_.onSound = [this](const std::string& name) { PlaySound(name); };
    // A right click on LOAD or SAVE leads to the other towns.
    toolbar_.onButtonRightClicked = [this](const std::string& key) {
        if (key == "LOAD" || key == "SAVE") {
            ShowTowns();
        }
    };
    statusBar_.onMouseDown = [this](platform::MouseButton b, int x, int) {
        if (b == platform::MouseButton::Left && statusBar_.OnBalance(x)) {
            ShowFinances();
        }
    };
    townNews_.SetBackColor(ui::kBarBack);
    townNews_.SetVisible(false);
}

void MainWindow::WireToolWindows() {
    toolWindows_.Add("WndBuildings", catalogueWindow_);
    toolWindows_.Add("WndRoads", roadWindow_);
    toolWindows_.Add("WndInfo", infoWindow_);
    toolWindows_.Add("WndDebug", debugWindow_);
    toolWindows_.Add("WndMsgBox", messageWindow_);
    toolWindows_.Add("WndMusic", musicWindow_);
    toolWindows_.Add("WndMap", overviewWindow_);
    toolWindows_.Add("WndFinances", financeWindow_);
    toolWindows_.Add("WndTowns", townsWindow_);
    // The tool windows, and the question, are dragged within the map view.
    for (const ToolWindows::Entry& e : toolWindows_.All()) {
        e.window->SetMapView(mapView_.Bounds());
    }
    questionWindow_.SetMapView(mapView_.Bounds());
    overviewWindow_.onCentreOn = [this](int x, int y) { CentreViewOn(x, y); };
    WireTownsWindow();

    // The road palette is the one tool window shown from the start.
    roadWindow_.SetVisible(true);
    catalogueWindow_.onItemPicked = [this] { ItemClicked(); };
    roadWindow_.onRoadPicked = [this] { RoadClicked(); };
    // The pressed road again while another tool is active takes up the road tool.
    roadWindow_.onPressedRoadPicked = [this] {
        if (state_.ViewState.Tool != world::kToolRoad) {
            RoadClicked();
        }
    };
}

void MainWindow::WireWindowEvents() {
    window_.onKeyPreview = [this](const platform::KeyEvent& e) {
        if (modalBlock_ || questionWindow_.Open()) {
            return true;
        }
        if (TextInputHasFocus()) {
            return false;  // the text box's key
        }
        if (!RunHotKey(e)) {
            KeyDown(e.key);
        }
        return false;
    };
    window_.onKeyPressPreview = [this](char c) {
        if (modalBlock_) {
            return true;
        }
        if (TextInputHasFocus() && !questionWindow_.Open()) {
            return false;  // typed into the text box, Esc included
        }
        if (questionWindow_.Open()) {
            // Enter takes the choice that loses nothing, Esc is Cancel; other keys wait.
            if (c == '\r') {
                questionWindow_.Answer(questionWindow_.DefaultIndex());
            } else if (c == 27) {
                questionWindow_.Answer(questionWindow_.CancelIndex());
            }
            return true;
        }
        if (c == 27) {
            EscapeKey();
        }
        return false;
    };
    // Typed text goes nowhere, as keys do, while the game or a question holds the keyboard.
    window_.onTextInputPreview = [this](const std::string&) {
        return modalBlock_ || questionWindow_.Open();
    };
    window_.onFocusGained = [this] { ActivationChanged(); };
    window_.onFocusLost = [this] { ActivationChanged(); };
    window_.onCloseRequest = [this] {
        if (!modalBlock_) {
            RequestExit();
        }
    };
    // SIGTERM ends the game at once, asking nothing; what no save holds goes into an
    // autosave first.
    window_.onQuitRequest = [this] {
        if (!modalBlock_) {
            AutosaveBeforeQuit();
            Unload();
        }
    };
}

void MainWindow::SetModalBlock(bool on) {
    modalBlock_ = on;
    blocker_.BringToFront();
    blocker_.SetVisible(on);
}

void MainWindow::BeginTimedAction() {
    window_.HoldInput();
}

void MainWindow::EndTimedAction() {
    window_.ReleaseInput();  // delivers the input that waited, until one starts another action
}

bool MainWindow::Busy() const {
    return Loading() || window_.InputHeld() || window_.HeldInputCount() > 0 ||
           toolWindows_.AnyFlashing();
}

double MainWindow::ClockSeconds() const {
    return static_cast<double>(program_.Loop().NowMs()) / 1000.0;
}

// ---- Presentation -------------------------------------------------------------------------

void MainWindow::SetRenderTimer(bool on) {
    renderOn_ = on;
    // The 1 ms timer only needs to wake the loop when there is a new frame to show.
    const bool present = renderOn_ && bufferDirty_;
    if (present && !presentTimer_.Enabled()) {
        const std::uint64_t now = program_.Loop().NowMs();
        const bool dragging = scrollTimer_.Enabled() && lastPresentMs_.has_value();
        presentTimer_.SetInterval(PresentDelayMs(now, lastPresentMs_.value_or(now), dragging,
                                                 platform::DisplayRefreshRate(window_)));
    }
    presentTimer_.SetEnabled(present);
}

void MainWindow::PresentTick() {
    PresentNow();
    presentTimer_.SetEnabled(false);
    lastPresentMs_ = program_.Loop().NowMs();
}

// A frame composed by a timer's tick goes to the view in the same tick: the loop puts the
// window on screen at the end of that round, instead of waking again a millisecond later for the
// present timer (which would double the wake-ups of a living town left alone).
void MainWindow::PresentComposedFrame() {
    if (renderOn_ && bufferDirty_) {
        PresentTick();
    }
}

void MainWindow::PresentNow() {
    if (!composer_) {
        backBuffer_.Draw(mapView_.Canvas());
        mapView_.Invalidate();
    } else {
        ShowChangedAreas();
    }
    bufferDirty_ = false;
}

// A living town changes little between frames (labels rising, a building's next phase): only
// what changed goes to the view and the screen. A whole new frame (the view moved) is not
// copied: the view's picture and the back buffer change places.
void MainWindow::ShowChangedAreas() {
    const std::vector<platform::Rect> areas = composer_->TakeChangedAreas();
    platform::Surface& shown = mapView_.Canvas();
    platform::Surface& composed = backBuffer_.Surface();
    const platform::Rect whole{0, 0, shown.Width(), shown.Height()};
    const bool wholeFrame = std::any_of(areas.begin(), areas.end(), [&](const platform::Rect& a) {
        return Intersect(a, whole) == whole;
    });
    if (wholeFrame && composed.Width() == shown.Width() && composed.Height() == shown.Height()) {
        std::swap(shown, composed);
        composer_->BackBufferExchanged(shown);
        mapView_.Invalidate();
        return;
    }
    for (const platform::Rect& area : areas) {
        backBuffer_.Draw(mapView_.Canvas(), area.x, area.y, area.w, area.h, area.x, area.y);
        mapView_.InvalidateArea(area);
    }
}

void MainWindow::Render() {
    FollowWorld();
    if (!composer_) {
        return;  // nothing to compose with before the start-up has loaded the sprites
    }
    composer_->Render(state_, mapView_.Width(), mapView_.Height());
    if (state_.ViewState.ToolActive) {
        state_.ViewState.SelectionDrawn = true;  // the frame holds the tile highlight
    }
    if (overviewWindow_.Visible()) {
        overviewWindow_.Refresh();  // the overview follows every change that shows
    }
    bufferDirty_ = true;
    SetRenderTimer(renderOn_);
    ArmWatchTimer();  // the view may have moved under the pointer
}

void MainWindow::DrawSpot(int x, int y) {
    if (!composer_) {
        return;
    }
    composer_->DrawSpot(x, y);
    bufferDirty_ = true;
    SetRenderTimer(renderOn_);
}

void MainWindow::ValidateMovement() {
    world::ValidateMovement(state_.ViewState, kViewWidth, kViewHeight, world::kMapWidth,
                            world::kMapHeight);
}

void MainWindow::ApplyCursor(const std::string& name) {
    cursor_.ApplyCursor(name);
}

// ---- Pointer and debug text ---------------------------------------------------------------

void MainWindow::Status(const std::string& text, const std::string& statistics) {
    if (!text.empty()) {
        statusText_ = text;
    }
    if (!statistics.empty()) {
        fpsText_ = statistics;
    }
    const auto& v = state_.ViewState;
    auto n = [](std::int32_t i) { return std::to_string(i); };
    debugText_ = "mX: " + n(v.OriginX) + "   mY: " + n(v.OriginY) + "\r\n" +
                 "lmX: " + n(v.LastOriginX) + "   lmY: " + n(v.LastOriginY) + "\r\n" +
                 "oX: " + n(v.AnchorX) + "   oY: " + n(v.AnchorY) + "\r\n" +
                 "CurX: " + n(v.PointerX) + "   CurY: " + n(v.PointerY) + "\r\n" + statusText_ +
                 "\r\n" + fpsText_;
    debugWindow_.SetStatus(debugText_);
}

// ---- Timers -------------------------------------------------------------------------------

// the watch timer runs every 10 ms as far as the game can tell, but its tick only has work after a
// change of the focus, or while a tool is selected and the pointer or the view moved; in
// between the timer sleeps (off without a tool, quiet on its beat with one), so an idle game
// does not wake a hundred times a second.
void MainWindow::SetWatchTimer(bool on) {
    watchTimerOn_ = on;
    ArmWatchTimer();
}

void MainWindow::ArmWatchTimer() {
    watchTimer_.SetEnabled(watchTimerOn_ && (watchPending_ || state_.ViewState.ToolActive));
    watchTimer_.SetQuiet(!watchPending_ && !viewInput_.HoverMayChange());
}

void MainWindow::ActivationChanged() {
    watchPending_ = true;
    ArmWatchTimer();
}

void MainWindow::WatchTick() {
    if (program_.Screen().Restoring()) {
        return;  // the tick waits for the display, which the activation watch switches
    }
    watchPending_ = false;
    program_.Screen().WatchActivation();
    if (program_.Screen().Restoring()) {
        // The game was left: input waits until the display is back and the window minimised.
        BeginTimedAction();
        program_.Screen().RestoreDisplayMode([this] { EndTimedAction(); });
    }
    viewInput_.HoverTick();
    ArmWatchTimer();
}

void MainWindow::ScrollTick() {
    viewInput_.ScrollStep();
}

void MainWindow::AnimationTick() {
    rules_.AnimationTick();
    PresentComposedFrame();
}

// ---- The calendar -------------------------------------------------------------------------

// The day timer fires when what is left of the current day has passed; it is off while the clock
// is off or paused. The clock's progress lives in the world, so a pause resumes mid-day.
void MainWindow::ArmDayTimer() {
    const world::DayClock& clock = state_.Clock;
    if (clock.Ticking() && !dateTimer_.Enabled()) {
        dateTimer_.SetInterval(world::DayClock::kDayMs - clock.ElapsedMs);
        clockSyncMs_ = program_.Loop().NowMs();
        dateTimer_.SetEnabled(true);
    } else if (!clock.Ticking() && dateTimer_.Enabled()) {
        dateTimer_.SetEnabled(false);
    }
}

std::uint32_t MainWindow::TakeClockTime() {
    const std::uint64_t now = program_.Loop().NowMs();
    const std::uint64_t elapsed = now - clockSyncMs_;
    clockSyncMs_ = now;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(elapsed, UINT32_MAX));
}

void MainWindow::DayTick() {
    const world::Date before = state_.CurrentDate;
    rules_.AdvanceClock(TakeClockTime());
    if (state_.CurrentDate != before) {
        TownChanged();
    }
    // After a pause the first day was only what was left of it; the next ones are whole.
    if (dateTimer_.Interval() != world::DayClock::kDayMs) {
        dateTimer_.SetInterval(world::DayClock::kDayMs);
    }
    FollowWorld();
    PresentComposedFrame();
}

void MainWindow::SetPaused(bool paused) {
    if (paused == state_.Clock.Paused) {
        return;
    }
    if (paused && dateTimer_.Enabled()) {
        // The part of the day that has run so far is kept for the restart.
        rules_.AdvanceClock(TakeClockTime());
    }
    rules_.SetPaused(paused);
    FollowWorld();
}

void MainWindow::FollowWorld() {
    statusBar_.Refresh();
    financeWindow_.Refresh();
    ShowNewsTicker();
    if (infoWindow_.Visible()) {
        infoWindow_.Refresh();  // days left, completion, a cleared tile show as they happen
    }
    ArmDayTimer();
}

void MainWindow::ShowNewsTicker() {
    const bool shown = !townNews_.Caption().empty() && !state_.Clock.Paused;
    if (shown != townNews_.Visible()) {
        townNews_.SetVisible(shown);
    }
}

bool MainWindow::TimerRunning(MapTimer timer) const {
    switch (timer) {
        case MapTimer::Watch:
            return watchTimerOn_;
        case MapTimer::Animation:
            return animationTimer_.Enabled();
        case MapTimer::Present:
            return renderOn_;
        case MapTimer::Scroll:
            return scrollTimer_.Enabled();
    }
    return false;
}

// ---- Game host ----------------------------------------------------------------------------

void MainWindow::ShowMessage(const std::string& text) {
    messageWindow_.SetMessage(text);
    messageWindow_.ShowWindow();
}

void MainWindow::ShowNews(const std::string& text) {
    townNews_.SetCaption(text);
    townNews_.SetEnabled(!text.empty());
    ShowNewsTicker();
}

void MainWindow::ShowFinances() {
    financeWindow_.ShowWindow();
}

void MainWindow::PlaySound(const std::string& name) {
    sounds_.PlaySound(name);
}

int MainWindow::FrameCount() const {
    return composer_ ? composer_->Stats().FrameCount : 0;
}

std::string MainWindow::FrontControl() const {
    const auto& children = window_.Root().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const platform::Panel* p = *it;
        if (!p->Visible() || p == &blocker_) {
            continue;
        }
        if (p == &mapView_) {
            return "picDraw";
        }
        if (p == &toolbar_) {
            return "tlBar";
        }
        if (p == &statusBar_) {
            return "stBar";
        }
        if (const std::string_view name = toolWindows_.SteppedName(p); !name.empty()) {
            return std::string(name);
        }
    }
    return {};
}

void MainWindow::CloseSoundDevice() {
    sounds_.FreeSounds();
}

}  // namespace shell
