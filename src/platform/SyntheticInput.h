// SPDX-License-Identifier: GPL-3.0-or-later
// Input made up by a program instead of a person: the scenario runner's mouse and keys, posted
// to the event queue so they take the same path as real input.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace platform {

class Window;

// Positions are the window's client pixels (as its panels see them, whatever its scale).
// Each posts its events to the queue and calls delivered() after each one, so the caller can
// let the loop handle it before the next.
void PostMouseButton(const Window& window, MouseButton button, bool down, int x, int y,
                     const std::function<void()>& delivered);
void PostMouseMotion(const Window& window, int x, int y, const std::function<void()>& delivered);
// A turn of the wheel by dy notches (positive: away from the player) with the pointer at (x, y).
void PostMouseWheel(const Window& window, int dy, int x, int y,
                    const std::function<void()>& delivered);
// A key named as SDL names keys ("Escape", "Left", "a"), after any of the modifiers "Ctrl+",
// "Shift+" and "Alt+" ("Ctrl+Shift+S"), which are held while it is pressed: down, its text if
// it types one (none while Ctrl or Alt is held; a capital letter with Shift), up. False for a
// name no key has.
bool PostKeyPress(const Window& window, const std::string& name,
                  const std::function<void()>& delivered);
// Text as the system's text input delivers it (UTF-8, what an input method commits): as many
// text events as SDL's event holds, each ending on a whole character.
void PostText(const Window& window, const std::string& utf8,
              const std::function<void()>& delivered);
// The pieces PostText posts: none longer than maxBytes, none splitting a UTF-8 sequence (a
// sequence longer than maxBytes, which valid UTF-8 never has, goes whole on its own).
std::vector<std::string> SplitTextEvents(const std::string& utf8, std::size_t maxBytes);

}  // namespace platform
