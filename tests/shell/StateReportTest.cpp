// The state report keeps every fixed key in every phase of a run, with the types it promises.
#include "GameFixture.h"
#include "shell/ScenarioRunner.h"
#include "shell/StateReport.h"

namespace shell::testing {
namespace {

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

void ExpectEveryKey(const Json& state, const char* phase) {
    ASSERT_TRUE(state.IsObject()) << phase;
    for (const char* key : kKeys) {
        EXPECT_NE(state.Find(key), nullptr) << phase << ": " << key;
    }
}

using StateReportTest = GameFixture;

TEST_F(StateReportTest, EveryKeyIsPresentFromTheLauncherToTheEnd) {
    Program& p = MakeProgram();
    p.Start();
    const Json atLauncher = BuildState(p);
    ExpectEveryKey(atLauncher, "launcher");
    EXPECT_TRUE(atLauncher.Find("balance")->IsNull());
    EXPECT_TRUE(atLauncher.Find("windows")->Find("frmSplash")->Find("visible")->AsBool());

    MainWindow* main = StartGame(0);
    ASSERT_NE(main, nullptr);
    const Json inGame = BuildState(p);
    ExpectEveryKey(inGame, "game");
    EXPECT_EQ(*inGame.Find("balance"), Json(200000));
    EXPECT_TRUE(inGame.Find("date")->IsString());
    EXPECT_EQ(*inGame.Find("balance_text"), Json("Rs. 200,000"));
    EXPECT_EQ(*inGame.Find("ToolActive"), Json(false));
    EXPECT_EQ(*inGame.Find("cursor"), Json("CURSOR"));
    EXPECT_TRUE(inGame.Find("buildings")->IsArray());
    EXPECT_TRUE(inGame.Find("CellList")->IsNull());  // absent until the first object
    for (const char* name : {"WndBuildings", "WndRoads", "WndInfo", "WndDebug", "WndMsgBox",
                             "WndMusic", "frmSplash"}) {
        const Json* w = inGame.Find("windows")->Find(name);
        ASSERT_NE(w, nullptr) << name;
        for (const char* field : {"visible", "x", "y", "w", "h"}) {
            EXPECT_NE(w->Find(field), nullptr) << name << "." << field;
        }
    }
    EXPECT_EQ(*inGame.Find("windows")->Find("WndRoads")->Find("x"), Json(384));
    EXPECT_EQ(*inGame.Find("toolbar")->Find("CONSTRUCT"), Json(false));
    EXPECT_EQ(*inGame.Find("timers")->Find("tmrScroll"), Json(false));
    EXPECT_EQ(*inGame.Find("settings")->Find("DisplayMode"), Json("0"));
    EXPECT_EQ(*inGame.Find("catalogue")->Find("selected"), Json("House1"));

    main->ButtonClicked("EXIT", 0);
    const Json atEnd = BuildState(p);
    ExpectEveryKey(atEnd, "end");
    EXPECT_EQ(*atEnd.Find("running"), Json(false));
    EXPECT_EQ(*atEnd.Find("settings")->Find("Sounds"), Json("True"));
}

TEST(ScenarioExpect, ComparesNumbersTruthValuesNullAndText) {
    struct Case {
        Json actual;
        const char* expected;
        bool matches;
    };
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
        {Json::MakeArray(), "[]", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScenarioRunner::Matches(c.actual, c.expected), c.matches)
            << c.actual.Dump() << " vs " << c.expected;
    }
}

}  // namespace
}  // namespace shell::testing
