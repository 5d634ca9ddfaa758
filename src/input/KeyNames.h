// SPDX-License-Identifier: GPL-3.0-or-later
// Keys by name as the player writes them in keys.ini: "C", "F12", "Ctrl+S", "Shift+F12".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Types.h"

namespace input {

// A key with the modifiers held: a platform::keys code ('A'..'Z', '0'..'9', keys::F1, ...).
struct KeyChord {
    int key = 0;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool operator==(const KeyChord&) const = default;
};

// The chord of a key press.
KeyChord ChordOf(const platform::KeyEvent& e);

// The code of a key named as SDL names keys ("A", "F1", "Escape", "PageUp", "Keypad 5"),
// without regard to letter case; nothing for a name no key of the game's has.
std::optional<int> KeyCodeFromName(std::string_view name);
// The name of a key code as SDL writes it ("C", "F12", "Space"); empty for a code without one.
std::string KeyName(int code);

// "Ctrl+Shift+S": any of Ctrl+, Shift+ and Alt+ (any letter case, any order, blanks around the
// parts allowed) before one key name. Nothing when the key name is unknown or missing.
std::optional<KeyChord> ParseKeyChord(std::string_view text);
// The chord as ParseKeyChord reads it, modifiers in the order Ctrl, Shift, Alt ("Ctrl+S").
std::string KeyChordName(const KeyChord& chord);

}  // namespace input
