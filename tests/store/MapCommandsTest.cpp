// The SAVE and LOAD commands: the exact order of timers, messages, sounds and world changes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FakeMapHost.h"
#include "StoreTestSupport.h"
#include "store/MapCommands.h"
#include "store/MapTexts.h"
#include "store/SqliteDb.h"
#include "world/StateCopy.h"

namespace {

using storetest::FakeMapHost;
using storetest::ScratchDir;
using ::testing::ElementsAre;

// Runs the save and load commands against a fake host that writes down each timer change, message,
// sound and redraw as a line of text, and compares the whole list, so order counts as much as
// content. A command on an existing store begins with the lines of kPause, does its work, and then
// resumes the timers and reports. The tests also look at the host's world afterwards: replaced
// after a good load, unchanged after a failed one. The stores are real files in scratch folders.
const std::vector<std::string> kPause = {"timer tmr10 off", "timer tmrAnimation off",
                                         "timer tmrRender off", "timer tmrScroll off", "view off"};

// Strings the expected stretches together in the order given, so that a test can put kPause in
// front of its own lines.
std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

TEST(SaveCommand, SavesThenRestoresTimersThenReports) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    FakeMapHost host;
    host.State = storetest::SampleWorld();
    host.State.Balance = -1500;
    host.State.CurrentDate = world::Date(2005, 2, 14);
    // One timer off and one on, each the opposite of what an untouched host shows in the refused
    // save below. The resume lines then prove that the save puts back the states it found instead
    // of switching to fixed ones.
    host.Timers[store::MapTimer::Animation] = false;
    host.Timers[store::MapTimer::Scroll] = true;

    store::SaveResult result = store::RunSaveCommand(store, host);
    ASSERT_TRUE(result.Ok()) << result.Detail;
    // Reads the file back, as the result alone would not show that the host's own balance and date
    // were the ones written.
    const store::LoadResult stored = store::LoadMap(store);
    ASSERT_TRUE(stored.Map);
    EXPECT_EQ(stored.Map->Balance, -1500);
    EXPECT_EQ(stored.Map->CurrentDate, world::Date(2005, 2, 14));
    EXPECT_TRUE(result.Compacted);
    EXPECT_EQ(host.Calls, Join({kPause,
                                {"timer tmr10 on", "timer tmrAnimation off", "timer tmrRender on",
                                 "timer tmrScroll on", "view on",
                                 "message The map has been successfully saved!"}}));
    EXPECT_FALSE(std::filesystem::exists(dir / "map.bck"));
}

TEST(SaveCommand, MissingStoreTouchesNothing) {
    ScratchDir dir;
    FakeMapHost host;
    store::SaveResult result = store::RunSaveCommand(dir / "map.mdb", host);
    EXPECT_EQ(result.Outcome, store::StoreOutcome::Missing);
    // No pause lines and no view change: a missing store is noticed before the game is stopped, so
    // there is nothing to resume.
    EXPECT_THAT(
        host.Calls,
        ElementsAre("message Map database is missing. Please reinstall the game.", "sound ERROR"));
    EXPECT_FALSE(std::filesystem::exists(dir / "map.mdb"));  // never created
}

TEST(SaveCommand, RefusedSaveSaysSoAndResumes) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    {
        // A store whose [Buildings] cannot take records.
        store::SqliteDb db = store::SqliteDb::Open(store);
        // The view takes the table's name but accepts no inserts and lacks the other columns. The
        // inner block closes the connection before the command opens the same file.
        db.Exec("DROP TABLE [Buildings]; CREATE VIEW [Buildings] AS SELECT 1 AS [Key]");
    }
    FakeMapHost host;
    host.State = storetest::SampleWorld();
    store::SaveResult result = store::RunSaveCommand(store, host);
    EXPECT_EQ(result.Outcome, store::StoreOutcome::Failed);
    // The timers are resumed before the message and the error sound, so the game is not left
    // standing still after a failed save.
    EXPECT_EQ(host.Calls,
              Join({kPause,
                    {"timer tmr10 on", "timer tmrAnimation on", "timer tmrRender on",
                     "timer tmrScroll off", "view on",
                     "message " + std::string(store::kMapSaveFailedText), "sound ERROR"}}));
}

TEST(LoadCommand, ReplacesTheWorldAndRestarts) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    world::GameState saved = storetest::SampleWorld();
    ASSERT_TRUE(store::SaveMap(store, saved, -1500, world::Date(2005, 2, 14)).Ok());

    FakeMapHost host;
    // A different town from the saved one, with a tool, a clock and a selection set, so the test
    // can tell what a load replaces from what it leaves.
    host.State = storetest::FullWorld();
    host.State.ViewState.Tool = world::kToolRoad;
    host.State.ViewState.ToolActive = true;
    host.State.Clock = {.Running = true, .Paused = true, .ElapsedMs = 300};
    host.State.SelectedRoad = "ROAD_2";
    // The scroll timer is on before the load and must be off after it: the pause stops it and the
    // expected lines hold no restart. A failed load differs and puts it back.
    host.Timers[store::MapTimer::Scroll] = true;
    store::LoadResult result = storetest::RunLoad(store, host);
    ASSERT_EQ(result.Outcome, store::StoreOutcome::Done) << result.Detail;
    EXPECT_EQ(host.Calls, Join({kPause,
                                {"message Loading...", "wait 10", "cursor \"\"", "escape",
                                 "timer tmr10 on", "timer tmrAnimation on", "timer tmrRender on",
                                 "view on", "render", "hide message"}}));
    EXPECT_EQ(host.State.Balance, -1500);
    EXPECT_EQ(host.State.CurrentDate, world::Date(2005, 2, 14));
    // A loaded town's calendar runs, from where the day had got to; the road pick stays.
    EXPECT_EQ(host.State.Clock,
              (world::DayClock{.Running = true, .Paused = false, .ElapsedMs = 300}));
    EXPECT_EQ(host.State.SelectedRoad, "ROAD_2");
    EXPECT_FALSE(host.Timers[store::MapTimer::Scroll]);
    EXPECT_EQ(host.State.Buildings.Count(), 4u);
    EXPECT_EQ(host.State.PropCount.Value, 57);
    EXPECT_EQ(host.State.ViewState.OriginX, 120);
    EXPECT_EQ(host.State.ViewState.Tool, world::kToolNone);
    EXPECT_EQ(host.State.ViewState.ToolActive, false);
}

