// SPDX-License-Identifier: GPL-3.0-or-later
// The scenario runner's script language: one command per line, parsed before anything runs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace shell {

enum class ScenarioCommand {
    Launcher,  // arg: "window", "fullscreen" or "exit"
    Move,      // x, y
    Press,     // button, x, y
    Release,   // button, x, y
    Click,     // button, x, y
    Wheel,     // notches (positive: away from the player), x, y
    Key,       // arg: the key name as written
    Wait,      // ms
    Shot,      // arg: path
    State,     // arg: path
    Expect,    // arg: key, value: the rest of the line
    Focus,     // arg: "in" or "out"
    Type,      // arg: the text (UTF-8), the rest of the line after one blank
};

enum class ScenarioButton { Left, Right };

struct ScenarioStep {
    ScenarioCommand command{};
    int line = 0;      // 1-based line number in the script
    std::string text;  // the line as written, without its line break
    std::string arg;
    std::string value;
    ScenarioButton button = ScenarioButton::Left;
    int x = 0;
    int y = 0;
    std::uint64_t ms = 0;
    int notches = 0;
    // Move, Press, Release, Click, Key, Type written after "queue": the events go into the queue
    // and are handled with whatever comes next, not at once.
    bool queued = false;
};

struct ScenarioParseError {
    int line = 0;
    std::string message;
};

// Parses a whole script. Blank lines and lines whose first non-blank character is '#' are
// skipped. Key names are checked later, when the runner delivers them.
std::variant<std::vector<ScenarioStep>, ScenarioParseError> ParseScenario(std::string_view text);

}  // namespace shell
