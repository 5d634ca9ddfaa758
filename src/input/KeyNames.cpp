// SPDX-License-Identifier: GPL-3.0-or-later
// The table of key names and the reading and writing of key chords.
#include "input/KeyNames.h"

#include <array>
#include <utility>

#include "platform/Strings.h"

namespace input {

namespace {

namespace keys = platform::keys;

// The named keys other than letters, digits and F1..F12, under SDL's names for them.
constexpr std::array<std::pair<std::string_view, int>, 26> kNamedKeys{{
    {"Backspace", keys::Backspace},
    {"Tab", keys::Tab},
    {"Return", keys::Return},
    {"Pause", keys::Pause},
    {"Escape", keys::Escape},
    {"Space", keys::Space},
    {"PageUp", keys::PageUp},
    {"PageDown", keys::PageDown},
    {"End", keys::End},
    {"Home", keys::Home},
    {"Left", keys::Left},
    {"Up", keys::Up},
    {"Right", keys::Right},
    {"Down", keys::Down},
    {"Insert", keys::Insert},
    {"Delete", keys::Delete},
    {"Keypad 0", 96},
    {"Keypad 1", 97},
    {"Keypad 2", 98},
    {"Keypad 3", 99},
    {"Keypad 4", 100},
    {"Keypad 5", 101},
    {"Keypad 6", 102},
    {"Keypad 7", 103},
    {"Keypad 8", 104},
    {"Keypad 9", 105},
}};

// The F keys are computed in both directions, which relies on their codes running on without a gap
// from keys::F1.
constexpr int kFunctionKeys = 12;

// The modifier prefixes, in the order KeyChordName writes them.
constexpr std::array<std::string_view, 3> kModifiers{"Ctrl", "Shift", "Alt"};

}  // namespace

KeyChord ChordOf(const platform::KeyEvent& e) {
    return KeyChord{e.key, e.ctrl, e.shift, e.alt};
}

std::optional<int> KeyCodeFromName(std::string_view name) {
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'a' && c <= 'z') {
            // Letter codes are the capitals, so "c" and "C" both give 67 and a chord compares
            // equal however the player wrote it.
            return c - 'a' + 'A';
        }
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            return c;
        }
        // The names in the table are all longer than one character, so there is nothing left to
        // search.
        return std::nullopt;
    }
    for (int n = 1; n <= kFunctionKeys; ++n) {
        if (platform::EqualsIgnoreCase(name, "F" + std::to_string(n))) {
            // "F12" matches at n = 12 and gives keys::F1 + 11.
            return keys::F1 + n - 1;
        }
    }
    for (const auto& [keyName, code] : kNamedKeys) {
        if (platform::EqualsIgnoreCase(name, keyName)) {
            return code;
        }
    }
    return std::nullopt;
}

// The reverse of KeyCodeFromName, with the same three groups of keys: letters and digits, F keys,
// then the table. A new named key needs only a row in the table to work both ways.
std::string KeyName(int code) {
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
        return std::string(1, static_cast<char>(code));
    }
    if (code >= keys::F1 && code < keys::F1 + kFunctionKeys) {
        return "F" + std::to_string(code - keys::F1 + 1);
    }
    for (const auto& [keyName, c] : kNamedKeys) {
        if (c == code) {
            return std::string(keyName);
        }
    }
    return {};
}

std::optional<KeyChord> ParseKeyChord(std::string_view text) {
    KeyChord chord;
    std::string_view rest = platform::Trim(text);
    for (;;) {
        // Each round cuts one modifier off the front. "Ctrl+Shift+S" sets ctrl and leaves
        // "Shift+S", then sets shift and leaves "S", where no plus is found and the loop ends with
        // the key name.
        const auto plus = rest.find('+');
        // A '+' at the very end belongs to no modifier ("Keypad +" is no key of the game's).
        if (plus == std::string_view::npos || plus + 1 == rest.size()) {
            break;
        }
        const std::string_view part = platform::Trim(rest.substr(0, plus));
        bool* flag = nullptr;
        if (platform::EqualsIgnoreCase(part, kModifiers[0])) {
            flag = &chord.ctrl;
        } else if (platform::EqualsIgnoreCase(part, kModifiers[1])) {
            flag = &chord.shift;
        } else if (platform::EqualsIgnoreCase(part, kModifiers[2])) {
            flag = &chord.alt;
        }
        // The flag doubles as the record of what was seen, so "Ctrl+Ctrl+S" fails on its second
        // round.
        if (flag == nullptr || *flag) {
            return std::nullopt;  // no modifier, or one given twice
        }
        *flag = true;
        rest = platform::Trim(rest.substr(plus + 1));
    }
    // Empty text and a lone "Ctrl+" both end up here and fail, since neither is a key's name.
    const std::optional<int> code = KeyCodeFromName(rest);
    if (!code) {
        return std::nullopt;
    }
    chord.key = *code;
    return chord;
}

std::string KeyChordName(const KeyChord& chord) {
    std::string name;
    // Paired with kModifiers by index, so both must keep the order Ctrl, Shift, Alt.
    const std::array<bool, 3> held{chord.ctrl, chord.shift, chord.alt};
    for (std::size_t i = 0; i < kModifiers.size(); ++i) {
        if (held[i]) {
            name += std::string(kModifiers[i]) + "+";
        }
    }
    // A code without a name adds nothing, so such a chord with ctrl held reads "Ctrl+", which
    // ParseKeyChord refuses.
    return name + KeyName(chord.key);
}

}  // namespace input
