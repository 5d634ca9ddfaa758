// SPDX-License-Identifier: GPL-3.0-or-later
// What the game rules ask of the windows that show the game; the shell implements it, tests and
// window-less runs use a stand-in. The game's state itself lives in the world.
#pragma once

#include <string>

namespace rules {

// Calls arrive on the game's one thread; none of these may call back into the rules (the rules
// walk their containers while they call them).
class GameHost {
public:
    virtual ~GameHost() = default;

    virtual void ShowMessage(const std::string& text) = 0;  // message window: Message, ShowWindow
    virtual void PlaySound(const std::string& name) = 0;  // a sound effect ("ERROR", "BUILD", ...)
    virtual void Render() = 0;                            // composes one frame
    virtual void EnableAnimationTimer(bool on) = 0;       // switches the animation timer on or off
    virtual bool ScrollTimerEnabled() const = 0;          // a drag scroll is running
    // A game day has passed: the debug text shows the frame statistics of the day just ended,
    // and the counting starts afresh.
    virtual void DayPassed() = 0;
    // The town's news ticker shows the text, over and over; an empty text clears it.
    virtual void ShowNews(const std::string& text) { (void)text; }
    virtual int ViewWidth() const = 0;   // inner width of the map view (640)
    virtual int ViewHeight() const = 0;  // inner height of the map view (454)
};

}  // namespace rules
