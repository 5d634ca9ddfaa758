// WndDebug: the "Debug Information" tool window with its text box.
#pragma once

#include <string>

#include "controls/ToolWindow.h"
#include "platform/widgets/MultiLineTextBox.h"

namespace controls {

class WndDebug : public ToolWindow {
public:
    WndDebug(platform::Panel& host, platform::EventLoop& loop,
             const ToolWindowStyle& style = tool_windows::kDebug);

    // Replaces the whole text (line breaks are CR LF).
    void SetStatus(std::string text);
    const std::string& StatusText() const { return txtStatus_.Text(); }
    platform::widgets::MultiLineTextBox& TextBox() { return txtStatus_; }

private:
    platform::widgets::MultiLineTextBox txtStatus_;
};

}  // namespace controls
