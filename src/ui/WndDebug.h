// WndDebug: the "Debug Information" tool window with its text box.
#pragma once

#include <string>

#include "ui/ToolWindow.h"
#include "ui/widgets/MultiLineTextBox.h"

namespace ui {

class WndDebug : public ToolWindow {
public:
    WndDebug(platform::Panel& host, platform::EventLoop& loop,
             const ToolWindowStyle& style = tool_windows::kDebug);

    // Replaces the whole text (line breaks are CR LF).
    void SetStatus(std::string text);
    const std::string& StatusText() const { return textBox_.Text(); }
    widgets::MultiLineTextBox& TextBox() { return textBox_; }

private:
    widgets::MultiLineTextBox textBox_;
};

}  // namespace ui
