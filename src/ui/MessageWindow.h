// MessageWindow: the red message window that sizes itself to its text and closes after ten seconds.
#pragma once

#include <string>

#include "platform/Timer.h"
#include "ui/ToolWindow.h"

namespace ui {

class MessageWindow : public ToolWindow {
public:
    static constexpr int kLineHeight = 13;
    static constexpr std::uint32_t kCloseAfterMs = 10000;

    MessageWindow(platform::Panel& host, platform::EventLoop& loop,
                  const ToolWindowStyle& style = tool_windows::kMsgBox);

    // The text, lines separated by line breaks; sets the window's height.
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
    platform::Timer closeTimer_;
};

}  // namespace ui
