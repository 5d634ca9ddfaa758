// SPDX-License-Identifier: GPL-3.0-or-later
// What a save writes into the store's two tables, value by value.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "StoreTestSupport.h"
#include "store/MapSchema.h"
#include "store/MapStore.h"
#include "store/SqliteDb.h"

namespace {

using store::SqliteType;
using storetest::ScratchDir;

using namespace std::string_literals;

// One value read back with its storage type.
struct RawValue {
    // Kept next to the value because NULL and empty text would look the same in Text; the tests on
    // lists and OtherInfo tell them apart by this.
    SqliteType Type = SqliteType::Null;
    std::string Text;
    std::int64_t Int = 0;
    double Real = 0;
};

// Returns the first column of the first row through a connection that is closed again on return,
// so a later save is free to replace the file. Further rows are ignored.
RawValue QueryOne(const std::filesystem::path& store, const std::string& sql) {
    store::SqliteDb db = store::SqliteDb::Open(store);
    store::SqliteStatement st = db.Prepare(sql);
    // A query without a row throws, which GoogleTest reports as a failure; an empty RawValue could
    // pass for a real 0 or NULL.
    if (!st.Step()) {
        throw std::runtime_error("no row for " + sql);
    }
    RawValue v;
    // The type has to be read first: SQLite leaves it undefined once a column has been converted,
    // and the reads below may convert.
    v.Type = st.ColumnType(0);
    v.Int = st.ColumnInt(0);
    v.Real = st.ColumnDouble(0);
    // Copied into a string before the statement goes away. The length must survive the copy, as
    // the list columns hold NUL characters inside the text.
    v.Text = std::string(st.ColumnText(0));
    return v;
}

class MapFormat : public ::testing::Test {
protected:
    ScratchDir dir;
    // Members are initialised in the order they are declared, so dir has to stay above store,
    // whose path it provides.
    std::filesystem::path store = storetest::MakeEmptyStore(dir.path());

