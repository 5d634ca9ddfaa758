// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged and hostile stores are refused as a whole, and the world being played stays as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "StoreTestSupport.h"
#include "shell/FakeMapHost.h"
#include "shell/MapCommands.h"
#include "store/MapTexts.h"
#include "store/SqliteDb.h"
#include "support/StateCopy.h"
#include "world/Invariants.h"

namespace {

using shelltest::FakeMapHost;
using storetest::ScratchDir;

// Saves the sample map: b1 (under construction at 128,64), b2 (finished at 32,80), r3 (road at
// 64,64), e4 (explosion at 96,48); PropCount 57; animating "b1", "e4".
std::filesystem::path SavedSampleStore(const ScratchDir& dir) {
    // Built on the first call by a lambda that runs at once, and reused by later calls, so that
    // the many cases below cost one file copy each instead of one save each.
    static const std::filesystem::path sample = [] {
        // Static like the path beside it: the saved file lives in this directory for as long as
        // later calls copy from it.
        static ScratchDir keep;
        auto store = storetest::MakeEmptyStore(keep.path());
        if (!store::StoreMap(store, storetest::WithBalanceAndDate(storetest::SampleWorld(), 1000,
                                                                  world::Date(2005, 2, 1)))
                 .Ok()) {
            // An exception leaves `sample` uninitialised, so the next call tries the save again
            // instead of copying a path that holds no map.
            throw std::runtime_error("sample save failed");
        }
        return store;
    }();
    auto store = dir / "map.mdb";
    // Without copy options copy_file fails if the target exists, so a directory can take this copy
    // once. Callers in a loop need a new ScratchDir for each round.
    std::filesystem::copy_file(sample, store);
    return store;
}

// Loads through the LOAD command into a host playing the full map; the load must be refused
// with `message`, and the host's world, balance and date must be exactly as before.
void ExpectRefusedAndUntouched(const std::filesystem::path& store, std::string_view message,
                               const std::string& label) {
    // The balance of 200000 differs on purpose from the 1000 in the sample store, as the date
    // 2004-12-31 checked below differs from its 2005-02-01. A value leaking out of a refused store
    // therefore shows up as a wrong number.
    static const world::GameState playing = [] {
        world::GameState w = storetest::FullWorld();
        w.Balance = 200000;
        return w;
    }();
    FakeMapHost host;
    // The host needs a world of its own. Buildings are held through shared pointers, so if both
    // worlds shared them, a change made by the load would appear on both sides of the final
    // comparison and go unnoticed.
    host.State = test_support::CloneState(playing);
    store::LoadResult result = shelltest::RunLoad(store, host);
    // Only success is ruled out here; which kind of refusal it was is pinned by the message below.
    EXPECT_NE(result.Outcome, store::StoreOutcome::Done) << label;
    EXPECT_FALSE(result.Map) << label;
    EXPECT_EQ(result.Message, message) << label << ": " << result.Detail;
    // back() on an empty list is undefined, hence the ASSERT. It leaves only this helper, so the
    // caller's loop goes on to its next case.
    ASSERT_FALSE(host.Calls.empty());
    EXPECT_EQ(host.Calls.back(), "sound ERROR") << label;
    EXPECT_TRUE(test_support::SameWorld(playing, host.State)) << label;
    // Balance and date are checked against literal values as well, so the test does not depend on
    // what SameWorld compares.
    EXPECT_EQ(host.State.Balance, 200000) << label;
    EXPECT_EQ(host.State.CurrentDate, world::Date(2004, 12, 31)) << label;
}

// One damaged store. Most statements break a single rule and leave the rest plausible: 1248,16 for
// a road still fits the pattern of the sample's origins, where X/32 + Y/16 is even (39 + 1 = 40,
// as 128,64 gives 4 + 4 = 8), so its place beyond the edge is what is wrong. A new case should be
// as narrow, or another check may refuse it first.
struct HostileCase {
    const char* Label;
    // May hold several statements separated by semicolons. The CellList offsets count tiles
    // written Y first and padded, "0048,0096": 9 characters plus one char(0) between tiles.
    // Position 11 is thus the start of the second tile, and 29 characters are three tiles with two
    // separators (3 * 9 + 2), which is how the unsorted case moves the last tile, "0080,0032", to
    // the front.
    const char* Sql;  // run on the saved sample store
};

// Each statement breaks one rule of the store or of the world.
const HostileCase kHostileCases[] = {
    {"no [Buildings]", "DROP TABLE [Buildings]"},
    {"no [Information]", "DROP TABLE [Information]"},
    {"no Textures column", "ALTER TABLE [Buildings] DROP COLUMN [Textures]"},
    {"no PropCount column", "ALTER TABLE [Information] DROP COLUMN [PropCount]"},
    {"[Buildings] is a view",
     "DROP TABLE [Buildings]; CREATE VIEW [Buildings] AS SELECT 'b1' AS [Key]"},
    {"two [Information] records", "INSERT INTO [Information] SELECT * FROM [Information]"},
    {"X not a tile origin", "UPDATE [Buildings] SET [X] = 100 WHERE [Key] = 'r3'"},
    {"X not whole", "UPDATE [Buildings] SET [X] = 64.5 WHERE [Key] = 'r3'"},
    {"tile cut at the top", "UPDATE [Buildings] SET [X] = 32, [Y] = -16 WHERE [Key] = 'r3'"},
    {"tile past the right edge", "UPDATE [Buildings] SET [X] = 1248, [Y] = 16 WHERE [Key] = 'r3'"},
    {"tile on the bottom edge", "UPDATE [Buildings] SET [X] = 0, [Y] = 608 WHERE [Key] = 'r3'"},
    {"huge X", "UPDATE [Buildings] SET [X] = 1e30 WHERE [Key] = 'r3'"},
    {"two objects on one tile", "UPDATE [Buildings] SET [X] = 128, [Y] = 64 WHERE [Key] = 'r3'"},
    {"duplicate key", "UPDATE [Buildings] SET [Key] = 'b1' WHERE [Key] = 'b2'"},
    {"key above PropCount", "UPDATE [Information] SET [PropCount] = 3"},
    {"negative PropCount", "UPDATE [Information] SET [PropCount] = -1"},
    {"key with a leading zero", "UPDATE [Buildings] SET [Key] = 'b02' WHERE [Key] = 'b2'"},
    {"key without number", "UPDATE [Buildings] SET [Key] = 'b' WHERE [Key] = 'b2'"},
    {"money label stored as object", "UPDATE [Buildings] SET [Key] = 't9' WHERE [Key] = 'b2'"},
    {"explosion key on a house",
     "UPDATE [Buildings] SET [BuildingType] = 'House' WHERE [Key] = 'e4'"},
    {"road key on a house", "UPDATE [Buildings] SET [BuildingType] = 'House' WHERE [Key] = 'r3'"},
    {"MaxPhases 0", "UPDATE [Buildings] SET [MaxPhases] = 0, [CurPhase] = 0 WHERE [Key] = 'r3'"},
    {"CurPhase 0", "UPDATE [Buildings] SET [CurPhase] = 0 WHERE [Key] = 'b1'"},
    {"CurPhase above MaxPhases", "UPDATE [Buildings] SET [CurPhase] = 4 WHERE [Key] = 'b1'"},
    {"CurPhase between phases", "UPDATE [Buildings] SET [CurPhase] = 1.5 WHERE [Key] = 'b1'"},
    {"negative PhaseDays", "UPDATE [Buildings] SET [PhaseDays] = -5 WHERE [Key] = 'b1'"},
    {"no textures", "UPDATE [Buildings] SET [Textures] = '' WHERE [Key] = 'r3'"},
    {"fewer textures than phases", "UPDATE [Buildings] SET [Textures] = 'A' WHERE [Key] = 'b1'"},
    {"CellList misses a tile", "UPDATE [Information] SET [CellList] = substr([CellList], 11)"},
    {"CellList has an extra tile",
     "UPDATE [Information] SET [CellList] = '0000,0000' || char(0) || [CellList]"},
    {"CellList unsorted",
     "UPDATE [Information] SET [CellList] = '0080,0032' || char(0) || substr([CellList], 1, 29)"},
    {"CellList not padded",
     "UPDATE [Information] SET [CellList] = '48,96' || substr([CellList], 10)"},
    {"CellList without value", "UPDATE [Information] SET [CellList] = NULL"},
    {"animating key unknown",
     "UPDATE [Information] SET [Animations] = [Animations] || 'b99' || char(0)"},
    {"building under construction not animating",
     "UPDATE [Information] SET [Animations] = 'e4' || char(0)"},
    {"finished building animating",
     "UPDATE [Information] SET [Animations] = [Animations] || 'b2' || char(0)"},
    {"animating keys unterminated",
     "UPDATE [Information] SET [Animations] = 'b1' || char(0) || 'e4'"},
    {"animating key twice",
     "UPDATE [Information] SET [Animations] = [Animations] || 'b1' || char(0)"},
    {"Balance is text", "UPDATE [Information] SET [Balance] = 'lots'"},
    {"Balance beyond 32 bits", "UPDATE [Information] SET [Balance] = 3000000000"},
    {"Balance is fractional", "UPDATE [Information] SET [Balance] = 12.5"},
    {"PhaseDays beyond 16 bits", "UPDATE [Buildings] SET [PhaseDays] = 40000 WHERE [Key] = 'b1'"},
    {"CurPhase is text", "UPDATE [Buildings] SET [CurPhase] = 'two' WHERE [Key] = 'b1'"},
    {"Y missing", "UPDATE [Buildings] SET [Y] = NULL WHERE [Key] = 'b1'"},
    {"Name is a blob", "UPDATE [Buildings] SET [Name] = x'00ff' WHERE [Key] = 'b1'"},
    {"impossible date", "UPDATE [Information] SET [CurrentDate] = '2005-02-30'"},
    {"date in another form",
     "UPDATE [Buildings] SET [StartDate] = '01/10/2005' WHERE [Key] = 'b1'"},
    {"view origin off the map", "UPDATE [Information] SET [mX] = 5000"},
    {"negative view origin", "UPDATE [Information] SET [mY] = -1"},
    {"absurd name", "UPDATE [Buildings] SET [Name] = hex(zeroblob(4000)) WHERE [Key] = 'b1'"},
    {"absurd textures",
     "UPDATE [Buildings] SET [Textures] = hex(zeroblob(400000)) WHERE [Key] = 'b1'"},
    {"absurd generated text",
     "DROP TABLE [Buildings]; CREATE TABLE [Buildings] ([Key] TEXT, [Name] TEXT, "
     "[BuildingType] TEXT, [OtherInfo] TEXT, [Cost] INTEGER, [CostToClear] INTEGER, "
     "[TaxPayment] INTEGER, [LastTaxPaid] TEXT, [Textures] TEXT AS (hex(zeroblob(100000000))), "
     "[AllowSelection] TEXT, [StartDate] TEXT, [PhaseDays] INTEGER, [CurPhase] REAL, "
     "[MaxPhases] INTEGER, [X] REAL, [Y] REAL); "
     "INSERT INTO [Buildings] ([Key]) VALUES ('b1')"},
    {"too many records",
     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
     "INSERT INTO [Buildings] SELECT 'b' || (i + 100), [Name], [BuildingType], [OtherInfo], "
     "[Cost], [CostToClear], [TaxPayment], [LastTaxPaid], [Textures], [AllowSelection], "
     "[StartDate], [PhaseDays], [CurPhase], [MaxPhases], [X], [Y] "
     "FROM n, [Buildings] WHERE [Key] = 'b2'"},
};

TEST(MapReject, HostileValuesAreRefusedWholeAndTheWorldStays) {
    for (const HostileCase& c : kHostileCases) {
        // A new directory for each case keeps the damage of one statement out of the next store.
        ScratchDir dir;
        auto store = SavedSampleStore(dir);
        {
            // The inner scope ends this connection before the load opens the same file, so the
            // load meets a store that nobody else holds open.
            store::SqliteDb db = store::SqliteDb::Open(store);
            db.Exec(c.Sql);
        }
        // Wrong values, missing columns and oversized texts must end in the same player message;
        // the label tells the cases apart when one fails.
        ExpectRefusedAndUntouched(store, store::kMapDamagedText, c.Label);
    }
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// the caller goes on. Truncation matters for the shortened cases, which would otherwise keep the
// old tail.
void Rewrite(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Reads through stream buffer iterators, which skip no whitespace and, in binary mode, change no
// byte. A file that cannot be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MapReject, DamagedFilesAreRefused) {
    struct FileCase {
        const char* Label;
        // Takes the bytes by value, so a case may edit them in place and return them. A plain
        // function pointer is enough because the lambdas capture nothing.
        std::string (*Damage)(std::string);
    };
    // The offsets follow the SQLite file format: a 100-byte header opening with 16 bytes of magic
    // text, then the page size. The cases cut and zero at multiples of 4096, so they count on
    // pages of that size.
    const FileCase cases[] = {
        {"empty file", [](std::string) { return std::string(); }},
        {"junk", [](std::string s) { return std::string(s.size(), 'x'); }},
        {"text file", [](std::string) { return std::string("[Information]\nBalance=5\n"); }},
        {"first 100 bytes", [](std::string s) { return s.substr(0, 100); }},
        {"first page only", [](std::string s) { return s.substr(0, 4096); }},
        {"header magic flipped",
         [](std::string s) {
             // Turns the "i" of "SQLite format 3" into "I", as 0x20 is the case bit of an ASCII
             // letter.
             s[3] ^= 0x20;
             return s;
         }},
        {"page size flipped",
         [](std::string s) {
             // Byte 16 is the high byte of the big-endian page size. For 4096 (0x1000) the flip
             // gives 0x1100 = 4352, which is not a power of two and so no valid page size.
             s[16] ^= 0x01;
             return s;
         }},
        {"second page zeroed",
         [](std::string s) {
             // Clears bytes 4096 to 8191 and leaves the header on the first page intact, so the
             // damage shows only when the second page is read. The file must be at least 8192
             // bytes long.
             std::fill(s.begin() + 4096, s.begin() + 8192, '\0');
             return s;
         }},
    };
    for (const FileCase& c : cases) {
        ScratchDir dir;
        auto store = SavedSampleStore(dir);
        // ReadAll has finished before Rewrite is entered, so the file is not truncated until its
        // content is in memory.
        Rewrite(store, c.Damage(ReadAll(store)));
        FakeMapHost host;
        host.State = storetest::FullWorld();
        // Must be taken before the load, as it is the reference for the comparison below.
        world::GameState before = test_support::CloneState(host.State);
        store::LoadResult result = shelltest::RunLoad(store, host);
        // An empty file is an SQLite database without tables: damaged as well.
        EXPECT_EQ(result.Outcome, store::StoreOutcome::Damaged) << c.Label << ": " << result.Detail;
        EXPECT_EQ(host.Calls.back(), "sound ERROR") << c.Label;
        EXPECT_TRUE(test_support::SameWorld(before, host.State)) << c.Label;
    }
}

// A flipped bit may land in a value or in unused space where no reader can notice it; what
// must never happen is a load that brings in an inconsistent world, or a crash.
TEST(MapReject, RandomBitFlipsNeverLoadABrokenWorld) {
    // A fixed seed repeats the same flips on each run, so a reported round can be reproduced.
    std::mt19937 random(20050214);
    ScratchDir dir;
    // This call also creates map.mdb in the directory; the rounds overwrite that file, and each
    // starts from these undamaged bytes, so flips do not pile up.
    auto pristine = ReadAll(SavedSampleStore(dir));
    auto store = dir / "map.mdb";
    int refused = 0;
    for (int round = 0; round < 200; ++round) {
        std::string bytes = pristine;
        // Both bounds are inclusive, hence size() - 1.
        std::uniform_int_distribution<std::size_t> at(0, bytes.size() - 1);
        for (int flips = 0; flips < 4; ++flips) {
            // Picks one of the eight bits: a remainder of 5 gives the mask 0x20. Two flips may hit
            // the same bit and cancel out, so a round can change fewer than four bits.
            bytes[at(random)] ^= static_cast<char>(1 << (random() % 8));
        }
        Rewrite(store, bytes);
        store::LoadResult result = store::LoadMap(store);
        if (result.Map) {
            // The map is not compared with the sample, because a flip inside a name or a price may
            // load as a legal value. Consistency is the promise checked here.
            EXPECT_TRUE(world::CheckInvariants(*result.Map).empty()) << "round " << round;
        } else {
            ++refused;
            EXPECT_FALSE(result.Message.empty());
        }
    }
    // Keeps the test from passing emptily: if no round were refused, the flips would not be
    // reaching anything the loader reads.
    EXPECT_GT(refused, 0);
}

}  // namespace
