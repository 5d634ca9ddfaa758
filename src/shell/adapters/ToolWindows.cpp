// ADAPTER: the stand-in tool windows' lines.
#include "shell/adapters/ToolWindows.h"

#include "controls/ShadowText.h"
#include "platform/widgets/ClassicLook.h"

namespace shell::adapter {

namespace {
// Draws lines of text in a tool window's body and reports which one was pressed. Painting and
// picking both work from kBodyTop and kLineHeight, so a change to either moves the text and its
// click area together.
constexpr int kBodyTop = 18;
constexpr int kLineHeight = 13;
}  // namespace

ListWindow::ListWindow(platform::Panel& host, platform::EventLoop& loop,
                       const controls::ToolWindowStyle& style)
    : controls::ToolWindow(host, loop, style) {
    PaintFrame();
}

void ListWindow::SetLines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    PaintFrame();
}

void ListWindow::OnMouseDown(platform::MouseButton b, int x, int y) {
    controls::ToolWindow::OnMouseDown(b, x, y);
    // The test on y must come before the division, which rounds towards zero: y = 10 would give -8
    // / 13 = 0 and pick the first line.
    if (b == platform::MouseButton::Left && y >= kBodyTop && onLinePicked) {
        // For example, y = 44 gives (44 - 18) / 13 = 2, the third line.
        const int line = (y - kBodyTop) / kLineHeight;
        if (line < static_cast<int>(lines_.size())) {
            onLinePicked(line);
        }
    }
}

void ListWindow::PaintContent(platform::Surface& s) {
    const platform::Font font = platform::widgets::BoldDialogFont();
    int y = kBodyTop;
    for (const auto& line : lines_) {
        controls::DrawShadowTextCentred(s, font, 0, y, Width(), line, {255, 255, 255});
        y += kLineHeight;
    }
}

}  // namespace shell::adapter
