// SPDX-License-Identifier: GPL-3.0-or-later
// MessageWindow: the red message window that sizes itself to its text and closes after ten seconds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Timer.h"
#include "ui/ToolWindow.h"

namespace ui {

class MessageWindow : public ToolWindow {
public:
    static constexpr int kLineHeight = 13;
    static constexpr std::uint32_t kCloseAfterMs = 10000;

    MessageWindow(platform::Panel& host, platform::EventLoop& loop,
                  const ToolWindowStyle& style = tool_windows::kMsgBox);

    // The text, lines separated by line breaks; sets the window's height. A line wider than the
    // window's own width widens it (up to the width of the window it lies in, keeping it inside
    // that window); a line wider still is wrapped at blanks. Nothing is ever cut off.
    const std::string& Message() const { return message_; }
    void SetMessage(std::string text);

    // ShowWindow shows it; the ten-second countdown starts over when the show flash ends.
    bool CloseTimerRunning() const { return closeTimer_.Enabled(); }

protected:
    void AfterShow() override;
    void AfterClose() override;
    void PaintContent(platform::Surface& s) override;

private:
    std::string message_ = "[ Message ]";
    std::vector<std::string> shownLines_;  // the message as laid out in the window
    int baseWidth_;                        // the style's width, for messages that fit it
    // Where the window stood before a large message pushed it to stay inside the main window.
    std::optional<platform::Point> pushedFrom_;
    platform::Timer closeTimer_;
};

}  // namespace ui
