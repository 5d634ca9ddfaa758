// SPDX-License-Identifier: GPL-3.0-or-later
// A new player's whole session (session.scn) and the next one in the same game folder
// (resume.scn), played by the real runner; each test checks one part of what they wrote.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "PlaythroughRun.h"
#include "support/GoldenImage.h"
#include "world/Date.h"

namespace playthrough {
namespace {

using Json = nlohmann::ordered_json;
using test_support::At;
using test_support::ReadFile;

const char* const kOccupied = "Can't construct here... this place\r\nis already occupied";
const char* const kToolWindows[] = {"WndBuildings", "WndRoads",  "WndInfo",
                                    "WndDebug",     "WndMsgBox", "WndMusic"};

// Both scripts are played once for the whole suite, and the tests then only read the files left in
// the shared folders. No test depends on another having run first.
class PlaythroughSession : public ::testing::Test {
protected:
    // The order matters: resume.scn continues in the folders session.scn has already played in.
    // Neither status is checked here, so a failed run shows up in BothScriptsRunToTheirEnd and in
    // the tests that miss its reports.
    static void SetUpTestSuite() {
        folders_ = std::make_unique<RunFolders>();
        sessionStatus_ = Play(*folders_, SourceFile("session.scn"));
        resumeStatus_ = Play(*folders_, SourceFile("resume.scn"));
    }
    static void TearDownTestSuite() { folders_.reset(); }

    // A state report of the session; an empty object (and a failure) when it is missing.
    static Json State(std::string_view name) {
        // EXPECT is used because the ASSERT macros return without a value and so need a void
        // function. The test therefore goes on with the empty object after the failure is
        // recorded.
        auto state = ReadState(*folders_, name);
        EXPECT_TRUE(state.has_value()) << name << ".json was not written";
        return state ? std::move(*state) : Json::object();
    }
    static std::string Log(std::string_view script) {
        return ReadFile(folders_->Out() / (std::string(script) + ".log")).value_or("");
    }

