// SPDX-License-Identifier: GPL-3.0-or-later
// Top-level windows: SDL window management, input dispatch to panels, tooltips, presentation.
#include "platform/Window.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Cursor.h"
#include "platform/EventLoopImpl.h"
#include "platform/Font.h"
#include "platform/Platform.h"
#include "platform/SdlInternal.h"
#include "platform/Timer.h"

namespace platform {

namespace {
// Where the last presentation put the picture: a change means the screen needs all of it.
struct ScreenLayout {
    // Part of the comparison because SDL can hand out a new window surface, and a new one of the
    // same size does not hold the earlier picture.
    const SDL_Surface* screen = nullptr;
    int width = 0, height = 0;
    int scale = 1;
    Point offset;
    friend bool operator==(const ScreenLayout&, const ScreenLayout&) = default;
};
}  // namespace

// The SDL-side state, kept out of the header. It owns the SDL window, which stays null when video
// could not start or the window could not be created, so the methods test it before each SDL call.
struct Window::Impl {
    SDL_Window* window = nullptr;
    // Kept here rather than asked of SDL, so that it also works without an SDL window.
    bool minimized = false;
    std::unique_ptr<Timer> tipTimer;
    // The number of HoldInput calls without a matching ReleaseInput yet; input flows again when it
    // is back at 0.
    int inputHolds = 0;
    // Each entry calls its Dispatch function again with copies of the original arguments, so
    // nothing in the queue depends on the caller's event still existing.
    std::deque<std::function<void()>> heldInput;
    bool delivering = false;     // ReleaseInput is delivering held events
    bool deliveringOne = false;  // one of them is being dispatched now
    ScreenLayout lastLayout;
    // Where a dialog's client area belongs on the display, and whether the window system has
    // yet to confirm it: a window manager may put the frame, not the client area, where a
    // window that was not shown yet was asked to go.
    std::optional<Point> dialogAt;
    bool dialogPlacePending = false;
    ~Impl() {
        if (window)
            SDL_DestroyWindow(window);
    }
};

namespace {

// Walks up from p, so a panel counts as within itself. A null p gives false, which lets
// ForgetPanel pass its pointers without testing them.
bool IsWithin(const Panel* p, const Panel* ancestor) {
    for (; p; p = p->Parent())
        if (p == ancestor)
            return true;
    return false;
}

// The nearest focusable panel, starting with p itself; null when neither it nor an ancestor takes
// the focus, and a press then leaves the focus where it was.
Panel* FocusTarget(Panel* p) {
    for (; p; p = p->Parent())
        if (p->Focusable())
            return p;
    return nullptr;
}

const Rgb kTipBack{255, 255, 225};
const Rgb kTipInk{0, 0, 0};
constexpr std::uint32_t kToolTipShowMs = 5000;

}  // namespace

Window::Window(EventLoop& loop, const WindowOptions& options)
    : loop_(loop), impl_(std::make_unique<Impl>()) {
    root_.window_ = this;
    root_.SetBackground(options.background);
    root_.SetBounds({0, 0, options.width, options.height});
    root_.Clear();
    // Without video the object still works: panels, dispatch and composing run on, while sdlId_
    // stays 0 and nothing reaches a screen.
    if (InitVideo()) {
        // Created hidden whatever the options say, so that Show is the one place that makes a
        // window visible and keeps visible_ in step with SDL.
        Uint32 flags = SDL_WINDOW_HIDDEN;
        if (!options.bordered)
            flags |= SDL_WINDOW_BORDERLESS;
        impl_->window =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
        if (impl_->window)
            sdlId_ = SDL_GetWindowID(impl_->window);
    }
    impl_->tipTimer = std::make_unique<Timer>(loop_, kToolTipDelayMs, [this] { TipTick(); });
    // The loop keeps a plain pointer that the destructor takes out again. It must be registered
    // before Show, since Raise and ActiveWindow find windows through this list.
    loop_.GetImpl().windows.push_back(this);
    if (options.visible)
        Show();
}

// Takes the window out of the loop's list first, so that nothing finds it there while it goes.
// Members are destroyed after this body in reverse order, impl_ with the SDL window before root_;
// clearing root_.window_ keeps the root from pointing at a half-destroyed window.
Window::~Window() {
    auto& windows = loop_.GetImpl().windows;
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
    capture_ = hover_ = focus_ = pressed_ = nullptr;
    root_.window_ = nullptr;
}

void Window::SetTitle(const std::string& title) {
    if (impl_->window)
        SDL_SetWindowTitle(impl_->window, title.c_str());
}

void Window::Show() {
    if (impl_->window)
        SDL_ShowWindow(impl_->window);
    visible_ = true;
    impl_->minimized = false;
    Invalidate();
    // Headless there is no window system to send a focus event, so showing activates the window
    // here.
    if (IsHeadless())
        Raise();
}

void Window::Hide() {
    if (impl_->window)
        SDL_HideWindow(impl_->window);
    visible_ = false;
    // Gives up the active state at once. If the window system reports the loss later,
    // DispatchFocus sees no change and onFocusLost is not called twice.
    if (active_)
        DispatchFocus(false);
}

void Window::Raise() {
    if (impl_->window && !IsHeadless()) {
        SDL_RaiseWindow(impl_->window);
        SDL_SetWindowInputFocus(impl_->window);
    }
    // The others lose the focus before this one gains it, so their onFocusLost handlers run first
    // and two windows do not count as active together. A hidden window is not activated.
    if (visible_ && !active_) {
        // Without a window manager raising is what activates a window; with one, its focus
        // events arrive a little later, and until then nothing would count as active.
        for (Window* w : loop_.GetImpl().windows)
            if (w != this && w->active_)
                w->DispatchFocus(false);
        DispatchFocus(true);
    }
}

void Window::SetTopmost(bool topmost) {
    // Asking again restacks the window under some window managers, over its own dialogs.
    if (topmost == topmost_)
        return;
    topmost_ = topmost;
    if (impl_->window)
        SDL_SetWindowAlwaysOnTop(impl_->window, topmost ? SDL_TRUE : SDL_FALSE);
}

void Window::SetModalFor(const Window& owner) {
    if (impl_->window && owner.impl_->window)
        SDL_SetWindowModalFor(impl_->window, owner.impl_->window);
}

void Window::SetScale(int n) {
    windowScale_ = std::max(n, 1);
    // In full screen only windowScale_ is stored; LeaveFullscreen copies it to scale_.
    if (fullscreen_)
        return;
    scale_ = windowScale_;
    offset_ = {};
    if (impl_->window) {
        SDL_SetWindowSize(impl_->window, ClientWidth() * scale_, ClientHeight() * scale_);
        SDL_SetWindowPosition(impl_->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    Invalidate();
    RefreshCursor();
}

// Lowers the asked scale to what fits the place's area, sizes the window, then either centres it
// on the display or puts it over its owner. Over an owner that is already on screen, a dialog not
// yet shown gets a provisional position that DispatchMoved corrects.
void Window::PlaceAsDialog(const DialogPlace& place) {
    windowScale_ = DialogScale({ClientWidth(), ClientHeight()}, place.scale, place.area);
    if (fullscreen_)
        return;
    scale_ = windowScale_;
    offset_ = {};
    if (impl_->window) {
        const Size size = ScreenSize();
        SDL_SetWindowSize(impl_->window, size.w, size.h);
        // An owner that is hidden or has no SDL window gives no useful position, so the dialog is
        // then centred on the display.
        SDL_Window* over = place.over && place.over->visible_ ? place.over->impl_->window : nullptr;
        if (!over) {
            impl_->dialogAt.reset();
            impl_->dialogPlacePending = false;
            SDL_SetWindowPosition(impl_->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        } else {
            SDL_Rect usable{};
            // SDL reports a negative display index on failure, which becomes display 0. If the
            // bounds cannot be had, usable stays empty and DialogOrigin does not clamp.
            if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(over), 0), &usable) !=
                0)
                usable = {};
            const Point at = DialogOrigin(place.over->AreaOnDisplay(), size,
                                          Rect{usable.x, usable.y, usable.w, usable.h});
            impl_->dialogAt = at;
            if (visible_) {
                // Shown, its frame is known: SDL places the client area.
                impl_->dialogPlacePending = false;
                SDL_SetWindowPosition(impl_->window, at.x, at.y);
            } else {
                // Not shown yet, the window manager may put the frame's corner where the window
                // is asked to go; the owner's frame is the best guess of the dialog's, and the
                // place is checked once the window manager has placed it (DispatchMoved).
                int top = 0, left = 0;
                if (SDL_GetWindowBordersSize(over, &top, &left, nullptr, nullptr) != 0)
                    top = left = 0;
                impl_->dialogPlacePending = true;
                // With a target of (300, 200) and an owner's frame 4 wide at the left and 30 high
                // at the top, this asks for (296, 170). If the frame's corner lands there, the
                // client area starts at (300, 200) as wanted.
                SDL_SetWindowPosition(impl_->window, at.x - left, at.y - top);
            }
        }
    }
    Invalidate();
    RefreshCursor();
}

Rect Window::AreaOnDisplay() const {
    if (!impl_->window)
        return {0, 0, ScreenSize().w, ScreenSize().h};
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(impl_->window, &x, &y);
    SDL_GetWindowSize(impl_->window, &w, &h);
    return {x, y, w, h};
}

// Corrects the place of a dialog that was positioned before it was shown. Moves that arrive while
// the window is still hidden leave the request pending.
void Window::DispatchMoved() {
    if (!impl_->dialogPlacePending || !impl_->dialogAt || !impl_->window || !visible_)
        return;
    // Cleared before the window is moved, so the correction happens at most once: the move event
    // it causes, or a later drag by the user, is not answered with another move.
    impl_->dialogPlacePending = false;
    const Point at = *impl_->dialogAt;
    if (const Rect now = AreaOnDisplay(); now.x != at.x || now.y != at.y)
        SDL_SetWindowPosition(impl_->window, at.x, at.y);  // shown now: SDL knows the frame
}

// A desktop full screen covers the display size kept in desktop_; in a switched mode the scale is
// 1, so the client size is the answer.
Size Window::ScreenSize() const {
    if (fullscreen_)
        return desktopFullscreen_ ? desktop_ : Size{ClientWidth(), ClientHeight()};
    return {ClientWidth() * scale_, ClientHeight() * scale_};
}

Point Window::ToClient(Point screen) const {
    // Division rounding down, also below zero. At scale 3 a distance of -1 gives -((1 + 2) / 3) =
    // -1, where plain division would give 0 and make a point left of the picture hit its first
    // column.
    auto down = [](int v, int n) { return v >= 0 ? v / n : -((-v + n - 1) / n); };
    return {down(screen.x - offset_.x, scale_), down(screen.y - offset_.y, scale_)};
}

// Half a block is added so that the result lies inside the block and ToClient leads back to the
// same pixel. At scale 3 and offset 10, client x 2 becomes 10 + 6 + 1 = 17, and (17 - 10) / 3 is 2
// again.
Point Window::ToScreen(Point client) const {
    return {offset_.x + client.x * scale_ + scale_ / 2, offset_.y + client.y * scale_ + scale_ / 2};
}

void Window::Minimize() {
    if (impl_->window)
        SDL_MinimizeWindow(impl_->window);
    impl_->minimized = true;
    // Headless no focus event follows, so the loss of focus is dispatched here.
    if (IsHeadless() && active_)
        DispatchFocus(false);
}

void Window::Restore() {
    if (impl_->window)
        SDL_RestoreWindow(impl_->window);
    impl_->minimized = false;
    Invalidate();
}

bool Window::Minimized() const {
    return impl_->minimized;
}

bool Window::SetFullscreenMode(int w, int h) {
    SDL_Window* win = impl_->window;
    if (!win || w <= 0 || h <= 0)
        return false;
    const int display = std::max(SDL_GetWindowDisplayIndex(win), 0);
    SDL_DisplayMode want{};
    want.w = w;
    want.h = h;
    SDL_DisplayMode closest{};
    if (!SDL_GetClosestDisplayMode(display, &want, &closest))
        return false;
    // SDL may answer with a larger mode than the one wanted; only an exact match is taken, and the
    // state of the window is still untouched at this point.
    if (closest.w != w || closest.h != h)
        return false;
    if (SDL_SetWindowDisplayMode(win, &closest) != 0)
        return false;
    if (SDL_SetWindowFullscreen(win, SDL_WINDOW_FULLSCREEN) != 0)
        return false;
    fullscreen_ = true;
    desktopFullscreen_ = false;
    // The mode itself does the enlarging, so the picture is shown unscaled. Should the surface
    // turn out larger, FitToScreen centres the picture at the next presentation.
    scale_ = 1;
    offset_ = {};
    Invalidate();
    RefreshCursor();
    return true;
}

bool Window::SetFullscreenDesktop(Size display) {
    const int cw = std::max(ClientWidth(), 1), ch = std::max(ClientHeight(), 1);
    // Checked before SDL is asked, so a display that is too small leaves the window as it was.
    if (display.w < cw || display.h < ch)
        return false;
    if (impl_->window && !IsHeadless()) {
        if (SDL_SetWindowFullscreen(impl_->window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            return false;
        // The window manager has the last word on the size the window gets.
        int w = 0, h = 0;
        SDL_GetWindowSize(impl_->window, &w, &h);
        // A size too small for the picture is not taken over, because the scale and offsets below
        // need at least scale 1 to fit; the caller's size is kept then.
        if (w >= cw && h >= ch)
            display = {w, h};
    }
    fullscreen_ = true;
    desktopFullscreen_ = true;
    desktop_ = display;
    // The smaller ratio decides, so both directions fit. A 640 x 480 client on 1920 x 1080 gives
    // min(3, 2) = 2, a picture of 1280 x 960, and the offsets below become 320 and 60.
    scale_ = std::max(1, std::min(display.w / cw, display.h / ch));
    offset_ = {(display.w - cw * scale_) / 2, (display.h - ch * scale_) / 2};
    Invalidate();
    RefreshCursor();
    return true;
}

void Window::LeaveFullscreen() {
    if (!fullscreen_)
        return;
    fullscreen_ = false;
    desktopFullscreen_ = false;
    scale_ = windowScale_;
    offset_ = {};
    if (impl_->window) {
        // Full screen is left before sizing, since a full-screen window takes its size from the
        // display and not from SDL_SetWindowSize.
        SDL_SetWindowFullscreen(impl_->window, 0);
        SDL_SetWindowSize(impl_->window, ClientWidth() * scale_, ClientHeight() * scale_);
        SDL_SetWindowPosition(impl_->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    Invalidate();
    RefreshCursor();
}

// Drops each pointer that leads to p or to a panel inside it, without calling handlers on them.
// The dispatch functions rely on this: after a handler returns, they compare capture_, hover_,
// focus_ or pressed_ with their local pointer to learn whether the panel is still there.
void Window::ForgetPanel(Panel* p) {
    if (IsWithin(capture_, p))
        capture_ = nullptr;
    if (IsWithin(pressed_, p))
        pressed_ = nullptr;
    if (IsWithin(hover_, p)) {
        hover_ = nullptr;
        if (!shownTip_.empty()) {
            shownTip_.clear();
            Invalidate();
        }
    }
    if (IsWithin(focus_, p))
        focus_ = nullptr;
}

void Window::RefreshCursor() {
    // The active cursor is shared by the windows, so one in the background must not change it.
    if (!active_ && !IsHeadless())
        return;
    // A captured panel sets the cursor even while the pointer is outside it. A panel without a
    // cursor of its own takes that of its nearest ancestor that has one.
    for (Panel* p = capture_ ? capture_ : hover_; p; p = p->Parent())
        if (p->GetCursor()) {
            SetActiveCursor(p->GetCursor(), scale_);
            return;
        }
    SetActiveCursor(nullptr);
}

void Window::SetFocusPanel(Panel* p) {
    if (p == focus_)
        return;
    Panel* old = focus_;
    // Set before either handler runs, so both see the new focus. If OnLostFocus moves the focus on
    // or removes p, the test below fails and p gets no OnGotFocus.
    focus_ = p;
    if (old)
        old->OnLostFocus();
    if (focus_ == p && p)
        p->OnGotFocus();
}

// Finds the panel under the point and, if it changed, ends the tooltip, restarts its delay and
// sends leave before enter. hover_ is updated first, so a handler that changes it again or
// destroys the new panel suppresses the enter.
void Window::UpdateHover(int x, int y) {
    Panel* hit = root_.HitTest(x, y);
    if (hit == hover_)
        return;
    Panel* old = hover_;
    hover_ = hit;
    if (!shownTip_.empty()) {
        shownTip_.clear();
        Invalidate();
    }
    impl_->tipTimer->SetEnabled(false);
    impl_->tipTimer->SetInterval(kToolTipDelayMs);
    if (hit && !hit->ToolTip().empty())
        impl_->tipTimer->SetEnabled(true);
    if (old)
        old->OnMouseLeave();
    if (hover_ == hit && hit)
        hit->OnMouseEnter();
    RefreshCursor();
}

// One timer serves both phases. With no tip showing, a tick ends the delay: it shows the tip and
// starts again with kToolTipShowMs. With a tip showing, the tick takes it away.
void Window::TipTick() {
    impl_->tipTimer->SetEnabled(false);
    if (!shownTip_.empty()) {  // shown long enough
        shownTip_.clear();
        Invalidate();
        return;
    }
    // The situation may have changed during the delay; no tip appears while a panel holds the
    // pointer.
    if (capture_ || !hover_ || hover_->ToolTip().empty())
        return;
    shownTip_ = hover_->ToolTip();
    tipAt_ = {pointer_.x, pointer_.y + 20};
    Invalidate();
    impl_->tipTimer->SetInterval(kToolTipShowMs);
    impl_->tipTimer->SetEnabled(true);
}

template <typename Deliver>
bool Window::HoldBack(Deliver&& deliver) {
    // A delivered event comes back through its own Dispatch function. Without this test it would
    // be queued again behind the remaining ones and never reach its panel.
    if (impl_->deliveringOne)
        return false;
    // Behind earlier held events, even between two holds, so that the order stays.
    if (impl_->inputHolds == 0 && impl_->heldInput.empty())
        return false;
    impl_->heldInput.emplace_back(std::forward<Deliver>(deliver));
    return true;
}

// The first press captures the panel under the pointer; presses of further buttons go to that same
// panel. Then the focus moves, the containers are told, and the panel gets the press.
void Window::DispatchMouseDown(MouseButton b, int x, int y, int clicks) {
    if (HoldBack([this, b, x, y, clicks] { DispatchMouseDown(b, x, y, clicks); }))
        return;
    pointer_ = {x, y};
    if (!shownTip_.empty()) {
        shownTip_.clear();
        Invalidate();
    }
    impl_->tipTimer->SetEnabled(false);
    Panel* target = capture_;
    if (!target) {
        UpdateHover(x, y);
        target = hover_;
        capture_ = target;
        pressed_ = target;
    }
    // Recorded even when no panel is hit, so that DispatchMouseUp can tell that the press was
    // seen.
    held_ |= Mask(b);
    if (!target)
        return;
    if (Panel* f = FocusTarget(target))
        SetFocusPanel(f);
    // The focus handlers may have destroyed the panel or ended its capture. The local pointer may
    // only be used while capture_ still equals it, hence the same test after each round of
    // handlers.
    if (capture_ != target)
        return;
    // Containers learn of presses on their controls (a tool window comes to the front).
    for (Panel* p = target; p && capture_ == target; p = p->Parent())
        p->OnPressInside(b);
    if (capture_ != target)
        return;
    const Point local = target->ToLocal(pointer_);
    target->OnMouseDown(b, local.x, local.y);
    // Comes after OnMouseDown, so a double click gives two presses and then this call. Only a
    // count of exactly 2 qualifies; a third quick press does not repeat it.
    if (clicks == 2 && capture_ == target)
        target->OnDoubleClick(b, local.x, local.y);
}

void Window::DispatchMouseMove(int x, int y) {
    if (HoldBack([this, x, y] { DispatchMouseMove(x, y); }))
        return;
    pointer_ = {x, y};
    if (capture_) {
        const Point local = capture_->ToLocal(pointer_);
        capture_->OnMouseMove(held_, local.x, local.y);
        return;
    }
    UpdateHover(x, y);
    // Read again rather than kept from before, since the leave and enter handlers may have changed
    // it.
    if (hover_) {
        if (shownTip_.empty() && !hover_->ToolTip().empty()) {
            impl_->tipTimer->SetEnabled(false);  // the delay counts from the last move
            impl_->tipTimer->SetInterval(kToolTipDelayMs);
            impl_->tipTimer->SetEnabled(true);
        }
        const Point local = hover_->ToLocal(pointer_);
        hover_->OnMouseMove(held_, local.x, local.y);
    }
}

// Delivers the release, and once the last button is up ends the capture, decides on a click and
// brings the hover up to date.
void Window::DispatchMouseUp(MouseButton b, int x, int y) {
    if (HoldBack([this, b, x, y] { DispatchMouseUp(b, x, y); }))
        return;
    pointer_ = {x, y};
    const bool wasHeld = (held_ & Mask(b)) != 0;
    held_ &= ~Mask(b);
    Panel* target = capture_;
    if (!target) {
        UpdateHover(x, y);
        // If the press was seen here but the capture has gone since, for instance because the
        // panel was destroyed, the release is not given to whatever panel now lies underneath.
        if (hover_ && !wasHeld) {
            const Point local = hover_->ToLocal(pointer_);
            hover_->OnMouseUp(b, local.x, local.y);
        }
        return;
    }
    // Ended before the handler runs, so OnMouseUp may already start something that captures anew;
    // target keeps the panel for the calls below.
    if (held_ == 0)
        capture_ = nullptr;
    const Point local = target->ToLocal(pointer_);
    target->OnMouseUp(b, local.x, local.y);
    // While another button is down the gesture goes on. The panel is only touched after pressed_
    // has been found equal to it. A release at local (-3, 5) is outside and gives no click;
    // OnClick gets the button released last.
    if (held_ == 0) {
        // The handler may have destroyed or hidden the panel; ForgetPanel then cleared pressed_.
        const bool click = pressed_ == target && target->Shown() && local.x >= 0 && local.y >= 0 &&
                           local.x < target->Width() && local.y < target->Height();
        pressed_ = nullptr;
        // A click needs the release over the pressed panel.
        if (click)
            target->OnClick(b);
        // The hover stood still during the capture, so it catches up here with the panel now under
        // the pointer.
        UpdateHover(pointer_.x, pointer_.y);
    }
}

void Window::DispatchKeyDown(const KeyEvent& e) {
    if (HoldBack([this, e] { DispatchKeyDown(e); }))
        return;
    if (onKeyPreview && onKeyPreview(e))
        return;
    (focus_ && focus_->Shown() ? focus_ : &root_)->OnKeyDown(e);
}

void Window::DispatchKeyPress(char c) {
    if (HoldBack([this, c] { DispatchKeyPress(c); }))
        return;
    if (onKeyPressPreview && onKeyPressPreview(c))
        return;
    (focus_ && focus_->Shown() ? focus_ : &root_)->OnKeyPress(c);
}

void Window::DispatchTextInput(const std::string& utf8) {
    if (HoldBack([this, utf8] { DispatchTextInput(utf8); }))
        return;
    Panel* target = focus_ && focus_->Shown() ? focus_ : &root_;
    if (!target->TakesText()) {
        // Bytes of 128 and more belong to multi-byte characters and are dropped, so the target
        // sees only ASCII. Each character passes through DispatchKeyPress and thereby
        // onKeyPressPreview, not onTextInputPreview.
        for (const char c : utf8)
            if (static_cast<unsigned char>(c) < 128)
                DispatchKeyPress(c);
        return;
    }
    if (onTextInputPreview && onTextInputPreview(utf8))
        return;
    target->OnTextInput(utf8);
}

void Window::DispatchFocus(bool gained) {
    // Raise and Hide change the state ahead of the window system; its later event then ends here
    // and the callbacks run once per change.
    if (gained == active_)
        return;
    active_ = gained;
    if (gained) {
        impl_->minimized = false;
        RefreshCursor();
        if (onFocusGained)
            onFocusGained();
    } else {
        if (!shownTip_.empty()) {
            shownTip_.clear();
            Invalidate();
        }
        if (onFocusLost)
            onFocusLost();
    }
}

void Window::DispatchMouseWheel(int x, int y, int dx, int dy, bool shift) {
    pointer_ = {x, y};
    Panel* target = capture_;
    if (!target) {
        UpdateHover(x, y);
        target = hover_;
    }
    // The walk ends at the first panel that returns true; if none does, the turn has no effect.
    for (Panel* p = target; p != nullptr; p = p->Parent()) {
        if (p->OnMouseWheel(dx, dy, shift))
            return;
    }
}

void Window::DispatchCloseRequest() {
    if (HoldBack([this] { DispatchCloseRequest(); }))
        return;
    if (onCloseRequest)
        onCloseRequest();
}

void Window::DispatchQuitRequest() {
    // A handler set here runs at once, even while input is held; the fallback waits like any close
    // request.
    if (onQuitRequest)
        onQuitRequest();
    else
        DispatchCloseRequest();
}

void Window::HoldInput() {
    ++impl_->inputHolds;
}

void Window::ReleaseInput() {
    // A release without a hold leaves the count at 0 rather than making it negative, which would
    // cancel a later hold.
    if (impl_->inputHolds > 0)
        --impl_->inputHolds;
    if (impl_->inputHolds > 0 || impl_->delivering)
        return;  // still held, or an outer release is delivering and goes on by itself
    impl_->delivering = true;
    // Both conditions are tested anew for each event, because a delivered one may hold the input
    // again; the rest then stays queued for the next release.
    while (impl_->inputHolds == 0 && !impl_->heldInput.empty()) {
        // Taken out of the queue before the call, so that an event handled inside it cannot find
        // and run the same entry again.
        std::function<void()> next = std::move(impl_->heldInput.front());
        impl_->heldInput.pop_front();
        impl_->deliveringOne = true;
        next();
        impl_->deliveringOne = false;
    }
    impl_->delivering = false;
}

bool Window::InputHeld() const {
    return impl_->inputHolds > 0;
}

std::size_t Window::HeldInputCount() const {
    return impl_->heldInput.size();
}

void Window::DispatchMinimized(bool minimized) {
    impl_->minimized = minimized;
    if (!minimized)
        Invalidate();
}

Surface Window::ScreenPicture() const {
    SDL_Surface* screen = impl_->window ? SDL_GetWindowSurface(impl_->window) : nullptr;
    if (!screen)
        return {};
    // Converts into a separate surface, so the picture does not change with later presentations.
    return WrapSurface(SDL_ConvertSurfaceFormat(screen, kSurfaceFormat, 0));
}

void Window::InvalidateArea(Rect area) {
    // Cut to the client area first; a change wholly outside it does not cause a presentation.
    area = Intersect(area, Rect{0, 0, ClientWidth(), ClientHeight()});
    if (area.Empty())
        return;
    dirty_ = true;
    dirtyAreas_.Add(area);
}

bool Window::Present() {
    if (!dirty_ || !visible_)
        return false;
    // Must come before anything is composed or copied: it may change scale_ and offset_, which the
    // steps after it use.
    const bool moved = FitToScreen();
    const bool whole = wholeDirty_ || moved || frame_.Width() != ClientWidth() ||
                       frame_.Height() != ClientHeight();
    // Taken before composing: what composing invalidates waits for the next presentation.
    std::vector<Rect> areas;
    if (!whole)
        areas = dirtyAreas_.Areas();
    dirty_ = false;
    wholeDirty_ = false;
    dirtyAreas_.Clear();
    PresentAreas(whole, areas);
    ++presentCount_;
    return true;
}

Rect Window::WholeBlocksOnScreen() const {
    const Rect client{0, 0, ClientWidth(), ClientHeight()};
    SDL_Surface* screen = impl_->window ? SDL_GetWindowSurface(impl_->window) : nullptr;
    if (!screen)
        return client;
    // Rounds up, as down rounds down, so cut blocks drop out at both edges. A surface 100 wide at
    // scale 3 and offset 0 gives x1 = 33: block 33 would need columns 99 to 101 and is left out.
    auto up = [](int v, int n) { return v >= 0 ? (v + n - 1) / n : -(-v / n); };
    auto down = [](int v, int n) { return v >= 0 ? v / n : -((-v + n - 1) / n); };
    const int x0 = up(-offset_.x, scale_), y0 = up(-offset_.y, scale_);
    const int x1 = down(screen->w - offset_.x, scale_), y1 = down(screen->h - offset_.y, scale_);
    return Intersect(client, Rect{x0, y0, x1 - x0, y1 - y0});
}

// For a whole presentation PutOnScreen also updates the window. For separate areas it only draws
// into the surface and returns the rectangle, and the update follows once at the end.
void Window::PresentAreas(bool whole, const std::vector<Rect>& areas) {
    const Rect client{0, 0, ClientWidth(), ClientHeight()};
    // A screen smaller than the picture shows only its blocks that fit whole: a cut block would
    // make the scaled copy round its source rows, differently for different areas.
    const Rect shown = WholeBlocksOnScreen();
    if (whole) {
        ComposeFrame(client);
        PutOnScreen(shown, true);
        presentedArea_ = client;
        presentedPixels_ = static_cast<long long>(client.w) * client.h;
        return;
    }
    presentedArea_ = {};
    presentedPixels_ = 0;
    std::vector<Rect> onScreen;
    for (const Rect& r : areas) {
        const Rect area = Intersect(r, client);
        if (area.Empty())
            continue;
        // Composed even where the screen cannot show it, so that the frame stays complete for
        // Frame().
        ComposeFrame(area);
        if (const Rect part = Intersect(area, shown); !part.Empty())
            if (const Rect put = PutOnScreen(part, false); !put.Empty())
                onScreen.push_back(put);
        presentedArea_ = Enclosing(presentedArea_, area);
        // Widened before multiplying, so that large areas do not overflow int. Areas that overlap
        // are counted each in full.
        presentedPixels_ += static_cast<long long>(area.w) * area.h;
    }
    // One update for all of them: the window system is waited for once.
    if (!onScreen.empty()) {
        std::vector<SDL_Rect> rects;
        for (const Rect& r : onScreen)
            rects.push_back({r.x, r.y, r.w, r.h});
        SDL_UpdateWindowSurfaceRects(impl_->window, rects.data(), int(rects.size()));
    }
}

bool Window::FitToScreen() {
    SDL_Surface* screen = impl_->window ? SDL_GetWindowSurface(impl_->window) : nullptr;
    if (!screen)
        return false;
    const int w = ClientWidth(), h = ClientHeight();
    // Sizes smaller than the client are not taken over, as not even scale 1 would fit; the same
    // arithmetic as in SetFullscreenDesktop then follows.
    if (desktopFullscreen_ && fullscreen_ && !IsHeadless() && screen->w >= w && screen->h >= h &&
        (screen->w != desktop_.w || screen->h != desktop_.h)) {
        // The window system gave the full-screen window another size after all.
        desktop_ = {screen->w, screen->h};
        scale_ = std::max(1, std::min(screen->w / w, screen->h / h));
        offset_ = {(screen->w - w * scale_) / 2, (screen->h - h * scale_) / 2};
    }
    if (fullscreen_ && !desktopFullscreen_)  // a mode larger than asked for
        offset_ = {std::max(0, (screen->w - w * scale_) / 2),
                   std::max(0, (screen->h - h * scale_) / 2)};
    const ScreenLayout layout{screen, screen->w, screen->h, scale_, offset_};
    if (layout == impl_->lastLayout)
        return false;
    impl_->lastLayout = layout;
    return true;
}

void Window::ComposeFrame(Rect area) {
    const int w = ClientWidth(), h = ClientHeight();
    if (frame_.Width() != w || frame_.Height() != h)
        frame_.Resize(w, h);
    // The panels come first and the tooltip after them, so it lies on top.
    root_.Composite(frame_, 0, 0, area);
    if (!shownTip_.empty()) {
        // Drawn again whole: the same pixels where the area did not reach it.
        static const Font tipFont(FontFace::Sans, 8.25f);
        const int tw = tipFont.TextWidth(shownTip_) + 6, th = tipFont.TextHeight() + 2;
        const int tx = std::clamp(tipAt_.x, 0, std::max(0, w - tw));
        // tipAt_ lies 20 below the pointer. If the tip would pass the bottom edge it goes 40
        // higher, 20 above the pointer: with a height of 480 and the pointer at 470, 490 becomes
        // 450.
        const int ty = tipAt_.y + th > h ? std::max(0, tipAt_.y - 40) : tipAt_.y;
        frame_.Fill({tx, ty, tw, th}, kTipBack);
        frame_.RectOutline({tx, ty, tw, th}, kTipInk);
        frame_.DrawText(tipFont, tx + 3, ty + 1, shownTip_, kTipInk);
    }
}

Rect Window::PutOnScreen(Rect area, bool whole) {
    SDL_Surface* screen = impl_->window ? SDL_GetWindowSurface(impl_->window) : nullptr;
    SDL_Surface* src = PlainSurface(frame_);
    if (!screen || !src)
        return {};
    const int sw = ClientWidth() * scale_, sh = ClientHeight() * scale_;
    const SDL_Rect picture{offset_.x, offset_.y, sw, sh};
    // Partial updates leave the border alone, since it only needs filling after the layout
    // changed. For a 1280 x 960 picture on 1920 x 1080 the strips are 60 high above and below and
    // 320 wide at the sides.
    if (whole && (screen->w != sw || screen->h != sh)) {
        // The border around the picture is black; only the border is filled, the picture
        // covers the rest.
        const SDL_Rect border[] = {
            {0, 0, screen->w, picture.y},
            {0, picture.y + sh, screen->w, screen->h - (picture.y + sh)},
            {0, picture.y, picture.x, sh},
            {picture.x + sw, picture.y, screen->w - (picture.x + sw), sh},
        };
        for (const SDL_Rect& r : border) {
            if (r.w > 0 && r.h > 0)
                SDL_FillRect(screen, &r, 0);
        }
    }
    SDL_Rect from{area.x, area.y, area.w, area.h};
    SDL_Rect to{picture.x + area.x * scale_, picture.y + area.y * scale_, area.w * scale_,
                area.h * scale_};
    if (scale_ == 1)
        SDL_BlitSurface(src, &from, screen, &to);
    else if (!BlitWholeScale(src, from, screen, to, scale_))
        SDL_BlitScaled(src, &from, screen, &to);  // nearest neighbour, clipped
    if (whole) {
        SDL_UpdateWindowSurface(impl_->window);
        return {0, 0, screen->w, screen->h};
    }
    // The scaled area, cut to the screen (a mode smaller than the picture).
    return Intersect(Rect{to.x, to.y, to.w, to.h}, Rect{0, 0, screen->w, screen->h});
}

int DialogScale(Size client, int scale, Size area) {
    scale = std::max(scale, 1);
    if (area.w <= 0 || area.h <= 0 || client.w <= 0 || client.h <= 0)
        return scale;
    // Whole-number division keeps the blocks whole. A 400 x 300 client asked for at scale 3 in
    // 1000 x 800 gives min(3, 2, 2) = 2; a dialog larger than the area still gets 1.
    return std::max(1, std::min({scale, area.w / client.w, area.h / client.h}));
}

Point DialogOrigin(Rect owner, Size dialog, Rect usable) {
    Point at{owner.x + (owner.w - dialog.w) / 2, owner.y + (owner.h - dialog.h) / 2};
    if (!usable.Empty()) {
        // The far edge is applied first and the near edge last, so a dialog wider than the usable
        // area starts at its left edge and runs over on the right. With x 220, width 400 and a
        // usable width of 500 from 0, x becomes 100.
        at.x = std::max(std::min(at.x, usable.x + usable.w - dialog.w), usable.x);
        at.y = std::max(std::min(at.y, usable.y + usable.h - dialog.h), usable.y);
    }
    return at;
}

Size DesktopSize() {
    SDL_DisplayMode mode{};
    // Display 0 is the one asked; an empty size tells the caller that none could be had.
    if (!InitVideo() || SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return {};
    return {mode.w, mode.h};
}

Size UsableDesktopSize() {
    SDL_Rect r{};
    // Falls back on the full desktop, which is itself empty if video cannot start.
    if (!InitVideo() || SDL_GetDisplayUsableBounds(0, &r) != 0)
        return DesktopSize();
    return {r.w, r.h};
}

Window* ActiveWindow() {
    EventLoop* loop = EventLoop::Current();
    // Without a current event loop there is no list of windows to search.
    if (!loop)
        return nullptr;
    for (Window* w : loop->GetImpl().windows)
        if (w->Active())
            return w;
    return nullptr;
}

}  // namespace platform
