// SPDX-License-Identifier: GPL-3.0-or-later
// The command table and the reading of keys.ini into bindings.
#include "input/KeyBindings.h"

#include <sstream>

#include "data/Ini.h"
#include "platform/Strings.h"

namespace input {

namespace {

// Turns the text of keys.ini into one binding per command and answers lookups by key and by
// command. Read first makes an empty binding for each row of the command table, lets TakeLine
// settle the commands the text names, then hands out defaults where the chord is still free.
// Bindings point into the static table and are found by row number, so bindings_ must keep the
// table's length and order. Holder is the duplicate check in both passes.
constexpr std::string_view kSection = "Keys";

// One line a command: its name in keys.ini, its toolbar button (none for the commands the shell
// runs itself), its default key.
constexpr KeyCommand kCommands[] = {
    {"Construct", "CONSTRUCT", "C"},
    {"Road", "ROAD", "R"},
    {"Blast", "BLAST", "B"},
    {"Information", "INFO", "I"},
    {"Map", "MAP", "M"},
    {"Music", "MUSIC", "J"},
    {"Debug", "DEBUG", "D"},
    {"About", "ABOUT", "F1"},
    {"Save", "SAVE", "Ctrl+S"},
    {"Load", "LOAD", "Ctrl+L"},
    {"Exit", "EXIT", "Ctrl+Q"},
    {"Finances", "", "F2"},
    {"Towns", "", "Ctrl+O"},
    {"Pause", "", "P"},
    {"Picture", "", "F12"},
    {"MapPicture", "", "Shift+F12"},
};

}  // namespace

std::span<const KeyCommand> KeyCommands() {
    return kCommands;
}

const KeyCommand* FindKeyCommand(std::string_view name) {
    for (const KeyCommand& c : kCommands) {
        if (platform::EqualsIgnoreCase(c.name, name)) {
            return &c;
        }
    }
    return nullptr;
}

bool ReservedKey(const KeyChord& chord) {
    namespace keys = platform::keys;
    switch (chord.key) {
        case keys::Escape:
        case keys::Left:
        case keys::Right:
        case keys::Up:
        case keys::Down:
        case keys::Pause:
            return true;
        default:
            return false;
    }
}

std::string DefaultKeysText() {
    std::string text = "[" + std::string(kSection) + "]\n";
    for (const KeyCommand& c : kCommands) {
        text += std::string(c.name) + "=" + std::string(c.defaultKey) + "\n";
    }
    return text;
}

// With no text no command is given a line, so the second pass of Read fills in the whole table.
// The notes are dropped: the table's defaults are all different, so none is refused.
KeyBindings KeyBindings::Defaults() {
    std::vector<std::string> notes;
    return Read({}, notes);
}

KeyBindings KeyBindings::Read(std::string_view iniText, std::vector<std::string>& notes) {
    KeyBindings b;
    for (const KeyCommand& c : kCommands) {
        // All rows must exist before the first line is read, because TakeLine indexes them and
        // Holder searches them.
        b.bindings_.push_back({&c, std::nullopt, false});
    }
    std::istringstream in{std::string(iniText)};
    data::ForEachIniValue(
        in, [&](std::string_view section, std::string_view key, std::string_view value) {
            if (platform::EqualsIgnoreCase(section, kSection)) {
                if (auto note = b.TakeLine(key, value)) {
                    notes.push_back("keys.ini: " + *note);
                }
            }
            return true;
        });
    // The commands without a line of their own keep their defaults where still free.
    for (Binding& binding : b.bindings_) {
        // Defaults wait until all lines are read, so a player's line beats a default. With only
        // "Road=C", Road holds C, Construct finds its default taken and stays without a key, and a
        // note says so.
        if (binding.given) {
            continue;
        }
        // Dereferenced without a test: each default in the table must be a chord ParseKeyChord can
        // read.
        const KeyChord chord = *ParseKeyChord(binding.command->defaultKey);
        if (const KeyCommand* holder = b.Holder(chord)) {
            notes.push_back("keys.ini: " + std::string(binding.command->name) + " has no key, " +
                            KeyChordName(chord) + " runs " + std::string(holder->name));
        } else {
            binding.chord = chord;
        }
    }
    return b;
}

std::optional<std::string> KeyBindings::TakeLine(std::string_view key, std::string_view value) {
    const std::string line = std::string(key) + "=" + std::string(value);
    const KeyCommand* command = FindKeyCommand(key);
    if (command == nullptr) {
        return "no command is called \"" + std::string(key) + "\"";
    }
    // FindKeyCommand returns a pointer into kCommands, so the difference is the row: "Blast" gives
    // 2, the third binding.
    Binding& binding = bindings_[static_cast<std::size_t>(command - kCommands)];
    // A refused line leaves given false, so a later line for the same command can still be taken,
    // and failing that its default applies.
    if (binding.given) {
        return line + " left out, " + std::string(command->name) + " was given a key before";
    }
    if (value.empty()) {
        binding.given = true;  // the player wants no key for it
        return std::nullopt;
    }
    const std::optional<KeyChord> chord = ParseKeyChord(value);
    if (!chord) {
        return "no key is called \"" + std::string(value) + "\", " + std::string(command->name) +
               " keeps its key";
    }
    if (ReservedKey(*chord)) {
        return line + " left out, the game keeps " + KeyChordName(*chord) + " for itself";
    }
    // Defaults are not handed out yet, so only chords from earlier lines can clash here.
    if (const KeyCommand* holder = Holder(*chord)) {
        return line + " left out, " + KeyChordName(*chord) + " already runs " +
               std::string(holder->name);
    }
    binding.given = true;
    binding.chord = chord;
    return std::nullopt;
}

const KeyCommand* KeyBindings::Holder(const KeyChord& chord) const {
    for (const Binding& binding : bindings_) {
        // A binding without a chord equals no chord, so keyless commands are passed over.
        // Modifiers count too: S and Ctrl+S are different keys.
        if (binding.chord == chord) {
            return binding.command;
        }
    }
    return nullptr;
}

const KeyCommand* KeyBindings::CommandFor(const KeyChord& chord) const {
    return Holder(chord);
}

std::optional<KeyChord> KeyBindings::KeyOf(std::string_view command) const {
    for (const Binding& binding : bindings_) {
        if (platform::EqualsIgnoreCase(binding.command->name, command)) {
            return binding.chord;
        }
    }
    // The result is the same for an unknown command and for one without a key.
    return std::nullopt;
}

std::vector<std::string> KeyBindings::Lines() const {
    std::vector<std::string> lines;
    for (const Binding& binding : bindings_) {
        lines.push_back(std::string(binding.command->name) + ": " +
                        (binding.chord ? KeyChordName(*binding.chord) : "(none)"));
    }
    return lines;
}

}  // namespace input
