// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes over SDL, recorded (and printed) when there is no display.
#include "platform/MessageBox.h"

#include <SDL.h>

#include <iostream>
#include <memory>

#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/FallbackMessageWindow.h"
#include "platform/Platform.h"

namespace platform {

namespace {
std::optional<ShownMessage> gLast;

// SDL's own box (the X11 one) neither wraps nor fits itself to the screen: a long line runs
// off both edges. Breaks lines longer than this at blanks.
constexpr std::size_t kWrapColumn = 60;

std::string Wrapped(const std::string& text) {
    std::string out = text;
    std::size_t lineStart = 0, lastBlank = std::string::npos;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\n') {
            lineStart = i + 1;
            lastBlank = std::string::npos;
        } else if (out[i] == ' ') {
            lastBlank = i;
        }
        if (i - lineStart >= kWrapColumn && lastBlank != std::string::npos) {
            out[lastBlank] = '\n';
            lineStart = lastBlank + 1;
            lastBlank = std::string::npos;
        }
    }
    return out;
}

}  // namespace

void ShowMessageBox(const std::string& title, const std::string& text, MessageBoxIcon icon,
                    std::function<void()> onClosed) {
    gLast = ShownMessage{title, text};
    // Standard error keeps a copy whatever shows it (a terminal or a log outlives the box).
    std::cerr << title << ": " << text << '\n';
    if (IsHeadless() || !InitVideo()) {
        if (onClosed)
            onClosed();
        return;
    }
    const Uint32 flags = icon == MessageBoxIcon::Error     ? SDL_MESSAGEBOX_ERROR
                         : icon == MessageBoxIcon::Warning ? SDL_MESSAGEBOX_WARNING
                                                           : SDL_MESSAGEBOX_INFORMATION;
    if (SDL_ShowSimpleMessageBox(flags, title.c_str(), Wrapped(text).c_str(), nullptr) == 0) {
        if (onClosed)
            onClosed();
        return;
    }
    // The system has no way to show it (no helper program, no core X fonts): the game's own
    // window says it.
    if (EventLoop* loop = EventLoop::Current()) {
        ShowFallbackMessage(*loop, title, text, std::move(onClosed));
        return;
    }
    // No loop runs, so no handler can be waiting: a loop of its own runs until it is closed.
    RealClock clock;
    EventLoop ownLoop(clock);
    bool closed = false;
    ShowFallbackMessage(ownLoop, title, text, [&closed, &onClosed] {
        closed = true;
        if (onClosed)
            onClosed();
    });
    ownLoop.RunUntil([&closed] { return closed; });
}

std::optional<ShownMessage> LastMessageBox() {
    return gLast;
}

void ClearLastMessageBox() {
    gLast.reset();
}

}  // namespace platform
