// SPDX-License-Identifier: GPL-3.0-or-later
// QuestionWindow: laying out the text and buttons, and handing the answer back.
#include "ui/QuestionWindow.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ui/ShadowText.h"
#include "ui/widgets/ClassicLook.h"
#include "ui/widgets/TextLayout.h"

namespace ui {

namespace {

constexpr int kTextTop = 20;
constexpr int kLineHeight = 13;
constexpr int kTextMargin = 8;     // left and right of the text
constexpr int kButtonGap = 8;      // between the buttons, above and below them
constexpr int kCaptionMargin = 6;  // left and right of a caption too long for kButtonWidth

}  // namespace

QuestionWindow::QuestionWindow(platform::Panel& host, platform::EventLoop& loop,
                               const ToolWindowStyle& style)
    : ToolWindow(host, loop, style) {
    for (int i = 0; i < kMaxButtons; ++i) {
        LineButtonProps props;
        props.ColorNormal = BackColor();
        props.ColorLight = LightColor();
        props.ColorDark = DarkColor();
        props.Caption = "";
        auto& button = buttons_[static_cast<std::size_t>(i)];
        button = std::make_unique<LineButton>(
            *this, loop, platform::Rect{0, 0, kButtonWidth, kButtonHeight}, props);
        button->SetVisible(false);
        button->onPressed = [this, i] { Answer(i); };
    }
    SetOwnHeight(kTextTop + kButtonHeight + 2 * kButtonGap);
}

std::vector<std::string> QuestionWindow::Lines() const {
    return widgets::WrapText(widgets::BoldDialogFont(), text_, Width() - 2 * kTextMargin);
}

void QuestionWindow::Ask(std::string text, std::vector<std::string> labels,
                         std::function<void(int answer)> answered, int defaultIndex) {
    if (labels.empty() || labels.size() > kMaxButtons) {
        return;
    }
    text_ = std::move(text);
    labels_ = std::move(labels);
    answered_ = std::move(answered);
    defaultIndex_ = defaultIndex >= 0 && defaultIndex < ButtonCount() ? defaultIndex : 0;

    const int lines = static_cast<int>(Lines().size());
    const int buttonTop = kTextTop + lines * kLineHeight + kButtonGap;
    const int count = ButtonCount();
    // A button is wider than the others only when its caption needs it.
    std::array<int, kMaxButtons> widths{};
    int rowWidth = (count - 1) * kButtonGap;
    for (int i = 0; i < count; ++i) {
        const LineButton& button = *buttons_[static_cast<std::size_t>(i)];
        const int caption = button.Font().TextWidth(labels_[static_cast<std::size_t>(i)]);
        widths[static_cast<std::size_t>(i)] = std::max(kButtonWidth, caption + 2 * kCaptionMargin);
        rowWidth += widths[static_cast<std::size_t>(i)];
    }
    int left = (Width() - rowWidth) / 2;
    for (int i = 0; i < kMaxButtons; ++i) {
        LineButton& button = *buttons_[static_cast<std::size_t>(i)];
        const bool used = i < count;
        button.SetVisible(used);
        if (used) {
            const int width = widths[static_cast<std::size_t>(i)];
            button.SetCaption(labels_[static_cast<std::size_t>(i)]);
            button.SetBounds({left, buttonTop, width, kButtonHeight});
            left += width + kButtonGap;
        }
    }
    const int height = buttonTop + kButtonHeight + kButtonGap;
    if (height != Height()) {
        SetOwnHeight(height);  // the resize repaints the frame
    } else {
        PaintFrame();
    }
    SetVisible(true);
    BringToFront();
}

void QuestionWindow::Answer(int index) {
    if (!answered_ || index < 0 || index >= ButtonCount()) {
        return;
    }
    Hide();
    // The answer may ask again; the callback is taken out first.
    auto answered = std::exchange(answered_, nullptr);
    answered(index);
}

void QuestionWindow::AfterClose() {
    // The close box has hidden the window already.
    if (answered_) {
        auto answered = std::exchange(answered_, nullptr);
        answered(CancelIndex());
    }
}

void QuestionWindow::PaintContent(platform::Surface& s) {
    const platform::Font font = widgets::BoldDialogFont();
    int y = kTextTop;
    for (const std::string& line : Lines()) {
        DrawShadowTextCentred(s, font, 0, y, Width(), line, widgets::kWhite);
        y += kLineHeight;
    }
}

}  // namespace ui
