// SPDX-License-Identifier: GPL-3.0-or-later
// DebugWindow: the "Debug Information" tool window with its text box.
#pragma once

#include <optional>
#include <string>

#include "ui/ToolWindow.h"
#include "ui/widgets/MultiLineTextBox.h"

namespace ui {

class DebugWindow : public ToolWindow {
public:
    DebugWindow(platform::Panel& host, platform::EventLoop& loop,
                const ToolWindowStyle& style = tool_windows::kDebug);

    // Replaces the whole text (line breaks are CR LF). While the window is hidden the text is
    // only kept, and laid out when the window shows: the status changes every game day.
    void SetStatus(std::string text);
    const std::string& StatusText() const {
        return hiddenStatus_ ? *hiddenStatus_ : textBox_.Text();
    }
    widgets::MultiLineTextBox& TextBox() { return textBox_; }

protected:
    void OnShownChanged() override;

private:
    widgets::MultiLineTextBox textBox_;
    std::optional<std::string> hiddenStatus_;  // set while hidden, not yet in the text box
};

}  // namespace ui
