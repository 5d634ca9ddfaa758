// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what each combination of arguments asks for, and the texts it prints.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "shell/CommandLine.h"

namespace shell {
namespace {

using Action = CommandLine::Action;

// Runs ParseCommandLine over a table of argument lists and compares the action, the error text and
// the display mode it returns. A row is one Case: the arguments and the whole expected answer. A
// second test looks at the usage and version texts, pinning their first lines exactly and the rest
// only by phrases.
struct Case {
    std::vector<std::string_view> arguments;
    Action action;
    // Empty when neither display option is given, 0 for --window and 1 for --fullscreen.
    std::optional<std::int16_t> displayMode;
    std::string error;
};

TEST(CommandLineTest, ReadsEachCombinationOfArguments) {
    // The rows fix an order of precedence: a bad or contradictory argument refuses the whole line
    // wherever it stands, then help wins over version, and version over playing. A lone "-" counts
    // as an argument, while "-x" counts as an option.
    const Case cases[] = {
        {{}, Action::Play, std::nullopt, ""},
        {{"--window"}, Action::Play, 0, ""},
        {{"--fullscreen"}, Action::Play, 1, ""},
        {{"--window", "--window"}, Action::Play, 0, ""},
        {{"--help"}, Action::ShowHelp, std::nullopt, ""},
        {{"-h"}, Action::ShowHelp, std::nullopt, ""},
        {{"--version"}, Action::ShowVersion, std::nullopt, ""},
        {{"--version", "--help"}, Action::ShowHelp, std::nullopt, ""},
        {{"--fullscreen", "--version"}, Action::ShowVersion, 1, ""},
        {{"--bogus"}, Action::Refuse, std::nullopt, "unknown option '--bogus'"},
        {{"-x"}, Action::Refuse, std::nullopt, "unknown option '-x'"},
        {{"--help=all"}, Action::Refuse, std::nullopt, "unknown option '--help=all'"},
        {{"--Window"}, Action::Refuse, std::nullopt, "unknown option '--Window'"},
        // An unknown option is refused even where --help or --version would end the run.
        {{"--help", "--bogus"}, Action::Refuse, std::nullopt, "unknown option '--bogus'"},
        {{"--bogus", "--version"}, Action::Refuse, std::nullopt, "unknown option '--bogus'"},
        {{"map.mdb"}, Action::Refuse, std::nullopt, "unexpected argument 'map.mdb'"},
        {{"-"}, Action::Refuse, std::nullopt, "unexpected argument '-'"},
        {{""}, Action::Refuse, std::nullopt, "unexpected argument ''"},
        {{"--window", "--fullscreen"},
         Action::Refuse,
         std::nullopt,
         "--window and --fullscreen exclude each other"},
        {{"--fullscreen", "--help", "--window"},
         Action::Refuse,
         std::nullopt,
         "--window and --fullscreen exclude each other"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (std::string_view a : c.arguments) {
            shown += " [" + std::string(a) + "]";
        }
        // The brackets make an empty argument visible: {""} is traced as "arguments: []", no
        // arguments at all as "arguments:".
        SCOPED_TRACE("arguments:" + shown);
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.error, c.error);
        // A refused line promises no display mode, so its value is left unchecked.
        if (c.action != Action::Refuse) {
            EXPECT_EQ(line.displayMode, c.displayMode);
        }
    }
}

TEST(CommandLineTest, TheUsageListsEveryOptionAndTheVersionNamesTheLicence) {
    const std::string usage = UsageText();
    // Searching backwards from position 0 can match only at the very start, so this tests how the
    // text begins.
    EXPECT_EQ(usage.rfind("Usage: tolvane [OPTION]\n", 0), 0u) << usage;
    for (const char* option : {"--window", "--fullscreen", "-h, --help", "--version"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
    const std::string banner = VersionBanner();
    EXPECT_EQ(banner.rfind("Quenmar Tolvane 1.0.0\n", 0), 0u) << banner;
    EXPECT_NE(banner.find("Licence: GNU GPL, version 3 or later"), std::string::npos) << banner;
}

}  // namespace
}  // namespace shell
