// SPDX-License-Identifier: GPL-3.0-or-later
// The town's accounts in the map store: kept through a save and a load, a store written before
// they were kept loads with none and is written in the new layout by the next save, and a
// damaged [Ledger] is refused like any damaged table.
#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "store/MapSchema.h"
#include "store/MapStore.h"
#include "store/SqliteDb.h"

namespace {

using storetest::ScratchDir;

// Checks the accounts' way through the map store, from a town with eleven booked months to the
// [Ledger] table and back. The fixture saves that town into a scratch store before each test; a
// test then changes the file with plain SQL and loads it again, expecting the accounts back, none
// at all, or a refusal. The damaged cases are a table of labelled SQL statements run through one
// parameterised test. The saved day matters throughout: its month, 2006-03, is the newest a row
// may have.
const world::Date kLedgerSavedDay(2006, 3, 14);

// The sample map with accounts from 2005-05 to 2006-03, each month with every kind booked.
world::GameState TownWithAccounts() {
    world::GameState s =
        storetest::WithBalanceAndDate(storetest::SampleWorld(), 12345, kLedgerSavedDay);
    for (int i = 0; i < 11; ++i) {
        // The month number runs past 12 and Date has to carry it into the next year: i = 8 gives
        // month 13, January 2006, and i = 10 gives month 15, March 2006.
        const world::Date day = world::Date(2005, 5 + i, 10);
        for (std::size_t k = 0; k < world::kLedgerKindCount; ++k) {
            // Kinds 0, 1, 2 and 6 are booked as expenses, the others as income. The amounts differ
            // by month and kind, so a swapped column or row shows up: i = 2 with k = 6 gives -(200
            // + 60 + 5) = -265. The month-end balance runs from -3000 to 7000 and so covers both
            // signs and zero.
            const std::int64_t amount = (k < 3 || k == 6 ? -1 : 1) * (100 * i + 10 * k + 5);
            s.Accounts.Record(day, static_cast<world::LedgerKind>(k), amount, 1000 * i - 3000);
        }
    }
    return s;
}

// Reads the version through a connection of its own, so the answer comes from the file and not
// from anything a save or load still holds.
std::int64_t UserVersion(const std::filesystem::path& store) {
    store::SqliteDb db = store::SqliteDb::Open(store);
    store::SqliteStatement version = db.Prepare("PRAGMA user_version");
    version.Step();
    return version.ColumnInt(0);
}

std::int64_t LedgerRows(const std::filesystem::path& store) {
    store::SqliteDb db = store::SqliteDb::Open(store);
    store::SqliteStatement count = db.Prepare("SELECT count(*) FROM [Ledger]");
    count.Step();
    return count.ColumnInt(0);
}

class LedgerStore : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = storetest::MakeEmptyStore(dir_.path());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // store that was not saved.
        ASSERT_TRUE(store::StoreMap(store_, TownWithAccounts()).Ok());
    }
    // The connection lives only for this call, so the change is finished before the test loads or
    // saves the store.
    void Exec(const std::string& sql) {
        store::SqliteDb db = store::SqliteDb::Open(store_);
        db.Exec(sql);
    }

    ScratchDir dir_;
    std::filesystem::path store_;
};

TEST_F(LedgerStore, AccountsComeBackAsSaved) {
    // The number is written out here, so raising the layout version makes this test fail until it
    // is looked at; the later tests use the constant.
    EXPECT_EQ(UserVersion(store_), 2);
    EXPECT_EQ(LedgerRows(store_), 11);
    store::LoadResult loaded = store::LoadMap(store_);
    ASSERT_TRUE(loaded.Map) << loaded.Detail;
    EXPECT_EQ(loaded.Map->Accounts, TownWithAccounts().Accounts);

    // Adopted, the accounts replace the ones of the town being played.
    world::GameState playing;
    // Gives the played town a month the saved accounts lack. If adopting merged the two instead of
    // replacing, 2004-12 would remain and the comparison would fail.
    playing.Accounts.OpenMonth(world::Date(2004, 12, 31), 200000);
    store::AdoptLoadedMap(playing, std::move(*loaded.Map));
    EXPECT_EQ(playing.Accounts, TownWithAccounts().Accounts);
}

TEST_F(LedgerStore, AStoreOfVersionOneLoadsWithoutAccountsAndIsSavedAsVersionTwo) {
    // Turns the fresh store into one of the earlier layout: the table goes and the version is set
    // back. Both are needed, since a missing [Ledger] at the current version counts as damage.
    Exec("DROP TABLE [Ledger]; PRAGMA user_version = 1");
    store::LoadResult loaded = store::LoadMap(store_);
    ASSERT_EQ(loaded.Outcome, store::StoreOutcome::Done) << loaded.Detail;
    EXPECT_TRUE(loaded.Map->Accounts.Months.empty());
    EXPECT_EQ(loaded.Map->Balance, 12345);
    EXPECT_EQ(loaded.Map->Buildings.Count(), storetest::SampleWorld().Buildings.Count());

    // The next save writes the new layout with the accounts the town has by then.
    world::GameState town = std::move(*loaded.Map);
    // The balance follows from the loaded one: 12345 - 250 = 12095. This is the town's one
    // booking, hence the single row expected below.
    town.Accounts.Record(kLedgerSavedDay, world::LedgerKind::Roads, -250, 12095);
    ASSERT_TRUE(store::StoreMap(store_, town).Ok());
    EXPECT_EQ(UserVersion(store_), store::kMapStoreVersion);
    EXPECT_EQ(LedgerRows(store_), 1);
    store::LoadResult again = store::LoadMap(store_);
    ASSERT_TRUE(again.Map) << again.Detail;
    EXPECT_EQ(again.Map->Accounts, town.Accounts);
}

