// SPDX-License-Identifier: GPL-3.0-or-later
// Stores crafted to attack the game, each made by a few SQL lines: what LOAD makes of each, and
// that SAVE over each either puts a map in place that loads back exactly, or fails and leaves
// the file byte for byte as it was. A hang is caught by the test's time limit.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <ostream>

#include "StoreTestSupport.h"
#include "shell/FakeMapHost.h"
#include "shell/MapCommands.h"
#include "store/MapCodec.h"
#include "store/MapSchema.h"
#include "store/MapTexts.h"
#include "store/SqliteDb.h"
#include "support/StateCopy.h"
#include "support/TestFiles.h"

namespace {

using shelltest::FakeMapHost;
using storetest::ScratchDir;
using test_support::ReadFile;

// How the store file is reached.
enum class Layout {
    Plain,     // "map.mdb" is the file
    Symlink,   // "map.mdb" is a link to "elsewhere/town.mdb"
    HardLink,  // "map.mdb" and "other/also.mdb" are two names of one file
};

// What LOAD of the crafted store does.
enum class Load { Done, Damaged, TooNew };

struct CraftedStore {
    const char* Label;
    const char* Sql;  // run on the saved sample store, with the file's own triggers active
    Layout How = Layout::Plain;
    Load Loads = Load::Done;
    bool SaveWorks = true;
    std::optional<std::pair<int, int>> LoadedView = std::nullopt;
    std::optional<world::Date> LoadedDate = std::nullopt;
    bool DamageExtraTable = false;  // overwrite the first page of table [Extra] with junk
};

// An endless query: a recursive count with no end condition.
#define ENDLESS \
    "(WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r) SELECT max(i) FROM r)"

// A table's numeric columns declared with another type, its record converted accordingly.
#define RETYPED_INFORMATION(TYPE)                                                             \
    "ALTER TABLE [Information] RENAME TO [Old];"                                              \
    "CREATE TABLE [Information] ([Balance] " TYPE ", [CurrentDate] TEXT, [mX] " TYPE          \
    ", [mY] " TYPE ", [PropCount] " TYPE ", [BuildingCount] " TYPE ", [AnimationCount] " TYPE \
    ", [CellList] TEXT, [Animations] TEXT);"                                                  \
    "INSERT INTO [Information] SELECT * FROM [Old]; DROP TABLE [Old];"

const CraftedStore kCrafted[] = {
    {"trigger with an endless query",
     "CREATE TRIGGER [slow1] AFTER DELETE ON [Information] BEGIN SELECT " ENDLESS "; END;"
     "CREATE TRIGGER [slow2] BEFORE INSERT ON [Buildings] BEGIN SELECT " ENDLESS "; END;"
     "CREATE TRIGGER [slow3] AFTER INSERT ON [Information] BEGIN SELECT " ENDLESS "; END;"},
    {"trigger deleting the inserted rows",
     "CREATE TRIGGER [wipe1] AFTER INSERT ON [Buildings] BEGIN DELETE FROM [Buildings]; END;"
     "CREATE TRIGGER [wipe2] AFTER INSERT ON [Information] BEGIN DELETE FROM [Information]; END;"},
    {"numeric columns declared REAL", RETYPED_INFORMATION("REAL"), Layout::Plain, Load::Damaged},
    {"numeric columns declared TEXT", RETYPED_INFORMATION("TEXT"), Layout::Plain, Load::Damaged},
    {"extra table with a damaged page",
     "CREATE TABLE [Extra] (x); INSERT INTO [Extra] VALUES (randomblob(3000))", Layout::Plain,
     Load::Damaged, true, std::nullopt, std::nullopt, true},
    {"[Buildings] a view over an endless query",
     "DROP TABLE [Buildings]; CREATE VIEW [Buildings] AS SELECT " ENDLESS " AS [Key]",
     Layout::Plain, Load::Damaged, false},
    {"symlink to the store", "", Layout::Symlink},
    {"hard link to the store", "", Layout::HardLink},
    {"PropCount at the top", "UPDATE [Information] SET [PropCount] = 2147483647", Layout::Plain,
     Load::Damaged},
    {"PropCount one below the top", "UPDATE [Information] SET [PropCount] = 2147483646"},
    {"the last storable date", "UPDATE [Information] SET [CurrentDate] = '9999-12-31'",
     Layout::Plain, Load::Done, true, std::nullopt, world::Date(9999, 12, 31)},
    {"a date past the last storable one", "UPDATE [Information] SET [CurrentDate] = '10000-01-05'",
     Layout::Plain, Load::Damaged},
    {"the view past its limits", "UPDATE [Information] SET [mX] = 1280, [mY] = 640", Layout::Plain,
     Load::Done, true, std::pair{640, 186}},
    {"a newer store version", "PRAGMA user_version = 3", Layout::Plain, Load::TooNew, false},
    {"a store without a version", "PRAGMA user_version = 0"},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CraftedStore& c, std::ostream* os) {
    *os << c.Label;
}

const world::Date kSavedDay(2005, 2, 1);

// The sample map saved, then altered by `sql` with everything the file defines active.
void Craft(const std::filesystem::path& file, const CraftedStore& c) {
    std::filesystem::path seed = storetest::MakeEmptyStore(file.parent_path());
    if (seed != file) {
        std::filesystem::rename(seed, file);
    }
    ASSERT_TRUE(store::StoreMap(
                    file, storetest::WithBalanceAndDate(storetest::SampleWorld(), 1000, kSavedDay))
                    .Ok());
    store::SqliteDb db = store::SqliteDb::Open(file);
    db.Exec(c.Sql);
    if (!c.DamageExtraTable) {
        db.Close();
        return;
    }
    std::int64_t offset = 0;
    {
        store::SqliteStatement page = db.Prepare(
            "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM "
            "sqlite_schema WHERE name = 'Extra'");
        ASSERT_TRUE(page.Step());
        offset = (page.ColumnInt(0) - 1) * page.ColumnInt(1);
    }
    db.Close();
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekp(offset);
    bytes << std::string(64, '\xA5');
}

// The world the player has when SAVE is pressed.
world::GameState Playing() {
    world::GameState s = storetest::SampleWorld();
    storetest::PlaceRoad(s, 256, 128, "ROAD_EW");
    return s;
}

// Everything a save keeps of a world (money labels are not kept, so neither is their count).
store::MapRecords StoredForm(const world::GameState& s) {
    store::MapRecords records = store::EncodeMap(s);
    records.Information->AnimationCount = 0;
    return records;
}

class CraftedStoreTest : public ::testing::TestWithParam<CraftedStore> {};

TEST_P(CraftedStoreTest, LoadRefusesOrAcceptsAndSaveNeverLies) {
    const CraftedStore& c = GetParam();
    ScratchDir dir;
    const auto store = dir / "map.mdb";
    std::filesystem::path file = store;  // where the bytes live
    std::filesystem::path otherName;
    if (c.How == Layout::Symlink) {
        std::filesystem::create_directories(dir / "elsewhere");
        file = dir / "elsewhere" / "town.mdb";
    }
    Craft(file, c);
    if (c.How == Layout::Symlink) {
        std::filesystem::create_symlink("elsewhere/town.mdb", store);
    }
    if (c.How == Layout::HardLink) {
        std::filesystem::create_directories(dir / "other");
        otherName = dir / "other" / "also.mdb";
        std::filesystem::create_hard_link(store, otherName);
    }
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    const std::string crafted = ReadFile(file).value_or("");

    // LOAD of the crafted store.
    FakeMapHost host;
    host.State = Playing();
    host.State.Balance = 4242;
    host.State.CurrentDate = world::Date(2006, 6, 6);
    const world::GameState before = test_support::CloneState(host.State);
    store::LoadResult loaded = shelltest::RunLoad(store, host);
    switch (c.Loads) {
        case Load::Done:
            ASSERT_EQ(loaded.Outcome, store::StoreOutcome::Done) << loaded.Detail;
            EXPECT_EQ(host.State.Balance, 1000);
            EXPECT_EQ(host.State.CurrentDate, c.LoadedDate.value_or(kSavedDay));
            if (c.LoadedView) {
                EXPECT_EQ(host.State.ViewState.OriginX, c.LoadedView->first);
                EXPECT_EQ(host.State.ViewState.OriginY, c.LoadedView->second);
            }
            break;
        case Load::Damaged:
        case Load::TooNew:
            EXPECT_EQ(loaded.Outcome, c.Loads == Load::Damaged ? store::StoreOutcome::Damaged
                                                               : store::StoreOutcome::TooNew)
                << loaded.Detail;
            EXPECT_EQ(loaded.Message,
                      c.Loads == Load::Damaged ? store::kMapDamagedText : store::kMapTooNewText);
            EXPECT_TRUE(test_support::SameWorld(before, host.State));
            EXPECT_EQ(host.State.Balance, 4242);
            EXPECT_EQ(host.State.CurrentDate, world::Date(2006, 6, 6));
            break;
    }
    EXPECT_EQ(ReadFile(file).value_or(""), crafted) << "a load must not change the file";

    // SAVE of the world being played over the crafted store.
    host.State = Playing();
    host.State.Balance = 4242;
    host.State.CurrentDate = world::Date(2006, 6, 6);
    host.Calls.clear();
    const auto start = std::chrono::steady_clock::now();
    store::SaveResult saved = shell::RunSaveCommand(store, host);
    const auto took = std::chrono::steady_clock::now() - start;
    RecordProperty(
        "save_ms",
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
    EXPECT_FALSE(std::filesystem::exists(file.parent_path() / "map.bck"));
    if (!c.SaveWorks) {
        EXPECT_FALSE(saved.Ok());
        EXPECT_NE(host.Calls.back(), "message " + std::string(store::kMapSavedText));
        EXPECT_EQ(host.Calls.back(), "sound ERROR");
        EXPECT_EQ(ReadFile(file).value_or(""), crafted) << "a failed save must not touch the file";
        return;
    }
    ASSERT_TRUE(saved.Ok()) << saved.Detail;
    EXPECT_EQ(host.Calls.back(), "message " + std::string(store::kMapSavedText));
    // The next LOAD brings back exactly the saved world.
    store::LoadResult again = store::LoadMap(store);
    ASSERT_TRUE(again.Map) << again.Detail;
    EXPECT_TRUE(StoredForm(*again.Map) == StoredForm(storetest::WithBalanceAndDate(
                                              Playing(), 4242, world::Date(2006, 6, 6))));
    // The file keeps its permissions; a link stays a link to the same file.
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (c.How == Layout::Symlink) {
        EXPECT_TRUE(std::filesystem::is_symlink(store));
        EXPECT_EQ(std::filesystem::read_symlink(store), "elsewhere/town.mdb");
        EXPECT_FALSE(std::filesystem::exists(dir / "map.bck"));
    }
    if (c.How == Layout::HardLink) {
        // The new file takes the store's name; the other name keeps the previous map.
        EXPECT_EQ(ReadFile(otherName).value_or(""), crafted);
    }
    store::SqliteDb db = store::SqliteDb::Open(file);
    store::SqliteStatement version = db.Prepare("PRAGMA user_version");
    ASSERT_TRUE(version.Step());
    EXPECT_EQ(version.ColumnInt(0), store::kMapStoreVersion);
}

// Where the system lets the game give a file away (it runs as the superuser), the new store
// keeps the old one's owner and group; otherwise the player's own file stays his.
TEST(CraftedStoreOwner, TheNewStoreKeepsTheOwner) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can give a file to another user";
    }
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    ASSERT_EQ(::chown(store.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(store.c_str(), 0604), 0);
    ASSERT_TRUE(
        store::StoreMap(store, storetest::WithBalanceAndDate(Playing(), 1, kSavedDay)).Ok());
    struct stat st {};
    ASSERT_EQ(::stat(store.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
}

std::string CaseName(const ::testing::TestParamInfo<CraftedStore>& info) {
    std::string name;
    for (const char* p = info.param.Label; *p != '\0'; ++p) {
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Stores, CraftedStoreTest, ::testing::ValuesIn(kCrafted), CaseName);

}  // namespace
