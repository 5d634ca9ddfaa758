// SPDX-License-Identifier: GPL-3.0-or-later
// The state report keeps every fixed key in every phase of a run, with the types it promises.
#include "GameFixture.h"
#include "scenario/ScenarioRunner.h"
#include "scenario/StateReport.h"

namespace shell::testing {
namespace {

using Json = nlohmann::ordered_json;

// Takes one program from its launcher through a game to the exit and builds a fresh report at each
// stage, so an earlier Json is a snapshot that later steps leave alone. The names below are the
// keys looked for at each of the three stages. A program must be started before StartGame can hand
// over its main window, and the reports are read from the same program even after it has ended.
// The last test leaves the program out and checks how the scenario runner compares a reported
// value with expected text.
const char* const kKeys[] = {"balance",
                             "date",
                             "date_text",
                             "balance_text",
                             "mX",
                             "mY",
                             "lmX",
                             "lmY",
                             "oX",
                             "oY",
                             "CurX",
                             "CurY",
                             "CX",
                             "CY",
                             "Tool",
                             "ToolActive",
                             "SelectionDrawn",
                             "PropCount",
                             "buildings",
                             "cells",
                             "CellList",
                             "animations",
                             "transactions",
                             "windows",
                             "message",
                             "info",
                             "debug_text",
                             "cursor",
                             "toolbar",
                             "selected_road",
                             "catalogue",
                             "sounds",
                             "music",
                             "settings",
                             "timers",
                             "display_mode",
                             "fullscreen"};

// A key whose value is null passes, since only its absence fails. Extra keys, such as "running" or
// "launcher", and the order of keys go unnoticed. The ASSERT leaves this helper alone, so the
// calling test carries on after it fails.
void ExpectEveryKey(const Json& state, const char* phase) {
    ASSERT_TRUE(state.is_object()) << phase;
    for (const char* key : kKeys) {
        EXPECT_TRUE(state.contains(key)) << phase << ": " << key;
    }
}

using StateReportTest = GameFixture;

TEST_F(StateReportTest, EveryKeyIsPresentFromTheLauncherToTheEnd) {
    Program& p = MakeProgram();
    p.Start();
    const Json atLauncher = BuildState(p);
    ExpectEveryKey(atLauncher, "launcher");
    // With no game yet the key stays and its value is null, so a reader can tell "no balance" from
    // a balance of 0.
    EXPECT_TRUE(atLauncher.at("balance").is_null());
    EXPECT_TRUE(atLauncher.at("windows").at("frmSplash").at("visible").get<bool>());

    MainWindow* main = StartGame(0);
    ASSERT_NE(main, nullptr);
    const Json inGame = BuildState(p);
    ExpectEveryKey(inGame, "game");
    EXPECT_EQ(inGame.at("balance"), Json(200000));
    EXPECT_TRUE(inGame.at("date").is_string());
    EXPECT_EQ(inGame.at("balance_text"), Json("Rs. 200,000"));
    EXPECT_EQ(inGame.at("ToolActive"), Json(false));
    EXPECT_EQ(inGame.at("cursor"), Json("CURSOR"));
    EXPECT_TRUE(inGame.at("buildings").is_array());
    EXPECT_TRUE(inGame.at("CellList").is_null());  // absent until the first object
    for (const char* name : {"WndBuildings", "WndRoads", "WndInfo", "WndDebug", "WndMsgBox",
                             "WndMusic", "frmSplash"}) {
        // Asserted because at() throws on a missing key; this way the failure names the window
        // instead. frmSplash is expected here too, although the game is already running.
        ASSERT_TRUE(inGame.at("windows").contains(name)) << name;
        const Json& w = inGame.at("windows").at(name);
        for (const char* field : {"visible", "x", "y", "w", "h"}) {
            EXPECT_TRUE(w.contains(field)) << name << "." << field;
        }
    }
    EXPECT_EQ(inGame.at("windows").at("WndRoads").at("x"), Json(384));
    EXPECT_EQ(inGame.at("toolbar").at("CONSTRUCT"), Json(false));
    EXPECT_EQ(inGame.at("timers").at("tmrScroll"), Json(false));
    // Settings are reported as text, so the number 0 would not compare equal here, nor would the
    // truth value true for "Sounds" below.
    EXPECT_EQ(inGame.at("settings").at("DisplayMode"), Json("0"));
    EXPECT_EQ(inGame.at("catalogue").at("selected"), Json("House1"));

    // Nothing was built, so EXIT has no question to ask and the very next report already shows the
    // end.
    main->ButtonClicked("EXIT", 0);
    const Json atEnd = BuildState(p);
    ExpectEveryKey(atEnd, "end");
    EXPECT_EQ(atEnd.at("running"), Json(false));
    EXPECT_EQ(atEnd.at("settings").at("Sounds"), Json("True"));
}

// The launcher's and About window's size on the display, at the scale they open at.
TEST_F(StateReportTest, TheLauncherTellsItsSizeOnTheDisplay) {
    Program& p = MakeProgram({{1920, 1080}, {640, 480}});
    p.Start();
    // The window is 555 x 185 at scale 1 and opens at scale 2 on this desktop: 2 * 555 = 1110 and
    // 2 * 185 = 370.
    EXPECT_EQ(BuildState(p).at("launcher").at("window_size"), Json::parse("[1110, 370]"));
    MainWindow* main = StartGame(0);
    ASSERT_NE(main, nullptr);
    // The key outlives the window with a null value; the About window fills it again below.
    EXPECT_TRUE(BuildState(p).at("launcher").is_null());
    main->ButtonClicked("ABOUT", 0);
    EXPECT_EQ(BuildState(p).at("launcher").at("window_size"), Json::parse("[1110, 370]"));
    // Splash() also reaches the About window, so one call changes the scale of either.
    p.Splash()->ChooseScale(1);
    EXPECT_EQ(BuildState(p).at("launcher").at("window_size"), Json::parse("[555, 185]"));
    EXPECT_EQ(BuildState(p).at("window_scale"), Json(1));
}

TEST(ScenarioExpect, ComparesNumbersTruthValuesNullAndText) {
    struct Case {
        Json actual;
        const char* expected;
        bool matches;
    };
    // Unquoted text is read as a number, truth value or null where it can be, and otherwise as
    // plain text; quotes force text. So 200000 matches 200000.0 but not "200000" in quotes, and
    // the text null needs its quotes to match.
    const Case cases[] = {
        {Json(200000), "200000", true},
        {Json(200000), "200000.0", true},
        {Json(1.5), "1.5", true},
        {Json(200000), "\"200000\"", false},
        {Json("2005-01-03"), "2005-01-03", true},
        {Json(true), "true", true},
        {Json(true), "false", false},
        {Json("true"), "true", false},
        {Json(), "null", true},
        {Json(0), "null", false},
        {Json("Rs. 200,000"), "Rs. 200,000", true},
        {Json("null"), "\"null\"", true},
        {Json::array(), "[]", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScenarioRunner::Matches(c.actual, c.expected), c.matches)
            << StateText(c.actual) << " vs " << c.expected;
    }
}

}  // namespace
}  // namespace shell::testing
