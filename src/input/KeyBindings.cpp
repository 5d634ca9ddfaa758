// SPDX-License-Identifier: GPL-3.0-or-later
// The command table and the reading of keys.ini into bindings.
#include "input/KeyBindings.h"

#include <iterator>
#include <sstream>

#include "data/Ini.h"
#include "platform/Strings.h"

namespace input {

namespace {

constexpr std::string_view kSection = "Keys";

// A command for a window of its own is one line here, its toolbar button doing the rest:
// {"Finances", "FINANCES", "F2"}.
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
    {"Pause", "", "P"},
    {"Picture", "", "F12"},
    {"MapPicture", "", "Shift+F12"},
};
constexpr std::size_t kCommandCount = std::size(kCommands);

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

KeyBindings KeyBindings::Defaults() {
    std::vector<std::string> notes;
    return Read({}, notes);
}

KeyBindings KeyBindings::Read(std::string_view iniText, std::vector<std::string>& notes) {
    KeyBindings b;
    std::vector<bool> given(kCommandCount, false);
    for (const KeyCommand& c : kCommands) {
        b.bindings_.push_back({&c, std::nullopt});
    }
    std::istringstream in{std::string(iniText)};
    data::ForEachIniValue(
        in, [&](std::string_view section, std::string_view key, std::string_view value) {
            if (!platform::EqualsIgnoreCase(section, kSection)) {
                return true;
            }
            const std::string line = std::string(key) + "=" + std::string(value);
            const KeyCommand* command = FindKeyCommand(key);
            if (command == nullptr) {
                notes.push_back("keys.ini: no command is called \"" + std::string(key) + "\"");
                return true;
            }
            const std::size_t index = static_cast<std::size_t>(command - kCommands);
            if (given[index]) {
                notes.push_back("keys.ini: " + line + " left out, " + std::string(command->name) +
                                " was given a key before");
                return true;
            }
            if (value.empty()) {
                given[index] = true;  // the player wants no key for it
                return true;
            }
            const std::optional<KeyChord> chord = ParseKeyChord(value);
            if (!chord) {
                notes.push_back("keys.ini: no key is called \"" + std::string(value) + "\", " +
                                std::string(command->name) + " keeps its key");
                return true;
            }
            if (ReservedKey(*chord)) {
                notes.push_back("keys.ini: " + line + " left out, the game keeps " +
                                KeyChordName(*chord) + " for itself");
                return true;
            }
            if (const KeyCommand* holder = b.Holder(*chord)) {
                notes.push_back("keys.ini: " + line + " left out, " + KeyChordName(*chord) +
                                " already runs " + std::string(holder->name));
                return true;
            }
            given[index] = true;
            b.bindings_[index].chord = chord;
            return true;
        });
    // The commands without a line of their own keep their defaults where still free.
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        if (given[i]) {
            continue;
        }
        const KeyChord chord = *ParseKeyChord(kCommands[i].defaultKey);
        if (const KeyCommand* holder = b.Holder(chord)) {
            notes.push_back("keys.ini: " + std::string(kCommands[i].name) + " has no key, " +
                            KeyChordName(chord) + " runs " + std::string(holder->name));
            continue;
        }
        b.bindings_[i].chord = chord;
    }
    return b;
}

const KeyCommand* KeyBindings::Holder(const KeyChord& chord) const {
    for (const Binding& binding : bindings_) {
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
