// SPDX-License-Identifier: GPL-3.0-or-later
// A top-level window holding a tree of panels, with input dispatch and presentation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/AreaSet.h"
#include "platform/EventLoop.h"
#include "platform/Panel.h"
#include "platform/Surface.h"
#include "platform/Types.h"

namespace platform {

class Font;

struct WindowOptions {
    std::string title;
    int width = 640;  // inner (client) size in pixels
    int height = 480;
    bool bordered = true;
    bool visible = false;
    Rgb background{0, 0, 0};
};

// Input reaches the window through the Dispatch* functions, whether it comes from the real
// event queue or from a script, so both take the same path. Mouse positions are window
// pixels. A press on a panel captures the pointer for it until every button is released:
// moves and the release then go to that panel even outside it (negative coordinates allowed).
// Keys go to onKeyPreview first; if it returns false they go on to the focused panel.
// While the game holds the input (HoldInput), buttons, moves, keys and close requests wait in
// arrival order instead; the last ReleaseInput delivers them one by one, and stops again as soon
// as a delivered event holds the input anew. Focus changes are never held.
class Window {
public:
    Window(EventLoop& loop, const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    EventLoop& Loop() const { return loop_; }
    // The panel covering the whole client area; attach children here.
    Panel& Root() { return root_; }
    const Panel& Root() const { return root_; }
    int ClientWidth() const { return root_.Width(); }
    int ClientHeight() const { return root_.Height(); }
    void SetTitle(const std::string& title);

    void Show();
    void Hide();
    bool Visible() const { return visible_; }
    // Brings it to the front and gives it the input focus. It counts as active at once: the
    // window system's own word follows as a focus event (and wins if it differs).
    void Raise();
    void SetTopmost(bool topmost);
    bool Topmost() const { return topmost_; }
    void Minimize();
    void Restore();
    bool Minimized() const;
    // Whether this window is the active one (has the input focus).
    bool Active() const { return active_; }

    // Switches the display to a w x h mode with this window covering it. False (and nothing
    // changed) when the display offers no mode of exactly that size.
    bool SetFullscreenMode(int w, int h);
    // Full screen without a change of mode: the window covers a display of that size (the
    // desktop) and shows its picture scaled by the largest whole number that fits, centred on
    // black. False (nothing changed) when not even scale 1 fits or the system refuses.
    bool SetFullscreenDesktop(Size display);
    // Back to a window of the client size times the window scale.
    void LeaveFullscreen();
    bool Fullscreen() const { return fullscreen_; }
    bool FullscreenDesktop() const { return fullscreen_ && desktopFullscreen_; }

    // In window mode each client pixel is shown as an n x n block (nearest neighbour); the
    // client area, its coordinates and the panels stay as they are. Takes effect at once
    // (in full screen, when it is left).
    void SetScale(int n);
    int WindowScale() const { return windowScale_; }
    // The scale the picture is shown at now, and where its top-left corner lies in the window.
    int Scale() const { return scale_; }
    Point PictureOffset() const { return offset_; }
    // The window's size on the display.
    Size ScreenSize() const;
    // Window pixels on the display to client pixels and back (the centre of the block).
    Point ToClient(Point screen) const;
    Point ToScreen(Point client) const;
    // Sizes and places the window as a dialog of the game (window mode): its picture at the
    // place's scale, crisp, centred as the place says. The client area and its coordinates stay.
    void PlaceAsDialog(const DialogPlace& place);
    // The system keeps this window above owner and treats it as owner's modal dialog.
    void SetModalFor(const Window& owner);

    std::function<void()> onFocusGained;
    std::function<void()> onFocusLost;
    std::function<void()> onCloseRequest;
    // The session asks the program to end (SIGTERM, logging out); without a handler it counts
    // as a close request. The close box alone is onCloseRequest.
    std::function<void()> onQuitRequest;
    // Sees every key before the focused panel; return true to stop it there.
    std::function<bool(const KeyEvent&)> onKeyPreview;
    std::function<bool(char)> onKeyPressPreview;

    // Input entry points (window pixels). clicks is 2 for the second press of a double click.
    void DispatchMouseDown(MouseButton b, int x, int y, int clicks = 1);
    void DispatchMouseMove(int x, int y);
    void DispatchMouseUp(MouseButton b, int x, int y);
    void DispatchKeyDown(const KeyEvent& e);
    void DispatchKeyPress(char c);
    void DispatchFocus(bool gained);
    // The wheel goes to the panel holding the pointer (or the one under (x, y)) and, while
    // unused, on to its ancestors.
    void DispatchMouseWheel(int x, int y, int dx, int dy, bool shift);
    void DispatchCloseRequest();
    void DispatchQuitRequest();
    void DispatchMinimized(bool minimized);

    // Holds and releases the input; holds nest.
    void HoldInput();
    void ReleaseInput();
    bool InputHeld() const;
    // Input events waiting for the release.
    std::size_t HeldInputCount() const;

    // Where the pointer was last seen, in window pixels.
    Point PointerPosition() const { return pointer_; }
    ButtonMask ButtonsHeld() const { return held_; }
    Panel* CapturePanel() const { return capture_; }
    Panel* HoverPanel() const { return hover_; }

    void SetFocusPanel(Panel* p);
    Panel* FocusPanel() const { return focus_; }

    // Marks the whole window for presentation.
    void Invalidate() {
        dirty_ = true;
        wholeDirty_ = true;
    }
    // Marks an area (window pixels) for presentation; panels call it through
    // Panel::Invalidate. Areas far apart are presented each on its own.
    void InvalidateArea(Rect area);
    bool NeedsPresent() const { return dirty_; }
    // Composites the shown panels in z-order (and the tooltip) over what was invalidated and
    // puts that on screen. Does nothing unless something was invalidated. Returns whether it
    // presented.
    bool Present();
    // The area the last presentation composed and put on screen (the rectangle holding them,
    // when it was several), and the pixels it composed.
    Rect LastPresentedArea() const { return presentedArea_; }
    long long LastPresentedPixels() const { return presentedPixels_; }
    // The last presented picture.
    const Surface& Frame() const { return frame_; }
    // A copy of what the window shows on the display (scaled, with any border); empty
    // without a window surface.
    Surface ScreenPicture() const;
    std::uint64_t PresentCount() const { return presentCount_; }

    // The tooltip being shown, or empty.
    const std::string& ShownToolTip() const { return shownTip_; }
    static constexpr std::uint32_t kToolTipDelayMs = 500;

    // For the platform layer: called when a panel leaves this window, and when a panel's
    // cursor changed.
    void ForgetPanel(Panel* p);
    void RefreshCursor();
    std::uint32_t SdlId() const { return sdlId_; }
    struct Impl;
    Impl& GetImpl() const { return *impl_; }

private:
    // The client pixels whose blocks lie wholly on the window surface (all of them unless the
    // surface is smaller than the picture).
    Rect WholeBlocksOnScreen() const;
    // Composes and puts on screen each of areas; the whole client area when whole.
    void PresentAreas(bool whole, const std::vector<Rect>& areas);
    // Fits the picture's scale and place to the window surface; true when its place on the
    // surface changed since the last presentation (the surface then needs all of it).
    bool FitToScreen();
    // Composes the panels (and the tooltip) over area of the frame.
    void ComposeFrame(Rect area);
    // Puts area of the frame on the window surface, scaled; whole adds the border and shows the
    // surface, else the area waits in the list that PresentAreas shows at once.
    void PutOnScreen(Rect area, bool whole);
    void UpdateHover(int x, int y);
    void TipTick();
    // True when the event was put aside (deliver runs it later).
    template <typename Deliver>
    bool HoldBack(Deliver&& deliver);

    EventLoop& loop_;
    Panel root_;
    std::unique_ptr<Impl> impl_;
    std::uint32_t sdlId_ = 0;
    bool visible_ = false;
    bool topmost_ = false;
    bool active_ = false;
    bool fullscreen_ = false;
    bool desktopFullscreen_ = false;
    Size desktop_;         // the display a desktop full screen covers
    int windowScale_ = 1;  // the scale in window mode
    int scale_ = 1;        // the scale shown now
    Point offset_;
    bool dirty_ = true;
    bool wholeDirty_ = true;  // beyond dirtyArea_: the whole window, border included
    AreaSet dirtyAreas_{8};
    Rect presentedArea_;
    long long presentedPixels_ = 0;
    Surface frame_;
    std::uint64_t presentCount_ = 0;
    Point pointer_;
    ButtonMask held_ = 0;
    Panel* capture_ = nullptr;
    Panel* hover_ = nullptr;
    Panel* focus_ = nullptr;
    Panel* pressed_ = nullptr;  // for click detection
    std::string shownTip_;
    Point tipAt_;
};

// The scale a dialog of that client size opens at: the asked one, lowered until the dialog
// fits area (unless area is empty), at least 1.
int DialogScale(Size client, int scale, Size area);

// The size of the desktop (the display's own mode).
Size DesktopSize();
// The part of the desktop that windows may use (without panels and docks).
Size UsableDesktopSize();

// The game window that has the input focus, or nullptr (another application is active).
Window* ActiveWindow();

}  // namespace platform
