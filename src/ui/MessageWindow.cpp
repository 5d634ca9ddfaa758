// SPDX-License-Identifier: GPL-3.0-or-later
// MessageWindow: message text, its height and the close countdown.
#include "ui/MessageWindow.h"

#include <algorithm>

#include "platform/TextWrap.h"
#include "ui/ShadowText.h"

namespace ui {

namespace {

constexpr int kMessageTop = 18;
// The title label's height and the margin below the text.
constexpr int kTitleHeight = 16;
constexpr int kBottomMargin = 8;
// Room left and right of the widest line of a message that widens the window.
constexpr int kSideMargin = 10;
// The frame's lines at the window's left and right edges.
constexpr int kEdge = 1;

}  // namespace

MessageWindow::MessageWindow(platform::Panel& host, platform::EventLoop& loop,
                             const ToolWindowStyle& style)
    : ToolWindow(host, loop, style),
      baseWidth_(style.width),
      closeTimer_(loop, kCloseAfterMs, [this] {
          closeTimer_.SetEnabled(false);
          Hide();
      }) {
    SetMessage(message_);
}

void MessageWindow::SetMessage(std::string text) {
    message_ = std::move(text);
    const platform::Font font = widgets::BoldDialogFont();
    const std::vector<std::string> lines = SplitLines(message_);
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, font.TextWidth(line));
    // Messages that fit keep the window's own width; a wider one widens it as far as the
    // window it lies in allows, and only beyond that are lines wrapped.
    const int room = Parent() ? Parent()->Width() : baseWidth_;
    // A line that fits the window's own width (edge to edge, as it always was drawn) keeps it.
    const bool fits = widest <= baseWidth_ - 2 * kEdge;
    const int width =
        fits ? baseWidth_
             : std::clamp(widest + 2 * kSideMargin, baseWidth_, std::max(baseWidth_, room));
    if (fits || widest + 2 * kSideMargin <= width) {
        shownLines_ = lines;
    } else {
        shownLines_ = platform::WrapText(font, message_, width - 2 * kSideMargin);
    }
    const int height =
        static_cast<int>(shownLines_.size()) * kLineHeight + kTitleHeight + kBottomMargin;
    if (width != Width() || height != Height())
        SetOwnSize(width, height);  // the resize repaints the frame
    else
        PaintFrame();
    // Kept inside the window it lies in; where a large message pushed it from, the next one
    // that fits there puts it back.
    if (Parent()) {
        const platform::Point from = pushedFrom_.value_or(platform::Point{X(), Y()});
        const int bottom = Parent()->Height();
        const int left = from.x + width > room ? std::max(0, room - width) : from.x;
        const int top = from.y + height > bottom ? std::max(0, bottom - height) : from.y;
        if (left != from.x || top != from.y)
            pushedFrom_ = from;
        else
            pushedFrom_.reset();
        if (left != X() || top != Y())
            Move(left, top);
    }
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
    for (const std::string& line : shownLines_) {
        DrawShadowTextCentred(s, font, 0, y, Width(), line, platform::Rgb{255, 255, 255});
        y += kLineHeight;
    }
}

}  // namespace ui
