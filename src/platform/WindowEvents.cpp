// SPDX-License-Identifier: GPL-3.0-or-later
// Translation of SDL's input and window events into the windows' Dispatch* calls.
#include <SDL.h>

#include <algorithm>

#include "platform/EventLoopImpl.h"
#include "platform/TextInput.h"
#include "platform/Window.h"

namespace platform {

namespace {

// A wheel event's notch count, limited so that flipping its sign or scaling it by a few lines
// cannot overflow (SDL passes on whatever the driver or a synthetic event reports).
int BoundedNotches(Sint32 notches) {
    // The range is -65536 to 65536. A reported -2147483648 becomes -65536, which can be negated,
    // while the raw value has no positive counterpart in 32 bits.
    constexpr Sint32 kLimit = 1 << 16;
    return int(std::clamp(notches, -kLimit, kLimit));
}

// A linear search by SDL's window id. Null means that no window in the list has the id, and every
// case of TranslateSdlEvent that looks up a window drops its event then, so events that carry no
// known id do nothing.
Window* FindWindow(EventLoop& loop, Uint32 id) {
    for (Window* w : loop.GetImpl().windows)
        if (w->SdlId() == id)
            return w;
    return nullptr;
}

// Any button other than right and middle counts as Left, which includes the extra side buttons
// that SDL reports.
MouseButton ToButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return MouseButton::Left;
    }
}

// The result does not depend on Shift: SDL names a letter key by its lower-case character, so the
// A key gives 65 ('A') with or without it. The range tests rely on SDL numbering each of these
// groups consecutively. 0 means that the key has no code here.
int ToKeyCode(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return 'A' + (k - SDLK_a);
    // SDL's codes for the digit keys are the ASCII characters, so the 7 key passes through as 55.
    if (k >= SDLK_0 && k <= SDLK_9)
        return int(k);
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return keys::F1 + (k - SDLK_F1);
    // Keypad 5 gives 97 + 4 = 101. Keypad 0 needs its own case below, because SDL numbers it after
    // keypad 9 and not before keypad 1.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return 97 + (k - SDLK_KP_1);  // numeric keypad 1..9
    switch (k) {
        case SDLK_KP_0:
            return 96;
        case SDLK_BACKSPACE:
            return keys::Backspace;
        case SDLK_TAB:
            return keys::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return keys::Return;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return keys::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return keys::Control;
        case SDLK_LALT:
        case SDLK_RALT:
            return keys::Alt;
        case SDLK_ESCAPE:
            return keys::Escape;
        case SDLK_PAUSE:
            return keys::Pause;
        case SDLK_SPACE:
            return keys::Space;
        case SDLK_PAGEUP:
            return keys::PageUp;
        case SDLK_PAGEDOWN:
            return keys::PageDown;
        case SDLK_END:
            return keys::End;
        case SDLK_HOME:
            return keys::Home;
        case SDLK_LEFT:
            return keys::Left;
        case SDLK_UP:
            return keys::Up;
        case SDLK_RIGHT:
            return keys::Right;
        case SDLK_DOWN:
            return keys::Down;
        case SDLK_INSERT:
            return keys::Insert;
        case SDLK_DELETE:
            return keys::Delete;
        default:
            return 0;
    }
}

// Keys that type a control character rather than text.
char ControlChar(SDL_Keycode k) {
    // 0 stands for no character, which lets the caller use the result directly as its condition.
    // Both Return and the keypad's Enter give '\r', matching the shared key code in ToKeyCode.
    switch (k) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return '\r';
        case SDLK_BACKSPACE:
            return '\b';
        case SDLK_ESCAPE:
            return 27;
        case SDLK_TAB:
            return '\t';
        default:
            return 0;
    }
}

}  // namespace

