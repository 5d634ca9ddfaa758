// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing of scenario scripts: every command form, comments, and the line of the first error.
#include <gtest/gtest.h>

#include "scenario/ScenarioScript.h"

namespace shell {
namespace {

// One script holds each command form, so the indexes below follow its order: the comment and the
// blank line yield no step, which leaves 12 steps from 14 lines.
TEST(ScenarioScript, ParsesEveryCommand) {
    const auto parsed = ParseScenario(
        "# a comment\n"
        "\n"
        "launcher window\r\n"
        "move 10 40\n"
        "  press left 100 200\n"
        "release right -5 300\n"
        "click left 1 2\n"
        "key Escape\n"
        "key Keypad Enter\n"
        "wait 1500\n"
        "shot out/frame.png\n"
        "state out/state 1.json\n"
        "expect date_text January 3, 2005\n"
        "expect balance 200000");
    ASSERT_TRUE(std::holds_alternative<std::vector<ScenarioStep>>(parsed));
    // std::get throws on the wrong alternative, so the assertion before it has to stay. The
    // reference points into parsed, which must outlive it.
    const auto& steps = std::get<std::vector<ScenarioStep>>(parsed);
    // Fatal, because the indexing below would run past the end of a shorter vector.
    ASSERT_EQ(steps.size(), 12u);
    EXPECT_EQ(steps[0].command, ScenarioCommand::Launcher);
    // This line ends in CR LF, so the carriage return must not end up in the argument.
    EXPECT_EQ(steps[0].arg, "window");
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].command, ScenarioCommand::Move);
    EXPECT_EQ(steps[1].x, 10);
    EXPECT_EQ(steps[1].y, 40);
    EXPECT_EQ(steps[2].command, ScenarioCommand::Press);
    EXPECT_EQ(steps[2].button, ScenarioButton::Left);
    EXPECT_EQ(steps[3].command, ScenarioCommand::Release);
    EXPECT_EQ(steps[3].button, ScenarioButton::Right);
    EXPECT_EQ(steps[3].x, -5);
    EXPECT_EQ(steps[4].command, ScenarioCommand::Click);
    EXPECT_EQ(steps[5].arg, "Escape");
    // Key names and paths run to the end of the line, so blanks inside them need no quotes.
    EXPECT_EQ(steps[6].arg, "Keypad Enter");
    EXPECT_EQ(steps[7].ms, 1500u);
    EXPECT_EQ(steps[8].arg, "out/frame.png");
    EXPECT_EQ(steps[9].arg, "out/state 1.json");
    EXPECT_EQ(steps[10].arg, "date_text");
    // Only the first blank after the field name separates; the value keeps its own blanks and
    // comma.
    EXPECT_EQ(steps[10].value, "January 3, 2005");
    EXPECT_EQ(steps[11].value, "200000");
    // The last line has no newline and must still be parsed.
    EXPECT_EQ(steps[11].line, 14);
}

TEST(ScenarioScript, ParsesWheelTurnsBothWays) {
    const auto parsed = ParseScenario("wheel 2 300 200\nwheel -1 10 40\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<ScenarioStep>>(parsed));
    const auto& steps = std::get<std::vector<ScenarioStep>>(parsed);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].command, ScenarioCommand::Wheel);
    EXPECT_EQ(steps[0].notches, 2);
    EXPECT_EQ(steps[0].x, 300);
    EXPECT_EQ(steps[0].y, 200);
    // The sign gives the direction of the turn, so a negative count is valid here, unlike in wait.
    EXPECT_EQ(steps[1].notches, -1);
}

TEST(ScenarioScript, TypeTakesTheRestOfTheLineAsWritten) {
    // A hex escape takes in every hex digit that follows. Here the r ends it; a letter from a to f
    // in its place would need a split literal.
    const auto parsed = ParseScenario(
        "type Z\xC3\xBCrich am See  \r\n"
        "  queue   type  two blanks before\n"
        "TYPE x\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<ScenarioStep>>(parsed));
    const auto& steps = std::get<std::vector<ScenarioStep>>(parsed);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].command, ScenarioCommand::Type);
    EXPECT_EQ(steps[0].arg, "Z\xC3\xBCrich am See  ");  // blanks after it are typed too
    EXPECT_FALSE(steps[0].queued);
    EXPECT_EQ(steps[1].command, ScenarioCommand::Type);
    EXPECT_EQ(steps[1].arg, " two blanks before");  // one blank parts it from the word
    EXPECT_TRUE(steps[1].queued);
    // Command words match in either case.
    EXPECT_EQ(steps[2].arg, "x");
}

TEST(ScenarioScript, ReportsTheFirstBadLine) {
    struct Case {
        const char* script;
        // Counted from 1 over the whole script, so a valid command or a comment ahead of the bad
        // line makes it 2.
        int line;
    };
    // The cases cover unknown words, missing or extra arguments, and malformed numbers;
    // 99999999999 is all digits but does not fit in 32 bits. Blanks alone are no argument for
    // state, and queue is refused before wait.
    const Case cases[] = {
        {"launcher window\njump 3\n", 2},
        {"launcher maximised", 1},
        {"launcher window extra", 1},
        {"move 10", 1},
        {"move 10 abc", 1},
        {"move 10 20 30", 1},
        {"# fine\npress middle 1 2", 2},
        {"click left 1.5 2", 1},
        {"wait", 1},
        {"wait -5", 1},
        {"wait 99999999999", 1},
        {"shot", 1},
        {"state   ", 1},
        {"expect balance", 1},
        {"key", 1},
        {"type", 1},
        {"move 1 2\ntype ", 2},
        {"queue type", 1},
        {"queue wait 10", 1},
        {"wheel 1 2", 1},
        {"wheel up 300 200", 1},
        {"wheel 1 300 200 4", 1},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseScenario(c.script);
        // One bad line turns the whole result into an error, even when valid steps come before it.
        ASSERT_TRUE(std::holds_alternative<ScenarioParseError>(parsed)) << c.script;
        EXPECT_EQ(std::get<ScenarioParseError>(parsed).line, c.line) << c.script;
        EXPECT_FALSE(std::get<ScenarioParseError>(parsed).message.empty());
    }
}

// A script without commands is a success with an empty list, not an error; a line of blanks counts
// as empty.
TEST(ScenarioScript, EmptyScriptHasNoSteps) {
    const auto parsed = ParseScenario("\n# only comments\n   \n");
    ASSERT_TRUE(std::holds_alternative<std::vector<ScenarioStep>>(parsed));
    EXPECT_TRUE(std::get<std::vector<ScenarioStep>>(parsed).empty());
}

}  // namespace
}  // namespace shell