    // Needs no WHERE, as a saved store has one [Information] record; the first test checks that
    // count. Before a save there may be none and QueryOne throws.
    RawValue Info(const std::string& column) {
        return QueryOne(store, "SELECT [" + column + "] FROM [Information]");
    }
    // The key and the column name go into the SQL as they are, so this suits the plain names used
    // here but not a key with a quote in it.
    RawValue Field(const std::string& key, const std::string& column) {
        return QueryOne(store,
                        "SELECT [" + column + "] FROM [Buildings] WHERE [Key] = '" + key + "'");
    }
    std::int64_t Count(const std::string& table) {
        return QueryOne(store, "SELECT count(*) FROM [" + table + "]").Int;
    }
};

TEST_F(MapFormat, EmptyMapWritesOneRecordWithoutLists) {
    ASSERT_TRUE(store::StoreMap(store, storetest::WithBalanceAndDate(world::GameState{}, 200000,
                                                                     world::Date(2004, 12, 31)))
                    .Ok());
    EXPECT_EQ(Count("Information"), 1);
    EXPECT_EQ(Count("Buildings"), 0);
    EXPECT_EQ(Info("BuildingCount").Int, 0);
    EXPECT_EQ(Info("AnimationCount").Int, 0);
    // Empty lists are stored as NULL and not as empty text, unlike a building's empty OtherInfo,
    // which stays text.
    EXPECT_EQ(Info("CellList").Type, SqliteType::Null);
    EXPECT_EQ(Info("Animations").Type, SqliteType::Null);
    EXPECT_EQ(Info("Balance").Int, 200000);
    EXPECT_EQ(Info("CurrentDate").Text, "2004-12-31");
}

// The columns of both tables, their declared types and their order are the store's layout:
// stores written by earlier versions must keep loading, and theirs must load this version's.
TEST_F(MapFormat, TablesKeepTheirColumnsTypesAndOrder) {
    // Joins name and declared type in the order of cid, the column's position, so that a moved
    // column fails the comparison just as a renamed or retyped one does.
    auto columns = [&](const std::string& table) {
        return QueryOne(store,
                        "SELECT group_concat(name || ' ' || type, ', ') FROM "
                        "(SELECT name, type FROM pragma_table_info('" +
                            table + "') ORDER BY cid)")
            .Text;
    };
    EXPECT_EQ(columns("Information"),
              "Balance INTEGER, CurrentDate TEXT, mX INTEGER, mY INTEGER, PropCount INTEGER, "
              "BuildingCount INTEGER, AnimationCount INTEGER, CellList TEXT, Animations TEXT");
    EXPECT_EQ(columns("Buildings"),
              "Key TEXT, Name TEXT, BuildingType TEXT, OtherInfo TEXT, Cost INTEGER, "
              "CostToClear INTEGER, TaxPayment INTEGER, LastTaxPaid TEXT, Textures TEXT, "
              "AllowSelection TEXT, StartDate TEXT, PhaseDays INTEGER, CurPhase REAL, "
              "MaxPhases INTEGER, X REAL, Y REAL");
}

TEST_F(MapFormat, InformationHoldsTheMapWideValues) {
    world::GameState world = storetest::SampleWorld();
    ASSERT_TRUE(store::StoreMap(
                    store, storetest::WithBalanceAndDate(world, -1500, world::Date(2005, 2, 14)))
                    .Ok());
    EXPECT_EQ(Info("Balance").Type, SqliteType::Integer);
    EXPECT_EQ(Info("Balance").Int, -1500);
    EXPECT_EQ(Info("CurrentDate").Text, "2005-02-14");
    EXPECT_EQ(Info("mX").Int, 120);
    EXPECT_EQ(Info("mY").Int, 64);
    EXPECT_EQ(Info("PropCount").Int, 57);
    EXPECT_EQ(Info("BuildingCount").Int, 4);
    // Both animating objects and the money label count; only the objects' keys are listed.
    EXPECT_EQ(Info("AnimationCount").Int, 3);
    // The key list has a NUL after each key, the last included, while CellList below has NULs
    // between entries only. The s suffix keeps the whole literal; a plain one would end at the
    // first NUL when compared.
    EXPECT_EQ(Info("Animations").Text, "b1\0e4\0"s);
    // Split into one literal per cell on purpose: in a single literal, "\0" followed by "0064"
    // would be read as the octal escape \000 and swallow two of the zeros.
    EXPECT_EQ(Info("CellList").Text,
              "0048,0096\0"s
              "0064,0064\0"s
              "0064,0128\0"s
              "0080,0032"s);
}

TEST_F(MapFormat, BuildingsHoldEveryFieldInListOrder) {
    world::GameState world = storetest::SampleWorld();
    ASSERT_TRUE(
        store::StoreMap(store, storetest::WithBalanceAndDate(world, 0, world::Date(2005, 2, 14)))
            .Ok());
    store::SqliteDb db = store::SqliteDb::Open(store);
    // Without ORDER BY, SQLite walks a plain table by rowid, so this shows the order in which the
    // records were written. That order has to match the building list.
    store::SqliteStatement keys = db.Prepare("SELECT [Key] FROM [Buildings]");
    std::vector<std::string> order;
    while (keys.Step()) {
        order.emplace_back(keys.ColumnText(0));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"b1", "b2", "r3", "e4"}));

    EXPECT_EQ(Field("b1", "Name").Text, "Cottage");
    EXPECT_EQ(Field("b1", "BuildingType").Text, "House");
    // Both checks are needed: the text alone would not tell an empty string from NULL.
    EXPECT_EQ(Field("b1", "OtherInfo").Type, SqliteType::Text);
    EXPECT_EQ(Field("b1", "OtherInfo").Text, "");
    EXPECT_EQ(Field("b1", "Cost").Int, 5000);
    EXPECT_EQ(Field("b1", "CostToClear").Int, 700);
    EXPECT_EQ(Field("b1", "TaxPayment").Int, 120);
    // The NULs stand between the names with none at the end, the same form as CellList and unlike
    // Animations.
    EXPECT_EQ(Field("b1", "Textures").Text, "HOUSE_1\0HOUSE_2\0HOUSE_3"s);
    EXPECT_EQ(Field("b1", "AllowSelection").Text, "Yes");
    EXPECT_EQ(Field("b1", "StartDate").Text, "2005-01-10");
    EXPECT_EQ(Field("b1", "PhaseDays").Int, 5);
    EXPECT_EQ(Field("b1", "CurPhase").Real, 2.0);
    EXPECT_EQ(Field("b1", "MaxPhases").Int, 3);
    EXPECT_EQ(Field("b1", "X").Real, 128.0);
    EXPECT_EQ(Field("b1", "Y").Real, 64.0);
    EXPECT_EQ(Field("b2", "LastTaxPaid").Text, "2005-01-15");
    EXPECT_EQ(Field("r3", "LastTaxPaid").Text, "1899-12-30");  // never set
    EXPECT_EQ(Field("r3", "Name").Text, "Road");
    EXPECT_EQ(Field("e4", "Name").Text, "");
    // A phase with a fraction must come back exactly; 2.75 can be held by a double without
    // rounding, so comparing for equality is sound.
    EXPECT_EQ(Field("e4", "CurPhase").Real, 2.75);
}

