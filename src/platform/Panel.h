// SPDX-License-Identifier: GPL-3.0-or-later
// A child control of a window: a rectangle with its own persistent picture and input handlers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Surface.h"
#include "platform/Types.h"

namespace platform {

class Cursor;
class Window;

// Panels form a tree below a window's root panel. A panel does not own its children: a child
// registers with its parent when attached and leaves it when destroyed. Children are kept in
// z-order, back to front. Each panel owns a Surface the size of the panel that keeps whatever
// was drawn into it ("picture box"); call Invalidate after drawing so the window presents it.
// Mouse coordinates handed to the handlers are local to the panel.
class Panel {
public:
    Panel();
    explicit Panel(Panel& parent);
    Panel(Panel& parent, Rect bounds);
    virtual ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    // Attaches to a new parent (nullptr detaches), in front of its other children.
    void SetParent(Panel* parent);
    Panel* Parent() const { return parent_; }
    const std::vector<Panel*>& Children() const { return children_; }
    // The window this panel is shown in (through its ancestors), or nullptr.
    Window* GetWindow() const;

    int X() const { return bounds_.x; }
    int Y() const { return bounds_.y; }
    int Width() const { return bounds_.w; }
    int Height() const { return bounds_.h; }
    Rect Bounds() const { return bounds_; }
    void Move(int x, int y);
    // Resizing keeps the drawing where the sizes overlap; new area gets the background.
    void Resize(int w, int h);
    void SetBounds(Rect r);
    // Position of the panel's top-left corner in window pixels.
    Point WindowPosition() const;
    Point ToLocal(Point windowPoint) const;

    void SetVisible(bool visible);
    bool Visible() const { return visible_; }
    // Visible itself and all its ancestors up to a window's root.
    bool Shown() const;
    void BringToFront();
    void SendToBack();

    // The panel's picture. Draw into it, then Invalidate.
    Surface& Canvas() { return canvas_; }
    const Surface& Canvas() const { return canvas_; }
    void SetBackground(Rgb c) { background_ = c; }
    Rgb Background() const { return background_; }
    // Fills the picture with the background colour and invalidates.
    void Clear();
    // When set, pixels of this colour in the picture let what lies behind show through.
    void SetTransparentKey(std::optional<Rgb> key);
    std::optional<Rgb> TransparentKey() const { return transparentKey_; }
    // Marks the panel's shown area for the window's next presentation (but for what opaque
    // panels in front of it cover: that does not change on screen).
    void Invalidate();
    // The same for a part of it (panel pixels).
    void InvalidateArea(Rect area);
    // Where the panel shows, in window pixels, cut to every ancestor; empty while hidden.
    Rect ShownArea() const;

    // nullptr: the parent's cursor (the system arrow at the root).
    void SetCursor(const Cursor* cursor);
    const Cursor* GetCursor() const { return cursor_; }
    void SetToolTip(std::string text) { toolTip_ = std::move(text); }
    const std::string& ToolTip() const { return toolTip_; }

    // A panel that ignores the mouse lets presses fall through to what lies behind it.
    void SetMouseTransparent(bool t) { mouseTransparent_ = t; }
    bool MouseTransparent() const { return mouseTransparent_; }
    // A focusable panel takes the keyboard focus when pressed.
    void SetFocusable(bool f) { focusable_ = f; }
    bool Focusable() const { return focusable_; }
    void Focus();
    bool HasFocus() const;
    // Whether typed keys go into the panel as text (a text box one can write in): while such a
    // panel has the focus, keys are its and run no command of the game's.
    virtual bool TakesText() const { return false; }

    // Input handlers. The virtual functions call the matching std::function when it is set,
    // so a panel can be customised either by deriving or by assigning.
    virtual void OnMouseDown(MouseButton b, int x, int y);
    // A press on this panel or on any panel inside it, before the pressed panel's OnMouseDown.
    virtual void OnPressInside(MouseButton b);
    virtual void OnMouseMove(ButtonMask held, int x, int y);
    virtual void OnMouseUp(MouseButton b, int x, int y);
    virtual void OnClick(MouseButton b);  // press and release on this panel
    virtual void OnDoubleClick(MouseButton b, int x, int y);
    virtual void OnMouseEnter();
    virtual void OnMouseLeave();
    // A turn of the mouse wheel over the panel, in notches: dy > 0 away from the player, dx > 0
    // to the right; shift tells whether Shift was held. Returns whether the panel used it: a
    // turn nobody uses goes on to the parent. The default uses it when onMouseWheel is set.
    virtual bool OnMouseWheel(int dx, int dy, bool shift);
    virtual void OnKeyDown(const KeyEvent& e);
    virtual void OnKeyPress(char c);  // typed character (Return is '\r', Backspace '\b')
    // Text the system's text input typed (one key, or what an input method composed), as
    // UTF-8. The default hands each ASCII character to OnKeyPress and drops the rest.
    virtual void OnTextInput(const std::string& utf8);
    virtual void OnGotFocus();
    virtual void OnLostFocus();
    virtual void OnResize();
    // Runs on a panel and on each of its descendants when SetVisible shows or hides it or one
    // of its ancestors (a descendant hidden itself stays hidden and is not told).
    virtual void OnShownChanged();

    std::function<void(MouseButton, int, int)> onMouseDown;
    std::function<void(ButtonMask, int, int)> onMouseMove;
    std::function<void(MouseButton, int, int)> onMouseUp;
    std::function<void(MouseButton)> onClick;
    std::function<void(MouseButton, int, int)> onDoubleClick;
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseLeave;
    std::function<void(int dx, int dy, bool shift)> onMouseWheel;
    std::function<void(const KeyEvent&)> onKeyDown;
    std::function<void(char)> onKeyPress;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    std::function<void()> onResize;
    std::function<void()> onShownChanged;

    // The topmost shown, mouse-accepting panel under a point in this panel's coordinates
    // (this panel itself when no child is hit), or nullptr when outside.
    Panel* HitTest(int x, int y);
    // Composites this panel and its shown children onto target at (ox, oy) (clipped to clip).
    void Composite(Surface& target, int ox, int oy, Rect clip) const;

private:
    friend class Window;
    // Shown and without a transparent key: its picture covers all that lies behind it.
    bool Opaque() const;
    // Marks area (window pixels) but for what opaque panels in front of this one cover.
    void InvalidateUncovered(Rect area) const;
    void Detach();
    void NotifyShownChanged();
    Panel* parent_ = nullptr;
    Window* window_ = nullptr;  // set on a window's root panel only
    std::vector<Panel*> children_;
    Rect bounds_;
    bool visible_ = true;
    Surface canvas_;
    Rgb background_{0, 0, 0};
    std::optional<Rgb> transparentKey_;
    const Cursor* cursor_ = nullptr;
    std::string toolTip_;
    bool mouseTransparent_ = false;
    bool focusable_ = false;
};

}  // namespace platform
