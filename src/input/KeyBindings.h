// SPDX-License-Identifier: GPL-3.0-or-later
// The game's commands that keys run, their default keys, and the bindings a player's keys.ini
// makes of them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "input/KeyNames.h"

namespace input {

// A command a key can run. One with a toolbar button runs as a click on that button would;
// the others are the shell's own (pause, pictures).
struct KeyCommand {
    std::string_view name;        // as keys.ini names it: "Construct"
    std::string_view button;      // its toolbar button's key ("CONSTRUCT"); empty for none
    std::string_view defaultKey;  // "C", "Ctrl+S"
};

// Every command, in the order keys.ini and the About window list them.
std::span<const KeyCommand> KeyCommands();
const KeyCommand* FindKeyCommand(std::string_view name);  // any letter case; nullptr if none

// Keys the game keeps for itself whatever keys.ini says: Esc, the arrows and Pause, with any
// modifiers.
bool ReservedKey(const KeyChord& chord);

// keys.ini as the game writes it on first use: "[Keys]" and one "Command=Key" line a command.
std::string DefaultKeysText();

class KeyBindings {
public:
    // Every command on its default key.
    static KeyBindings Defaults();
    // The bindings of a keys.ini text. A line with an unknown command, an unknown key name or a
    // reserved key is left out; a key that an earlier line took stays with that command; a
    // command given twice keeps its first line. A command left without a line of its own keeps
    // its default key while no other command holds it. Each refusal adds a line to notes.
    // An empty value leaves the command without a key.
    static KeyBindings Read(std::string_view iniText, std::vector<std::string>& notes);

    // The command on the key, or nullptr.
    const KeyCommand* CommandFor(const KeyChord& chord) const;
    // The key of a command, or nothing.
    std::optional<KeyChord> KeyOf(std::string_view command) const;
    // "Construct: C" lines in the table's order; a command without a key reads "(none)".
    std::vector<std::string> Lines() const;

private:
    struct Binding {
        const KeyCommand* command;
        std::optional<KeyChord> chord;
        bool given;  // a line of keys.ini settled its key (or that it has none)
    };
    const KeyCommand* Holder(const KeyChord& chord) const;
    // Takes one "Command=Key" line; why it was left out, or nothing when it was taken.
    std::optional<std::string> TakeLine(std::string_view key, std::string_view value);

    std::vector<Binding> bindings_;  // one per command, in the table's order
};

}  // namespace input