TEST_F(MapFormat, ExplosionTexturesKeepEveryNulSeparator) {
    world::GameState world;
    storetest::PlaceExplosion(world, 0, 0, 1, world::Date(2005, 1, 1));
    ASSERT_TRUE(
        store::StoreMap(store, storetest::WithBalanceAndDate(world, 0, world::Date(2005, 1, 1)))
            .Ok());
    std::string textures = Field("e1", "Textures").Text;
    // The explosion has 44 textures, which need 43 separators. With seven characters per name, the
    // text is 44 * 7 + 43 = 351 characters long.
    EXPECT_EQ(std::count(textures.begin(), textures.end(), '\0'), 43);
    EXPECT_EQ(textures.size(), 44u * 7 + 43);
    // Two names and their NULs: 7 + 1 + 7 + 1 = 16 characters.
    EXPECT_EQ(textures.substr(0, 16), "BLAST_1\0BLAST_2\0"s);
    EXPECT_EQ(textures.substr(textures.size() - 7), "BLAST_8");
}

TEST_F(MapFormat, ThreeOneLetterTexturesAreFiveCharacters) {
    world::GameState world;
    auto b = storetest::PlaceBuilding(world, 64, 32, 3, 3, world::Date(2005, 1, 1));
    b->Textures = {"A", "B", "C"};
    ASSERT_TRUE(
        store::StoreMap(store, storetest::WithBalanceAndDate(world, 0, world::Date(2005, 1, 1)))
            .Ok());
    // Three letters and two separators make the five characters. The load afterwards shows that
    // the text splits back into the same three names, with no empty one added.
    EXPECT_EQ(Field("b1", "Textures").Text, "A\0B\0C"s);
    store::LoadResult loaded = store::LoadMap(store);
    ASSERT_TRUE(loaded.Map) << loaded.Detail;
    EXPECT_EQ((*loaded.Map->Buildings.Find("b1"))->Textures,
              (std::vector<std::string>{"A", "B", "C"}));
}

