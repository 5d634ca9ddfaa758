// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's options and texts.
#include "shell/CommandLine.h"

#include "shell/Version.h"

namespace shell {

namespace {

// Turns the arguments into one decision for the caller and supplies the texts that go with it.
// ParseCommandLine collects flags and an optional mode, and leaves through Refused at the first
// argument it cannot accept, so a refusal carries an error but no display mode. Nothing here
// prints or exits; the caller acts on the returned action.
CommandLine Refused(std::string error) {
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    refused.error = std::move(error);
    return refused;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
    bool help = false;
    bool version = false;
    // Empty means that no mode option was given, which must stay distinct from window mode, whose
    // value is 0.
    std::optional<std::int16_t> mode;
    for (const std::string_view argument : arguments) {
        std::optional<std::int16_t> chosen;
        if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--window") {
            chosen = 0;
        } else if (argument == "--fullscreen") {
            // A lone "-" or an empty argument fails this test and is reported as an unexpected
            // argument instead.
            chosen = 1;
        } else if (argument.starts_with('-') && argument.size() > 1) {
            return Refused("unknown option '" + std::string(argument) + "'");
        } else {
            // The game opens no files given to it; a name here is a mistake worth saying.
            return Refused("unexpected argument '" + std::string(argument) + "'");
        }
        // Repeating one option is accepted: "--window --window" compares 0 with 0. "--window
        // --fullscreen" compares 1 with the stored 0 and is refused.
        if (chosen && mode && *chosen != *mode) {
            return Refused("--window and --fullscreen exclude each other");
        }
        if (chosen) {
            mode = chosen;
        }
    }
    CommandLine line;
    // The mode is kept even when help or version decides the action: "--help --window" gives
    // ShowHelp with mode 0, so the action has to be looked at first.
    line.displayMode = mode;
    if (help) {
        line.action = CommandLine::Action::ShowHelp;
    } else if (version) {
        line.action = CommandLine::Action::ShowVersion;
    }
    return line;
}

std::string UsageText() {
    return "Usage: tolvane [OPTION]\n"
           "Quenmar Tolvane, an isometric city-building game. Without an option the launcher\n"
           "asks for window or full screen mode.\n"
           "\n"
           "  --window      start in a window at once, without the launcher's choice\n"
           "  --fullscreen  start in full screen mode at once, without the launcher's choice\n"
           "  -h, --help    show this help and exit\n"
           "  --version     show the version and the licence and exit\n";
}

std::string VersionBanner() {
    return "Quenmar Tolvane " + VersionNumber() +
           "\n"
           "Copyright (C) 2026 the Tolvane developers\n" +
           std::string(kLicenceText) +
           " <https://www.gnu.org/licenses/gpl.html>\n"
           "This is free software: you are free to change and share it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace shell
