// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own message window, for when the system cannot show a message box.
#pragma once

#include <memory>
#include <string>

#include "platform/Font.h"
#include "platform/Panel.h"
#include "platform/Window.h"

namespace platform {

class EventLoop;

// A small modal window drawn with the game's own means: the title on its frame, the text
// wrapped in it, and an OK button. OK, Enter, Esc and the close box close it.
class FallbackMessageWindow {
public:
    FallbackMessageWindow(EventLoop& loop, const std::string& title, const std::string& text);
    ~FallbackMessageWindow();
    FallbackMessageWindow(const FallbackMessageWindow&) = delete;
    FallbackMessageWindow& operator=(const FallbackMessageWindow&) = delete;

    // Shows it above every other window with the focus and handles events until it is closed
    // (or the program is asked to end).
    void RunModal();
    void Close();
    bool Closed() const { return closed_; }

    Window& GetWindow() { return window_; }
    Rect OkBounds() const { return ok_.Bounds(); }

private:
    void PaintOk(bool pressed);

    EventLoop& loop_;
    Window window_;
    Panel ok_;
    Font font_;
    bool closed_ = false;
};

}  // namespace platform
