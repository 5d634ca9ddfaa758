// ADAPTER: the stand-in tool windows' frame, content and message timer.
#include "shell/adapters/ToolWindows.h"

namespace shell::adapter {

namespace {
constexpr int kTitleHeight = 14;
constexpr int kLineHeight = 13;
constexpr int kBodyTop = 18;
}  // namespace

ToolWindow::ToolWindow(platform::Panel& parent, std::string caption, FrameColours colours, int w,
                       int h, int defaultX, int defaultY)
    : platform::Panel(parent, {defaultX, defaultY, w, h}),
      font_(platform::FontFace::Sans, 8.25f, true),
      caption_(std::move(caption)),
      colours_(colours),
      defaultX_(defaultX),
      defaultY_(defaultY) {
    SetBackground(colours.back);
    SetVisible(false);
    Paint();
}

void ToolWindow::ShowWindow() {
    BringToFront();
    SetVisible(true);
    Paint();
}

void ToolWindow::SetLines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    Paint();
}

void ToolWindow::OnMouseDown(platform::MouseButton b, int x, int y) {
    platform::Panel::OnMouseDown(b, x, y);
    BringToFront();
    if (b != platform::MouseButton::Left) {
        return;
    }
    if (x < 11 && y < kTitleHeight) {
        SetVisible(false);  // the close box
        return;
    }
    if (y >= kBodyTop && onLinePicked) {
        const int line = (y - kBodyTop) / kLineHeight;
        if (line < static_cast<int>(lines_.size())) {
            onLinePicked(line);
        }
    }
}

void ToolWindow::Paint() {
    auto& c = Canvas();
    if (!c.Valid()) {
        return;
    }
    const int w = Width(), h = Height();
    c.Clear(colours_.back);
    c.Line(0, 0, w, 0, colours_.light);
    c.Line(0, 13, w, 13, colours_.dark);
    c.Line(0, 14, w, 14, colours_.light);
    c.Line(0, h - 1, w, h - 1, colours_.dark);
    c.Line(0, 14, 0, h - 1, colours_.light);
    c.Line(10, 0, 10, 13, colours_.dark);
    c.Line(w - 1, 0, w - 1, h, colours_.dark);
    c.DrawText(font_, 3, 0, "x", {255, 255, 255});
    const int cx = (w - font_.TextWidth(caption_)) / 2;
    c.DrawText(font_, cx, 1, caption_, {0, 0, 0});
    c.DrawText(font_, cx, 0, caption_, {255, 255, 255});
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const int y = kBodyTop + kLineHeight * static_cast<int>(i);
        const int x = (w - font_.TextWidth(lines_[i])) / 2;
        c.DrawText(font_, x, y + 1, lines_[i], {0, 0, 0});
        c.DrawText(font_, x, y, lines_[i], {255, 255, 255});
    }
    Invalidate();
}

MessageWindow::MessageWindow(platform::Panel& parent, platform::EventLoop& loop)
    : ToolWindow(parent, "Message", {{224, 0, 0}, {252, 100, 88}, {160, 0, 0}}, 266, 37, 174, 228),
      tmrClose_(loop, 10000, [this] {
          tmrClose_.SetEnabled(false);
          SetVisible(false);
      }) {
    SetMessage(message_);
}

void MessageWindow::SetMessage(const std::string& text) {
    message_ = text;
    std::vector<std::string> lines;
    std::size_t pos = 0;
    for (;;) {
        const auto br = text.find("\r\n", pos);
        lines.push_back(text.substr(pos, br == std::string::npos ? std::string::npos : br - pos));
        if (br == std::string::npos) {
            break;
        }
        pos = br + 2;
    }
    Resize(266, kLineHeight * static_cast<int>(lines.size()) + 16 + 8);
    SetLines(std::move(lines));
}

void MessageWindow::ShowWindow() {
    ToolWindow::ShowWindow();
    tmrClose_.SetEnabled(false);
    tmrClose_.SetEnabled(true);
}

}  // namespace shell::adapter