// The most a store may hold: the kept months, the newest the map's own.
TEST_F(LedgerStore, AsManyMonthsAsAreKeptLoad) {
    // The counter i is year * 12 + month - 1. It starts at 24051, which is 2004 * 12 + 3 and so
    // 2004-04, and ends at 24074, which is 2006-03: 24 rows without a gap.
    Exec(
        "DELETE FROM [Ledger]; "
        "WITH RECURSIVE m(i) AS (SELECT 24051 UNION ALL SELECT i + 1 FROM m WHERE i < 24074) "
        "INSERT INTO [Ledger] SELECT printf('%04d-%02d', i / 12, i % 12 + 1), 0, 0, 0, 0, 0, "
        "0, 0, 0 FROM m");
    store::LoadResult loaded = store::LoadMap(store_);
    ASSERT_TRUE(loaded.Map) << loaded.Detail;
    ASSERT_EQ(loaded.Map->Accounts.Months.size(), world::Ledger::kMonthsKept);
    EXPECT_EQ(loaded.Map->Accounts.Months.back().Text(), "2006-03");
}

TEST_F(LedgerStore, AStoreOfAVersionLaterThanTheGamesIsRefused) {
    // One above the game's own version, so the test keeps its meaning when the constant is raised.
    Exec("PRAGMA user_version = " + std::to_string(store::kMapStoreVersion + 1));
    EXPECT_EQ(store::LoadMap(store_).Outcome, store::StoreOutcome::TooNew);
}

struct DamagedLedger {
    const char* label;
    const char* sql;
};

// Each entry starts from the intact store with its eleven months and breaks one rule. The view has
// the right column names, so what it tests is that [Ledger] must be a real table. The balance of
// 3000000000 lies above the signed 32-bit maximum of 2147483647. The last entry starts its counter
// at 24050, one month earlier than the test that loads, and so makes 25 rows.
const DamagedLedger kDamaged[] = {
    {"no [Ledger] table", "DROP TABLE [Ledger]"},
    {"[Ledger] a view",
     "DROP TABLE [Ledger]; CREATE VIEW [Ledger] AS SELECT '2006-01' AS [Month], 0 AS "
     "[Construction], 0 AS [Roads], 0 AS [Blasting], 0 AS [TaxHouses], 0 AS [TaxOffices], 0 AS "
     "[TaxParks], 0 AS [Upkeep], 0 AS [BalanceEnd]"},
    {"a column missing", "ALTER TABLE [Ledger] DROP COLUMN [Upkeep]"},
    {"a month that is no month", "UPDATE [Ledger] SET [Month] = '2005-13' WHERE rowid = 1"},
    {"a month as a number", "UPDATE [Ledger] SET [Month] = 200505 WHERE rowid = 1"},
    {"an amount that is a text", "UPDATE [Ledger] SET [Roads] = 'a lot' WHERE rowid = 2"},
    {"an amount that is a fraction", "UPDATE [Ledger] SET [TaxHouses] = 1.5 WHERE rowid = 2"},
    {"an amount beyond any town's",
     "UPDATE [Ledger] SET [Upkeep] = -9000000000000000000 WHERE rowid = 2"},
    {"a balance beyond the money's range",
     "UPDATE [Ledger] SET [BalanceEnd] = 3000000000 WHERE rowid = 3"},
    {"a month left out", "DELETE FROM [Ledger] WHERE rowid = 5"},
    {"a month twice", "UPDATE [Ledger] SET [Month] = '2005-05' WHERE rowid = 2"},
    {"a month after the map's date",
     "INSERT INTO [Ledger] VALUES ('2006-04', 0, 0, 0, 0, 0, 0, 0, 0)"},
    {"more months than are kept",
     "DELETE FROM [Ledger]; "
     "WITH RECURSIVE m(i) AS (SELECT 24050 UNION ALL SELECT i + 1 FROM m WHERE i < 24074) "
     "INSERT INTO [Ledger] SELECT printf('%04d-%02d', i / 12, i % 12 + 1), 0, 0, 0, 0, 0, 0, 0, "
     "0 FROM m"},
};

class DamagedLedgerStore : public LedgerStore,
                           public ::testing::WithParamInterface<DamagedLedger> {};

// The inherited SetUp has saved a good store by now, so the one statement run here is the sole
// reason for the refusal. A refused load must also hand out no map.
TEST_P(DamagedLedgerStore, IsRefusedAsDamaged) {
    Exec(GetParam().sql);
    store::LoadResult loaded = store::LoadMap(store_);
    EXPECT_EQ(loaded.Outcome, store::StoreOutcome::Damaged) << loaded.Detail;
    EXPECT_FALSE(loaded.Map);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedLedgerStore, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and they must be unique. Other characters become
                             // underscores, so "no [Ledger] table" turns into "no__Ledger__table";
                             // labels that differ in punctuation alone would collide.
                             std::string name;
                             for (const char* c = info.param.label; *c; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

}  // namespace
