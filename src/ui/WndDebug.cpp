// WndDebug: the text box's set-up and the status text.
#include "ui/WndDebug.h"

namespace ui {

WndDebug::WndDebug(platform::Panel& host, platform::EventLoop& loop, const ToolWindowStyle& style)
    : ToolWindow(host, loop, style), txtStatus_(*this, {8, 24, 205, 127}) {
    txtStatus_.SetFont(platform::Font(platform::FaceForName("Courier New"), 8.25f));
    txtStatus_.SetBackColor({64, 64, 100});
    txtStatus_.SetForeColor({255, 255, 255});
    txtStatus_.SetReadOnly(false);  // the player may type; nothing reads it
    TrackFocus(txtStatus_);
    PaintFrame();
}

void WndDebug::SetStatus(std::string text) {
    txtStatus_.SetText(std::move(text));
}

}  // namespace ui
