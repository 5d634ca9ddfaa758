// MessageWindow: message text, its height and the close countdown.
#include "ui/MessageWindow.h"

#include "ui/ShadowText.h"

namespace ui {

namespace {

constexpr int kMessageTop = 18;
// The title label's height and the margin below the text.
constexpr int kTitleHeight = 16;
constexpr int kBottomMargin = 8;

}  // namespace

MessageWindow::MessageWindow(platform::Panel& host, platform::EventLoop& loop,
                             const ToolWindowStyle& style)
    : ToolWindow(host, loop, style), closeTimer_(loop, kCloseAfterMs, [this] {
          closeTimer_.SetEnabled(false);
          Hide();
      }) {
    SetMessage(message_);
}

void MessageWindow::SetMessage(std::string text) {
    message_ = std::move(text);
    const int lines = static_cast<int>(SplitLines(message_).size());
    const int height = lines * kLineHeight + kTitleHeight + kBottomMargin;
    if (height != Height())
        SetOwnHeight(height);  // the resize repaints the frame
    else
        PaintFrame();
}

// The ten seconds count from the end of the flash, when the message has fully appeared.
void MessageWindow::AfterShow() {
    closeTimer_.SetEnabled(false);
    closeTimer_.SetInterval(kCloseAfterMs);
    closeTimer_.SetEnabled(true);
}

void MessageWindow::AfterClose() {
    closeTimer_.SetEnabled(false);
}

void MessageWindow::PaintContent(platform::Surface& s) {
    const platform::Font font = widgets::BoldDialogFont();
    int y = kMessageTop;
    for (const std::string& line : SplitLines(message_)) {
        DrawShadowTextCentred(s, font, 0, y, Width(), line, platform::Rgb{255, 255, 255});
        y += kLineHeight;
    }
}

}  // namespace ui
