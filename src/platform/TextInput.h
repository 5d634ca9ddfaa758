// SPDX-License-Identifier: GPL-3.0-or-later
// The system's text input (and its input method), on only while a text box has the focus.
#pragma once

namespace platform {

class EventLoop;

// Turns the system's text input on while the active window's focused panel is shown and takes
// text, and off otherwise: an input method then composes text only for a text box and leaves
// the game's keys alone. The loop calls it after each event and each round of processing.
void UpdateTextInput(const EventLoop& loop);
// Whether the system's text input is on (typed keys then also arrive as text).
bool TextInputOn();

}  // namespace platform