// A save writes a new file of the game's own layout: nothing a store file defined beyond it
// (columns, tables, triggers, column types) is carried over, and the version is recorded.
TEST_F(MapFormat, SaveWritesOnlyTheGamesOwnLayout) {
    {
        // Adds a column, a table with a row and a trigger, one statement at a time. The block ends
        // the connection before the save replaces the file.
        store::SqliteDb db = store::SqliteDb::Open(store);
        db.Exec("ALTER TABLE [Information] ADD COLUMN [Note] TEXT DEFAULT 'kept'");
        db.Exec("CREATE TABLE [Extra] (x); INSERT INTO [Extra] VALUES (1)");
        db.Exec("CREATE TRIGGER [t] AFTER INSERT ON [Buildings] BEGIN SELECT 1; END");
    }
    world::GameState world = storetest::SampleWorld();
    ASSERT_TRUE(
        store::StoreMap(store, storetest::WithBalanceAndDate(world, 0, world::Date(2005, 2, 14)))
            .Ok());
    EXPECT_EQ(QueryOne(store,
                       "SELECT count(*) FROM pragma_table_info('Information') "
                       "WHERE name = 'Note'")
                  .Int,
              0);
    // The schema table lists triggers and indexes as well as tables, so these three names also
    // rule out the trigger and any index. Sorting first makes the joined text independent of
    // creation order.
    EXPECT_EQ(QueryOne(store,
                       "SELECT group_concat(name, ',') FROM "
                       "(SELECT name FROM sqlite_schema ORDER BY name)")
                  .Text,
              "Buildings,Information,Ledger");
    EXPECT_EQ(QueryOne(store, "PRAGMA user_version").Int, store::kMapStoreVersion);
    EXPECT_EQ(Info("Balance").Type, SqliteType::Integer);
    EXPECT_EQ(store::LoadMap(store).Outcome, store::StoreOutcome::Done);
}

// A store written by hand in the documented layout loads into the expected world, so the
// layout stays readable by later versions.
TEST(MapFormatFixture, HandWrittenStoreLoads) {
    ScratchDir dir;
    auto store = storetest::MakeEmptyStore(dir.path());
    // The path is built from the source folder given at compile time, so the test does not depend
    // on the directory it is started from.
    std::ifstream in(std::string(TOLVANE_SOURCE_DIR) + "/tests/fixtures/stores/sample_map.sql");
    ASSERT_TRUE(in) << "fixture missing";
    std::stringstream sql;
    sql << in.rdbuf();
    {
        // Runs the script over an empty store and closes the connection before the load, which
        // then sees the finished file.
        store::SqliteDb db = store::SqliteDb::Open(store);
        db.Exec(sql.str());
    }
    store::LoadResult loaded = store::LoadMap(store);
    ASSERT_EQ(loaded.Outcome, store::StoreOutcome::Done) << loaded.Detail;
    const world::GameState& s = *loaded.Map;
    EXPECT_EQ(loaded.Map->Balance, 187250);
    EXPECT_EQ(loaded.Map->CurrentDate, world::Date(2005, 3, 9));
    EXPECT_EQ(s.PropCount.Value, 12);
    EXPECT_EQ(s.ViewState.OriginX, 200);
    EXPECT_EQ(s.ViewState.OriginY, 100);
    ASSERT_EQ(s.Buildings.Count(), 3u);
    EXPECT_EQ(s.CellList, (std::vector<std::string>{"0016,0032", "0032,0064", "0064,0128"}));
    // Two keys are expected in the animation list, one a building and one an explosion, so both
    // kinds are found again by key.
    EXPECT_EQ(s.Animations.Count(), 2u);
    EXPECT_TRUE(s.Animations.Contains("b3"));
    EXPECT_TRUE(s.Animations.Contains("e12"));
    const auto& office = *s.Buildings.Find("b3");
    EXPECT_EQ(office->Textures, (std::vector<std::string>{"OFFICE_1", "OFFICE_2"}));
    EXPECT_EQ(office->StartDate, world::Date(2005, 3, 1));
    // The same 44 textures that a placed explosion writes, here split from text that no save
    // produced.
    EXPECT_EQ((*s.Buildings.Find("e12"))->Textures.size(), 44u);
}

}  // namespace
