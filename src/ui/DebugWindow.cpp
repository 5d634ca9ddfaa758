// SPDX-License-Identifier: GPL-3.0-or-later
// DebugWindow: the text box's set-up and the status text.
#include "ui/DebugWindow.h"

namespace ui {

DebugWindow::DebugWindow(platform::Panel& host, platform::EventLoop& loop,
                         const ToolWindowStyle& style)
    : ToolWindow(host, loop, style), textBox_(*this, {8, 24, 205, 127}) {
    textBox_.SetFont(platform::Font(platform::FaceForName("Courier New"), 8.25f));
    textBox_.SetBackColor({64, 64, 100});
    textBox_.SetForeColor({255, 255, 255});
    textBox_.SetReadOnly(false);  // the player may type; nothing reads it
    TrackFocus(textBox_);
    PaintFrame();
}

void DebugWindow::SetStatus(std::string text) {
    if (!Shown()) {
        hiddenStatus_ = std::move(text);
        return;
    }
    hiddenStatus_.reset();
    textBox_.SetText(std::move(text));
}

void DebugWindow::OnShownChanged() {
    ToolWindow::OnShownChanged();
    if (Shown() && hiddenStatus_) {
        textBox_.SetText(std::move(*hiddenStatus_));
        hiddenStatus_.reset();
    }
}

}  // namespace ui
