// ADAPTER: stand-in floating tool windows (frame, caption, close box, ShowWindow, and a few
// lines of content) until the controls and windows branches deliver ToolWindow, WndMsgBox,
// WndDebug, WndBuildings, WndRoads, WndInfo and WndMusic; replace the uses, then delete this.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/EventLoop.h"
#include "platform/Font.h"
#include "platform/Panel.h"
#include "platform/Timer.h"

namespace shell::adapter {

struct FrameColours {
    platform::Rgb back, light, dark;
};

class ToolWindow : public platform::Panel {
public:
    ToolWindow(platform::Panel& parent, std::string caption, FrameColours colours, int w, int h,
               int defaultX, int defaultY);

    // Brings the window to the front and shows it.
    virtual void ShowWindow();
    int DefaultX() const { return defaultX_; }
    int DefaultY() const { return defaultY_; }
    const std::string& Caption() const { return caption_; }
    // The body text, one entry per line.
    void SetLines(std::vector<std::string> lines);
    const std::vector<std::string>& Lines() const { return lines_; }
    void OnMouseDown(platform::MouseButton b, int x, int y) override;

    // A press in the body at line index (0-based), for windows whose lines can be picked.
    std::function<void(int line)> onLinePicked;

protected:
    void Paint();
    platform::Font font_;

private:
    std::string caption_;
    FrameColours colours_;
    int defaultX_, defaultY_;
    std::vector<std::string> lines_;
};

// The message window: its height follows the text; it hides itself 10 s after ShowWindow.
class MessageWindow : public ToolWindow {
public:
    MessageWindow(platform::Panel& parent, platform::EventLoop& loop);
    void SetMessage(const std::string& text);
    const std::string& Message() const { return message_; }
    void ShowWindow() override;

private:
    std::string message_ = "[ Message ]";
    platform::Timer tmrClose_;
};

}  // namespace shell::adapter