// Handles one event and calls straight into the window it belongs to, so the handlers have run by
// the time this returns. Event types without a case are ignored.
void TranslateSdlEvent(EventLoop& loop, const SDL_Event& e) {
    switch (e.type) {
        // Positions arrive in the window's pixels on the display; the panels see client pixels.
        case SDL_MOUSEBUTTONDOWN:
            if (Window* w = FindWindow(loop, e.button.windowID)) {
                const Point p = w->ToClient({e.button.x, e.button.y});
                // SDL counts successive clicks upwards without a limit of two; a third quick click
                // arrives as 3 and is passed on as 2, so the window sees only single or double.
                w->DispatchMouseDown(ToButton(e.button.button), p.x, p.y,
                                     e.button.clicks >= 2 ? 2 : 1);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (Window* w = FindWindow(loop, e.button.windowID)) {
                const Point p = w->ToClient({e.button.x, e.button.y});
                w->DispatchMouseUp(ToButton(e.button.button), p.x, p.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (Window* w = FindWindow(loop, e.motion.windowID)) {
                const Point p = w->ToClient({e.motion.x, e.motion.y});
                w->DispatchMouseMove(p.x, p.y);
            }
            break;
        case SDL_MOUSEWHEEL:
            if (Window* w = FindWindow(loop, e.wheel.windowID)) {
                // SDL marks the direction as flipped when the system has reversed the scroll
                // values; the factor turns them back, so 3 notches reported as flipped become -3.
                const int flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
                const Point p = w->ToClient({e.wheel.mouseX, e.wheel.mouseY});
                // The wheel event carries no modifier keys, so Shift is read from SDL's current
                // keyboard state. The notches are bounded before the multiplication, since the
                // sign change is what could overflow.
                w->DispatchMouseWheel(p.x, p.y, flip * BoundedNotches(e.wheel.x),
                                      flip * BoundedNotches(e.wheel.y),
                                      (SDL_GetModState() & KMOD_SHIFT) != 0);
            }
            break;
        case SDL_KEYDOWN:
            if (Window* w = FindWindow(loop, e.key.windowID)) {
                const SDL_Keycode k = e.key.keysym.sym;
                const Uint16 mod = e.key.keysym.mod;
                // The key code goes out before any character from the same event: Return gives a
                // KeyDown and then a KeyPress with '\r'. Key repeats are not filtered, so a held
                // key sends both again. A key without a code is still dispatched, with code 0.
                w->DispatchKeyDown(KeyEvent{ToKeyCode(k), (mod & KMOD_SHIFT) != 0,
                                            (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0});
                // These characters come from the key itself because SDL's text events deliver only
                // printable text.
                if (char c = ControlChar(k))
                    w->DispatchKeyPress(c);
                else if (k == SDLK_SPACE && (mod & (KMOD_CTRL | KMOD_ALT)) == 0 && !TextInputOn())
                    w->DispatchKeyPress(' ');  // no text comes now, and Space presses buttons
            }
            break;
        case SDL_TEXTINPUT:
            // Text comes only while a text box has the focus; Space typed before that was
            // already handed on from its key.
            if (Window* w = FindWindow(loop, e.text.windowID); w != nullptr && TextInputOn())
                w->DispatchTextInput(e.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (Window* w = FindWindow(loop, e.window.windowID)) {
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        w->DispatchFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        w->DispatchFocus(false);
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        w->DispatchCloseRequest();
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        w->DispatchMinimized(true);
                        break;
                    // SDL sends this after a maximized window returns to its normal size too, so a
                    // false can arrive without a true before it.
                    case SDL_WINDOWEVENT_RESTORED:
                        w->DispatchMinimized(false);
                        break;
                    case SDL_WINDOWEVENT_MOVED:
                        w->DispatchMoved();
                        break;
                    // Both only mark the window for redrawing.
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        w->Invalidate();
                        break;
                    default:
                        break;
                }
            }
            break;
        case SDL_QUIT:  // also what SIGTERM and SIGINT become
            // A handler set on the loop takes precedence over the windows. The empty test must
            // come before front(), which is undefined on an empty list; with no window left to
            // ask, the loop ends at once.
            if (loop.onQuitRequest)
                loop.onQuitRequest();
            else if (loop.GetImpl().windows.empty())
                loop.Quit();
            else
                loop.GetImpl().windows.front()->DispatchQuitRequest();
            break;
        default:
            break;
    }
}

}  // namespace platform
