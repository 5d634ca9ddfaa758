// ADAPTER: stand-in contents for the tool windows the windows and audio branches build
// (WndBuildings, WndRoads, WndInfo, WndMusic): the shared frame with a few lines of text that
// can be picked. Replace the uses when those branches are merged, then delete this file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/ToolWindow.h"

namespace shell::adapter {

class ListWindow : public controls::ToolWindow {
public:
    ListWindow(platform::Panel& host, platform::EventLoop& loop,
               const controls::ToolWindowStyle& style);

    // The body text, one entry per line.
    void SetLines(std::vector<std::string> lines);
    const std::vector<std::string>& Lines() const { return lines_; }
    void OnMouseDown(platform::MouseButton b, int x, int y) override;

    // A left press on a line of the body (0-based).
    std::function<void(int line)> onLinePicked;

protected:
    void PaintContent(platform::Surface& s) override;

private:
    std::vector<std::string> lines_;
};

}  // namespace shell::adapter
