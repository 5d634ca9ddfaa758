// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own message window, for when the system cannot show a message box.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Font.h"
#include "platform/Panel.h"
#include "platform/Window.h"

namespace platform {

class EventLoop;

// A small window drawn with the game's own means: the title on its frame, the text wrapped in
// it, and an OK button. OK, Enter, Esc and the close box close it; it never waits for that
// itself, onClosed says when it happened.
class FallbackMessageWindow {
public:
    FallbackMessageWindow(EventLoop& loop, const std::string& title, const std::string& text);
    ~FallbackMessageWindow();
    FallbackMessageWindow(const FallbackMessageWindow&) = delete;
    FallbackMessageWindow& operator=(const FallbackMessageWindow&) = delete;

    // Shows it above every other window, with the focus.
    void Show();
    // Hides it and runs onClosed, once.
    void Close();
    bool Closed() const { return closed_; }

    Window& GetWindow() { return window_; }
    Rect OkBounds() const { return ok_.Bounds(); }

    std::function<void()> onClosed;

private:
    void PaintOk(bool pressed);

    Window window_;
    Panel ok_;
    Font font_;
    bool closed_ = false;
};

// Shows the window on the running loop and returns at once (with a handle that expires once the
// loop has released the window); the loop keeps the window until it is closed, then onClosed
// runs. A request to end the program closes it first, then goes on where it would have gone.
std::weak_ptr<FallbackMessageWindow> ShowFallbackMessage(EventLoop& loop, const std::string& title,
                                                         const std::string& text,
                                                         std::function<void()> onClosed);

}  // namespace platform
