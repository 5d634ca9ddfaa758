// SPDX-License-Identifier: GPL-3.0-or-later
// ToolWindow: the frame shared by the floating tool windows (caption, close button, drag, flash).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/EventLoop.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "ui/LineButton.h"

namespace ui {

// What tells one tool window from another.
struct ToolWindowStyle {
    std::string caption;
    platform::Rgb back, light, dark;
    int width = 0;
    int height = 0;  // 0: the window sets its own height (the message window)
    float defaultX = 20, defaultY = 20;
    bool shownAtStart = false;
};

// The tool windows of the game.
namespace tool_windows {
inline const ToolWindowStyle kBuildings{
    "Buildings", {104, 124, 76}, {152, 176, 108}, {60, 88, 48}, 331, 217, 300, 240, false};
inline const ToolWindowStyle kRoads{
    "Roads", {104, 124, 76}, {152, 176, 108}, {60, 88, 48}, 254, 39, 384, 27, true};
inline const ToolWindowStyle kInfo{
    "Info", {152, 132, 92}, {212, 188, 148}, {104, 80, 44}, 211, 84, 6, 372, false};
inline const ToolWindowStyle kDebug{
    "Debug Information", {100, 100, 136}, {172, 172, 192}, {64, 64, 100}, 221, 158, 6, 300, false};
inline const ToolWindowStyle kMsgBox{"Message", {224, 0, 0}, {252, 100, 88}, {160, 0, 0}, 266, 0,
                                     174,       228,         false};
inline const ToolWindowStyle kMusic{
    "Music", {132, 132, 132}, {168, 168, 168}, {100, 100, 100}, 152, 181, 487, 31, false};
inline const ToolWindowStyle kFinances{
    "Finances", {56, 80, 112}, {104, 132, 172}, {28, 44, 68}, 470, 366, 85, 46, false};
}  // namespace tool_windows

// A child panel of the main window with a painted frame. Subclasses add their content as
// child panels and draw their own texts over the frame in PaintContent; a subclass calls
// PaintFrame at the end of its constructor (the base constructor cannot reach its overrides)
// and again whenever a text drawn there changes. The window is hidden, never destroyed, when
// closed. The host gives it the map view's bounds (SetMapView); until then it is the host's
// whole area. A window shown at start (the road palette) is opened with ShowWindow.
//
// Showing flashes the frame: 100 ms after ShowWindow the close button and a white outline
// light up, 100 ms later they go out. The flash is a timed state of the window, stepped by its
// own timer; ShowWindow returns at once and input goes on meanwhile. Showing again during a
// flash starts it over (a lit outline stays lit until the new flash lights it).
class ToolWindow : public platform::Panel {
public:
    static constexpr int kCaptionHeight = 16;

    ToolWindow(platform::Panel& host, platform::EventLoop& loop, const ToolWindowStyle& style);
    ~ToolWindow() override;

    // Brings the window to the front and shows it; a visible window flashes again.
    virtual void ShowWindow();
    // Whether the show flash is under way.
    bool Flashing() const { return flashStep_ != FlashStep::None; }
    // Runs then once the flash under way has ended (at once when there is none).
    void AfterFlash(std::function<void()> then);
    // Hides the window as the host does (its content stays).
    void Hide() { SetVisible(false); }

    float DefaultX() const { return defaultX_; }
    float DefaultY() const { return defaultY_; }
    void SetDefaultX(float x) { defaultX_ = x; }
    void SetDefaultY(float y) { defaultY_ = y; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    // The map view in the host's coordinates; dragging keeps the window within it.
    void SetMapView(platform::Rect r) { mapView_ = r; }
    platform::Rect MapView() const { return mapView_; }

    platform::Rgb BackColor() const { return back_; }
    platform::Rgb LightColor() const { return light_; }
    platform::Rgb DarkColor() const { return dark_; }

    LineButton& CloseButton() { return *closeButton_; }
    // Whether the white outline of the show flash is up.
    bool FlashShown() const { return box_->Visible(); }

    // Clears the picture to the background, draws the frame lines, the caption and the
    // content texts, and puts the close button and the outline in front.
    void PaintFrame();

    void OnMouseDown(platform::MouseButton b, int x, int y) override;
    void OnPressInside(platform::MouseButton b) override;
    void OnMouseMove(platform::ButtonMask held, int x, int y) override;
    void OnMouseUp(platform::MouseButton b, int x, int y) override;
    void OnGotFocus() override;
    void OnResize() override;

protected:
    platform::EventLoop& Loop() const { return loop_; }
    // The first step of the show sequence.
    virtual void BeforeShow() {}
    // Runs when the show flash has ended.
    virtual void AfterShow() {}
    // Runs after the close button has hidden the window.
    virtual void AfterClose() {}
    // Draws the window's own texts over the frame.
    virtual void PaintContent(platform::Surface&) {}
    // Changes the height of a window that sets its own (the message window), or the fixed
    // height of one that grows by a line (the information window).
    void SetOwnHeight(int h);
    // Changes both measures of a window that sets its own size (a message wider than its box).
    void SetOwnSize(int w, int h);
    // A focusable child that should bring the window to the front when it takes the focus.
    void TrackFocus(platform::Panel& child);

private:
    enum class FlashStep { None, Waiting, Lit };

    void ShowSequence();
    void FlashTick();

    platform::EventLoop& loop_;
    std::string caption_;
    platform::Rgb back_, light_, dark_;
    int fixedWidth_, fixedHeight_;
    float defaultX_, defaultY_;
    platform::Rect mapView_;
    std::unique_ptr<LineButton> closeButton_;
    std::unique_ptr<platform::Panel> box_;
    bool dragging_ = false;
    float grabX_ = 0, grabY_ = 0;
    FlashStep flashStep_ = FlashStep::None;
    platform::Timer flashTimer_;
    std::vector<std::function<void()>> afterFlash_;
};

}  // namespace ui
