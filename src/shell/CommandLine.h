// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --help, --version, --window and --fullscreen, read without side effects.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace shell {

// The exit status for arguments the game does not understand (as other command-line tools).
inline constexpr int kExitUsage = 2;

struct CommandLine {
    enum class Action {
        Play,         // start the game
        ShowHelp,     // print the usage and end
        ShowVersion,  // print the version and the licence and end
        Refuse,       // print the error and the usage and end with kExitUsage
    };
    Action action = Action::Play;
    // The display mode to start in without the launcher's choice: 0 window, 1 full screen.
    // Empty: the launcher asks.
    std::optional<std::int16_t> displayMode;
    // What was wrong with the arguments (Action::Refuse only), without the program's name.
    std::string error;
};

// Reads the arguments after the program's name. Every argument is looked at first, so an
// unknown one is refused even beside --help; otherwise --help wins over --version.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// The usage and the options, as --help prints them.
std::string UsageText();
// The version, the copyright and the licence, as --version prints them.
std::string VersionBanner();

}  // namespace shell
