// SPDX-License-Identifier: GPL-3.0-or-later
// QuestionWindow: a small window in the tool windows' frame that asks the player and offers
// buttons.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/LineButton.h"
#include "ui/ToolWindow.h"

namespace ui {

namespace tool_windows {
inline const ToolWindowStyle kQuestion{
    "Tolvane", {132, 132, 132}, {168, 168, 168}, {100, 100, 100}, 266, 0, 187, 200, false};
}  // namespace tool_windows

// The question is a state, not a wait: Ask shows it and returns; the answer comes later through
// the callback, once, with the index of the pressed button. The close box answers
// CancelIndex(), the last button; Enter answers DefaultIndex(), the choice that loses nothing.
class QuestionWindow : public ToolWindow {
public:
    static constexpr int kMaxButtons = 3;
    static constexpr int kButtonWidth = 74;  // at least; wider for a longer caption
    static constexpr int kButtonHeight = 20;

    QuestionWindow(platform::Panel& host, platform::EventLoop& loop,
                   const ToolWindowStyle& style = tool_windows::kQuestion);

    // Lays the window out for the text and the buttons (one to kMaxButtons labels), makes it
    // visible in front, and remembers whom to tell. `defaultIndex` is the button Enter presses
    // (outside the buttons: the first). A question still open is replaced without an answer.
    void Ask(std::string text, std::vector<std::string> labels,
             std::function<void(int answer)> answered, int defaultIndex = 0);
    // Hides the window and gives the answer; nothing when no question is open.
    void Answer(int index);

    bool Open() const { return Visible() && answered_ != nullptr; }
    const std::string& Text() const { return text_; }
    int ButtonCount() const { return static_cast<int>(labels_.size()); }
    int CancelIndex() const { return ButtonCount() - 1; }
    int DefaultIndex() const { return defaultIndex_; }
    const LineButton& Button(int index) const {
        return *buttons_.at(static_cast<std::size_t>(index));
    }

protected:
    void AfterClose() override;
    void PaintContent(platform::Surface& s) override;

private:
    std::vector<std::string> Lines() const;

    std::string text_;
    std::vector<std::string> labels_;
    std::function<void(int)> answered_;
    int defaultIndex_ = 0;
    std::array<std::unique_ptr<LineButton>, kMaxButtons> buttons_;
};

}  // namespace ui