    // Static because GoogleTest makes a new fixture object for each test, while the folders and
    // statuses must outlast them all.
    static std::unique_ptr<RunFolders> folders_;
    static int sessionStatus_;
    static int resumeStatus_;
};

std::unique_ptr<RunFolders> PlaythroughSession::folders_;
// Starts at -1 so that a script that was never played can't pass for one that exited with 0.
int PlaythroughSession::sessionStatus_ = -1;
int PlaythroughSession::resumeStatus_ = -1;

std::vector<Json> BuildingsOfType(const Json& state, std::string_view type) {
    std::vector<Json> out;
    for (const Json& b : At(state, "buildings")) {
        if (At(b, "BuildingType").get<std::string>() == type) {
            out.push_back(b);
        }
    }
    return out;
}

// Returns the first building whose position matches exactly, or nullptr. The pointer leads into
// the given report, so the caller must keep that report in a variable for as long as it uses the
// result.
const Json* BuildingAt(const Json& state, int x, int y) {
    for (const Json& b : At(state, "buildings")) {
        if (At(b, "X").get<double>() == x && At(b, "Y").get<double>() == y) {
            return &b;
        }
    }
    return nullptr;
}

// Text that isn't an ISO date becomes a default Date rather than an error, so a bad date surfaces
// later as a failed comparison.
world::Date DateOf(const Json& value) {
    return world::Date::FromIso(value.get<std::string>()).value_or(world::Date());
}

std::pair<int, int> Tile(const Json& b) {
    return {static_cast<int>(At(b, "X").get<double>()), static_cast<int>(At(b, "Y").get<double>())};
}

// True for two tiles that touch along an edge in the slanted grid: 32 apart in x and 16 in y. From
// (128,64), (160,80) counts, while (192,64) does not, being 64 and 0 away.
bool Diagonal(std::pair<int, int> a, std::pair<int, int> b) {
    return std::abs(a.first - b.first) == 32 && std::abs(a.second - b.second) == 16;
}

TEST_F(PlaythroughSession, BothScriptsRunToTheirEnd) {
    // The runner's log is added to the failure message, since the folder holding it is deleted
    // when the suite ends.
    EXPECT_EQ(sessionStatus_, 0) << Log("session");
    EXPECT_EQ(resumeStatus_, 0) << Log("resume");
}

TEST_F(PlaythroughSession, PicturesMatchTheGoldenOnes) {
    for (const char* name : {"office", "road", "explosion", "windows", "days100", "loaded"}) {
        SCOPED_TRACE(name);
        test_support::ExpectGolden(folders_->Out() / (std::string(name) + ".png"),
                                   SourceFile("golden/" + std::string(name) + ".png"));
    }
}

TEST_F(PlaythroughSession, OfficeIsPickedFromTheCatalogueAndPlaced) {
    const Json catalogue = State("catalogue");
    EXPECT_EQ(At(At(At(catalogue, "windows"), "WndBuildings"), "visible"), Json(true));
    EXPECT_EQ(At(At(catalogue, "catalogue"), "selected"), Json("House1"));

    const Json office = State("office");
    EXPECT_EQ(At(At(office, "catalogue"), "selected"), Json("Office1"));
    const auto offices = BuildingsOfType(office, "Office");
    // Must stop the test here on failure, as the first element is read next.
    ASSERT_EQ(offices.size(), 1u);
    const Json& b = offices[0];
    EXPECT_EQ(At(b, "Key"), Json("b1"));
    EXPECT_EQ(At(b, "Name"), Json("Corner Office"));
    EXPECT_EQ(Tile(b), std::make_pair(128, 64));
    EXPECT_EQ(At(b, "Cost"), Json(50000));
    EXPECT_EQ(At(b, "CurPhase").get<double>(), 1);
    EXPECT_EQ(At(b, "MaxPhases"), Json(3));
    EXPECT_EQ(At(b, "Textures"), Json::array({"BLD_6A", "BLD_6B", "BLD_6C"}));
    EXPECT_EQ(At(b, "StartDate"), Json("2005-01-01"));
    EXPECT_EQ(At(office, "animations"), Json::array({"b1"}));
    EXPECT_EQ(At(office, "CellList").size(), 1u);
    // The road and garden tests take their expected balances from this 150000.
    EXPECT_EQ(At(office, "balance"), Json(150000));
}

TEST_F(PlaythroughSession, RoadIsOneConnectedStreetOfSeveralShapes) {
    const Json road = State("road");
    const auto pieces = BuildingsOfType(road, "_Road");
    // An ASSERT because the search below starts from piece 0 and would index an empty list
    // otherwise.
    ASSERT_EQ(pieces.size(), 10u);
    std::set<std::string> shapes;
    for (const Json& p : pieces) {
        EXPECT_EQ(At(p, "Name"), Json("Road"));
        EXPECT_EQ(At(p, "Cost"), Json(100));
        EXPECT_EQ(At(p, "CostToClear"), Json(50));
        // Exactly one texture is required before the first is read; it names the shape of the
        // piece.
        ASSERT_EQ(At(p, "Textures").size(), 1u);
        shapes.insert(At(At(p, "Textures"), 0).get<std::string>());
    }
    EXPECT_EQ(shapes,
              (std::set<std::string>{"ROAD_1", "ROAD_2", "ROAD_CENTER", "ROAD_ROUND_BOTTOM",
                                     "ROAD_ROUND_LEFT", "ROAD_ROUND_RIGHT", "ROAD_ROUND_UP"}));

    // Every piece is reached from the first through diagonal neighbours.
    std::vector<bool> reached(pieces.size(), false);
    // Breadth-first search: a piece is marked as it joins the queue, so it joins only once and the
    // loop ends. Whatever is still unmarked afterwards has no chain of diagonal neighbours back to
    // piece 0.
    std::deque<std::size_t> todo{0};
    reached[0] = true;
    while (!todo.empty()) {
        const auto from = Tile(pieces[todo.front()]);
        todo.pop_front();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (!reached[i] && Diagonal(from, Tile(pieces[i]))) {
                reached[i] = true;
                todo.push_back(i);
            }
        }
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_TRUE(reached[i]) << "the piece on " << Tile(pieces[i]).first << ","
                                << Tile(pieces[i]).second << " is cut off";
    }
    // A connected street could still lie away from the office, so at least one piece must also
    // touch the office's tile at (128,64).
    bool frontsOffice = false;
    for (const Json& p : pieces) {
        frontsOffice = frontsOffice || Diagonal(Tile(p), {128, 64});
    }
    EXPECT_TRUE(frontsOffice);
    // Ten road pieces and the office, one entry each.
    EXPECT_EQ(At(road, "CellList").size(), 11u);
    // Comes to 149000: ten pieces at 100 each, with nothing charged for the refused click.
    EXPECT_EQ(At(road, "balance"), Json(150000 - 10 * 100));
    // The second click on the last piece was refused.
    EXPECT_EQ(At(road, "message"), Json(kOccupied));
}

TEST_F(PlaythroughSession, BlastedHouseMakesWayForAPark) {
    const Json explosion = State("explosion");
    EXPECT_TRUE(BuildingsOfType(explosion, "House").empty());
    const Json* blast = BuildingAt(explosion, 256, 128);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(At(*blast, "BuildingType"), Json("_explosion"));
    // The report has to catch the blast under way, so the phase must lie strictly between the
    // first and the last of its 44 pictures. A change to the script's timing around this report
    // can break the check.
    const double phase = At(*blast, "CurPhase").get<double>();
    EXPECT_GT(phase, 1);
    EXPECT_LT(phase, 44);
    EXPECT_EQ(At(*blast, "Textures").size(), 44u);
    const Json& info = At(explosion, "info");
    EXPECT_EQ(At(info, "name"), Json("Bare Land"));
    EXPECT_EQ(At(info, "name_color"), Json::array({248, 181, 41}));
    EXPECT_EQ(At(info, "cost"), Json("Cost To Clear: Rs. 250"));
    EXPECT_EQ(At(info, "third_visible"), Json(false));

    const Json garden = State("garden");
    // By this report the blast must have removed itself, leaving its tile to the park.
    EXPECT_TRUE(BuildingsOfType(garden, "_explosion").empty());
    const Json* park = BuildingAt(garden, 256, 128);
    ASSERT_NE(park, nullptr);
    EXPECT_EQ(At(*park, "Name"), Json("Pond Garden"));
    EXPECT_EQ(At(*park, "LastTaxPaid"), At(*park, "StartDate"));  // one phase: complete at once
    // The tile keeps the one drawing-order entry the house gave it.
    EXPECT_EQ(At(garden, "CellList"), At(explosion, "CellList"));
    // The flag is needed because the loop checks nothing when no cell has the key "256,128". The
    // cell's Data must hold the key of the building now standing there, not that of an earlier
    // one.
    bool registered = false;
    for (const Json& cell : At(garden, "cells")) {
        if (At(cell, "key") == Json("256,128")) {
            registered = true;
            EXPECT_EQ(At(cell, "Data"), At(*park, "Key"));
        }
    }
    EXPECT_TRUE(registered);
    // Comes to 140000; the first 1000 is the ten road pieces.
    EXPECT_EQ(At(garden, "balance"), Json(150000 - 1000 - 5000 - 500 - 3500));
}

// Each row names a report and what the information window must show in it. To cover another kind
// of tile, the script must write a report for it and a row must be added here.
TEST_F(PlaythroughSession, InformationToolDescribesEachTile) {
    struct Case {
        const char* state;
        const char* name;
        Json color;
        const char* cost;
        const char* third;
        bool thirdVisible;
    };
    const Case cases[] = {
        {"info_office", "Corner Office", Json::array({66, 129, 204}), "Cost To Clear: Rs. 5,000",
         "Days Left: 66", true},
        {"info_grass", "Grass", Json::array({0, 255, 0}), "Cost To Clear: Rs. 250", "", false},
        {"info_road", "Road", Json::array({192, 192, 192}), "Cost To Clear: Rs. 50",
         "Monthly Tax Income: Rs. 0", true},
        {"info_garden", "Pond Garden", Json::array({0, 255, 0}), "Cost To Clear: Rs. 350",
         "Monthly Tax Income: Rs. 60", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        const Json state = State(c.state);
        const Json& info = At(state, "info");
        EXPECT_EQ(At(info, "name"), Json(c.name));
        EXPECT_EQ(At(info, "name_color"), c.color);
        EXPECT_EQ(At(info, "cost"), Json(c.cost));
        EXPECT_EQ(At(info, "third_visible"), Json(c.thirdVisible));
        // The text of a hidden third line is not compared, so the empty string in the grass row is
        // only a filler.
        if (c.thirdVisible) {
            EXPECT_EQ(At(info, "third"), Json(c.third));
        }
        EXPECT_EQ(At(At(At(state, "windows"), "WndInfo"), "visible"), Json(true));
    }
}

// Compares three reports: all tool windows closed, all open, and all open after one was dragged.
TEST_F(PlaythroughSession, ToolWindowsOpenCloseAndMoveByTheirCaption) {
    const Json closed = State("closed");
    const Json open = State("windows");
    const Json dragged = State("dragged");
    for (const char* name : kToolWindows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(At(At(At(closed, "windows"), name), "visible"), Json(false));
        EXPECT_EQ(At(At(At(open, "windows"), name), "visible"), Json(true));
        // The string_view makes this compare characters; two plain char pointers would be compared
        // by address. The other windows must match in everything reported about them, so a drag
        // that moves a second window fails here.
        if (std::string_view(name) != "WndDebug") {
            EXPECT_EQ(At(At(dragged, "windows"), name), At(At(open, "windows"), name));
        }
    }
    // The message window came back for the refused building on the office's tile.
    EXPECT_EQ(At(open, "message"), Json(kOccupied));
    EXPECT_EQ(At(open, "sounds").back(), Json("ERROR"));
    // A refused building must cost nothing.
    EXPECT_EQ(At(open, "balance"), At(closed, "balance"));

    const Json& before = At(At(open, "windows"), "WndDebug");
    const Json& after = At(At(dragged, "windows"), "WndDebug");
    EXPECT_EQ(At(before, "x"), Json(6));
    EXPECT_EQ(At(before, "y"), Json(300));
    // The drag moved the window 50 to the right and 50 up: x from 6 to 56, y from 300 to 250.
    EXPECT_EQ(At(after, "x"), Json(56));
    EXPECT_EQ(At(after, "y"), Json(250));
    EXPECT_EQ(At(after, "visible"), Json(true));
}

// Works out the tax from each building's own dates and payment, then compares the sum with the
// change in balance. The fixed totals near the end keep this calculation itself from going wrong
// unnoticed.
TEST_F(PlaythroughSession, HundredDaysBookTheTaxesOfCompletedBuildings) {
    const Json before = State("before_days");
    const Json after = State("after_days");
    const world::Date from = DateOf(At(before, "date"));
    const world::Date to = DateOf(At(after, "date"));
    ASSERT_EQ(world::DaysBetween(from, to), 100);

    // Each building pays on every 30th day after it was completed.
    std::int64_t expected = 0;
    int paying = 0;
    for (const Json& b : At(after, "buildings")) {
        // Types with a leading underscore, such as "_Road", are left out of the tax calculation.
        if (At(b, "BuildingType").get<std::string>().starts_with("_")) {
            continue;
        }
        SCOPED_TRACE(At(b, "Name").get<std::string>());
        const auto phases = At(b, "MaxPhases").get<std::int64_t>();
        EXPECT_EQ(At(b, "CurPhase").get<double>(), phases);
        // A building starts in phase 1, so it is complete after one phase length fewer than it has
        // phases: two for the three-phase office, none for the one-phase garden, which is complete
        // on its start date.
        const world::Date complete =
            DateOf(At(b, "StartDate"))
                .AddDays(At(b, "PhaseDays").get<std::int64_t>() * (phases - 1));
        world::Date lastPaid = complete;
        // Walks every payment day since completion, because LastTaxPaid depends on the earlier
        // ones too, but adds up only those after the first report. The first day is excluded and
        // the last included: a building completed on the first day would pay on days 30, 60 and
        // 90, three times.
        for (world::Date day = complete.AddDays(30); day <= to; day = day.AddDays(30)) {
            lastPaid = day;
            if (day > from) {
                expected += At(b, "TaxPayment").get<std::int64_t>();
            }
        }
        EXPECT_EQ(At(b, "LastTaxPaid"), Json(lastPaid.ToIso()));
        EXPECT_GT(lastPaid, from) << "no tax was booked during the hundred days";
        ++paying;
    }
    // Guards against a report with missing buildings, for which the loop would check too little
    // and still pass.
    EXPECT_EQ(paying, 2);
    // Comes to 5980: one payment of 5800 and three of 60.
    EXPECT_EQ(expected, 1 * 5800 + 3 * 60);
    EXPECT_EQ(At(after, "balance").get<std::int64_t>() - At(before, "balance").get<std::int64_t>(),
              expected);
    // Both buildings have reached their last phase, so nothing may be left in the list that held
    // the office while it was being built.
    EXPECT_EQ(At(after, "animations"), Json::array());
    EXPECT_EQ(At(after, "sounds").back(), Json("INCOME"));
}

// Follows the world through five reports: before saving, after saving, after further changes,
// after loading, and after loading in the next session. The first two and the last two must agree
// on the listed keys.
TEST_F(PlaythroughSession, LoadBringsBackTheWorldAsSaved) {
    const Json presave = State("presave");
    const Json saved = State("saved");
    const Json changed = State("changed");
    const Json loaded = State("loaded");
    const Json resumed = State("resumed");
    EXPECT_EQ(At(saved, "message"), Json("The map has been successfully saved!"));
    for (const char* key : {"buildings", "cells", "CellList", "animations", "transactions",
                            "balance", "date", "mX", "mY", "PropCount"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(At(saved, key), At(presave, key));  // saving changes nothing
        EXPECT_EQ(At(loaded, key), At(saved, key));
        EXPECT_EQ(At(resumed, key), At(saved, key));  // the next session's load
    }
    // Shows that the load had something to undo. Without a difference here, the loaded world would
    // equal the saved one even if loading did nothing.
    for (const char* key : {"buildings", "CellList", "balance", "date", "mX", "PropCount"}) {
        EXPECT_NE(At(changed, key), At(saved, key)) << key << " was not changed before loading";
    }
    // Tool and window visibility are checked against fixed values, not the saved report: after a
    // load the tool is 0 and the tool windows are closed.
    EXPECT_EQ(At(loaded, "Tool"), Json(0));
    for (const char* name : kToolWindows) {
        EXPECT_EQ(At(At(At(loaded, "windows"), name), "visible"), Json(false)) << name;
    }
    // The next session shows the same picture.
    EXPECT_EQ(test_support::PictureDifference(folders_->Out() / "resumed.png",
                                              folders_->Out() / "loaded.png"),
              std::nullopt);
}

TEST_F(PlaythroughSession, ExitEndsCleanlyAndWritesTheSettings) {
    const Json exit = State("exit");
    EXPECT_EQ(At(exit, "running"), Json(false));
    EXPECT_EQ(At(exit, "exit_status"), Json(0));
    // Both sessions use the same settings folder, so this is the file as it stands after the
    // second one.
    const auto settings = ReadFile(folders_->SettingsFile());
    ASSERT_TRUE(settings.has_value()) << folders_->SettingsFile();
    for (const char* line :
         {"[Settings]", "DisplayMode=0", "Music=True", "Volume=50", "Sounds=True"}) {
        // Each entry is searched for anywhere in the text, so the order of the lines and
        // additional settings don't matter.
        EXPECT_NE(settings->find(line), std::string::npos) << line << " in\n" << *settings;
    }
}

}  // namespace
}  // namespace playthrough