// Here the host keeps the rest of the command instead of running it at once. RunLoadCommand then
// returns with the message still up, and the outcome arrives through the callback.
TEST(LoadCommand, ReturnsAtTheMessageAndLoadsWhenTheHostGoesOn) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    ASSERT_TRUE(
        store::SaveMap(store, storetest::SampleWorld(), -1500, world::Date(2005, 2, 14)).Ok());
    FakeMapHost host;
    host.DeferAfterMessage = true;
    host.State.Balance = 200000;
    int results = 0;
    // The callback counts its calls, which shows that the result is reported once and not already
    // when the command returns.
    store::RunLoadCommand(store, host, [&](const store::LoadResult& r) {
        ++results;
        EXPECT_EQ(r.Outcome, store::StoreOutcome::Done) << r.Detail;
    });
    // Paused with the message up; nothing read yet.
    EXPECT_EQ(host.Calls, Join({kPause, {"message Loading...", "wait 10"}}));
    EXPECT_EQ(results, 0);
    EXPECT_EQ(host.State.Balance, 200000);
    ASSERT_TRUE(host.Pending);
    // Running the kept continuation does the reading, adopting and resuming. The callback refers
    // to locals of this test, so it has to run before the test ends.
    host.Pending();
    EXPECT_EQ(results, 1);
    EXPECT_EQ(host.State.Balance, -1500);
    EXPECT_EQ(host.Calls.back(), "hide message");
}

TEST(LoadCommand, StoreWithoutMapChangesNothing) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    FakeMapHost host;
    host.State = storetest::SampleWorld();
    // Taken before the load and used as the yardstick afterwards; a copy is needed because the
    // command works on host.State itself.
    world::GameState before = world::CloneState(host.State);
    store::LoadResult result = storetest::RunLoad(store, host);
    EXPECT_EQ(result.Outcome, store::StoreOutcome::NoMap);
    // A store that was never saved to is no error: the game resumes and the loading message is
    // hidden, without a sound or another message.
    EXPECT_EQ(host.Calls,
              Join({kPause,
                    {"message Loading...", "wait 10", "timer tmr10 on", "timer tmrAnimation on",
                     "timer tmrRender on", "view on", "render", "hide message"}}));
    EXPECT_TRUE(world::SameWorld(before, host.State));
}

TEST(LoadCommand, DamagedStoreLeavesTheWorldAndSaysWhy) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    ASSERT_TRUE(store::SaveMap(store, storetest::SampleWorld(), 5, world::Date(2005, 1, 1)).Ok());
    {
        store::SqliteDb db = store::SqliteDb::Open(store);
        // Spoils one field of one record. The other buildings are still good, so the unchanged
        // world below shows that a load takes the whole map or nothing.
        db.Exec("UPDATE [Buildings] SET [MaxPhases] = 0 WHERE [Key] = 'r3'");
    }
    FakeMapHost host;
    host.State = storetest::FullWorld();
    host.Timers[store::MapTimer::Scroll] = true;
    world::GameState before = world::CloneState(host.State);
    store::LoadResult result = storetest::RunLoad(store, host);
    EXPECT_EQ(result.Outcome, store::StoreOutcome::Damaged);
    // Unlike a good load, this one restores the scroll timer, because the old town is played on.
    // The error message comes in place of the redraw and the hiding of the loading message.
    EXPECT_EQ(host.Calls,
              Join({kPause,
                    {"message Loading...", "wait 10", "timer tmr10 on", "timer tmrAnimation on",
                     "timer tmrRender on", "timer tmrScroll on", "view on",
                     "message " + std::string(store::kMapDamagedText), "sound ERROR"}}));
    EXPECT_TRUE(world::SameWorld(before, host.State));  // the balance and date too
}

TEST(LoadCommand, MissingStoreTouchesNothing) {
    ScratchDir dir;
    FakeMapHost host;
    host.State = storetest::SampleWorld();
    world::GameState before = world::CloneState(host.State);
    // Loading must not create the file either, which SQLite would do by default when opening a
    // path that does not exist.
    store::LoadResult result = storetest::RunLoad(dir / "map.mdb", host);
    EXPECT_EQ(result.Outcome, store::StoreOutcome::Missing);
    EXPECT_THAT(
        host.Calls,
        ElementsAre("message Map database is missing. Please reinstall the game.", "sound ERROR"));
    EXPECT_TRUE(world::SameWorld(before, host.State));
    EXPECT_FALSE(std::filesystem::exists(dir / "map.mdb"));
}

TEST(MapStorePath, IsMapMdbInTheProgramFolder) {
    ScratchDir dir;
    // Asked once before the file exists and once after: the path depends on the folder alone.
    EXPECT_EQ(store::MapStorePath(dir.path()), dir / "map.mdb");
    storetest::MakeEmptyStore(dir.path());
    EXPECT_EQ(store::MapStorePath(dir.path()), dir / "map.mdb");
}

}  // namespace
