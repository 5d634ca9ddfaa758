// SPDX-License-Identifier: GPL-3.0-or-later
// The towns beside the first town's store: the list, and making, renaming and deleting a town
// with every refusal leaving the files as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <set>

#include "StoreTestSupport.h"
#include "store/Autosave.h"
#include "store/MapCodec.h"
#include "store/MapStore.h"
#include "store/TownNames.h"
#include "store/Towns.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using storetest::ScratchDir;

// Runs the town functions on real files in a scratch folder: listing, creating, renaming and
// deleting towns, together with their autosaves. Each test starts from a TownsFixture, whose first
// store exists but holds no map, and adds towns through Create. Refusals are checked by taking the
// bytes or the folder's names beforehand and comparing them afterwards. All worlds carry this one
// day, so the dates that lists show are known in advance.
const world::Date kTownDay(2005, 6, 1);

// A first town holding the sample world and nothing else yet.
struct TownsFixture {
    // The order of these three members matters: each is initialised from the one before it, and
    // dir goes last, when nothing uses its files any more.
    ScratchDir dir;
    fs::path first = storetest::MakeEmptyStore(dir.path());
    store::TownPlaces places = store::TownPlacesBeside(first);

    world::GameState Sample(std::int32_t balance) const {
        return storetest::WithBalanceAndDate(storetest::SampleWorld(), balance, kTownDay);
    }
    // Uses EXPECT because a function that returns a value cannot use ASSERT. The test therefore
    // goes on after a failure, with whatever path the result holds.
    fs::path Create(const std::string& name, std::int32_t balance) const {
        const store::TownResult made = store::CreateTown(places, name, Sample(balance));
        EXPECT_TRUE(made.ok) << name << ": " << made.detail;
        return made.store;
    }
    // A file that cannot be read gives a marker text, so a comparison with earlier bytes fails
    // with a readable message instead of an exception.
    std::string Bytes(const fs::path& file) const {
        return test_support::ReadFile(file).value_or("<missing>");
    }
    // Names folders as well as files, so "autosave" shows up once an autosave was written. The
    // towns folder must exist, or the iterator throws; creating a town first sees to that.
    std::set<std::string> TownsFolderFiles() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(places.townsFolder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    // Keeps the order of ListTowns, so tests can check the sorting too.
    std::vector<std::string> ListedNames() const {
        std::vector<std::string> names;
        for (const store::TownSummary& town : store::ListTowns(places)) {
            names.push_back(town.name);
        }
        return names;
    }
    // Writes one autosave with balance 9, dated kTownDay. A failing ASSERT leaves only this
    // helper, not the test that called it.
    void WriteAutosaveOf(const fs::path& town) const {
        const store::AutosaveOutcome written =
            store::WriteAutosave(places, town, store::EncodeMap(Sample(9)), 1'800'000'000, 3);
        ASSERT_TRUE(written.ok) << written.detail;
    }
};

TEST(Towns, PlacesLieBesideTheFirstStore) {
    const store::TownPlaces places = store::TownPlacesBeside("/data/game/map.mdb");
    EXPECT_EQ(places.townsFolder, fs::path("/data/game/towns"));
    EXPECT_EQ(places.autosaveFolder, fs::path("/data/game/towns/autosave"));
    // The first town's folder begins with ".", which no usable town name does, so it cannot clash
    // with the folder of another town.
    EXPECT_EQ(store::AutosaveFolderOf(places, "/data/game/map.mdb"),
              fs::path("/data/game/towns/autosave/.first"));
    EXPECT_EQ(store::AutosaveFolderOf(places, "/data/game/towns/Åby.mdb"),
              fs::path("/data/game/towns/autosave/Åby"));
}

TEST(Towns, ListHoldsTheFirstTownThenTheOthersByName) {
    TownsFixture f;
    // No towns folder yet: the first town alone, never saved into.
    std::vector<store::TownSummary> towns = store::ListTowns(f.places);
    ASSERT_EQ(towns.size(), 1u);
    EXPECT_EQ(towns[0].name, "First Town");
    EXPECT_EQ(towns[0].store, f.first);
    // The store file exists with its tables but without records, which counts as no map and not as
    // a problem.
    EXPECT_FALSE(towns[0].holdsMap);
    EXPECT_TRUE(towns[0].problem.empty());

    ASSERT_TRUE(store::StoreMap(f.first, f.Sample(111)).Ok());
    f.Create("zeta", 2);
    f.Create("Åby", 3);
    f.Create("Alpha", 4);
    f.Create("beta", 5);
    // What is no town's file is not listed; a damaged store is, with its problem; a store never
    // saved into is, without a map.
    test_support::WriteFile(f.places.townsFolder / "map.bck-a1B2c3", "being written");
    test_support::WriteFile(f.places.townsFolder / "notes.txt", "x");
    // A longer spelling of "Alpha.mdb"; listing it would show the same town twice.
    test_support::WriteFile(f.places.townsFolder / "%41lpha.mdb", "x");
    test_support::WriteFile(f.places.townsFolder / "Broken.mdb", "no database at all");
    // The name would fit a town, but a folder is no store.
    fs::create_directories(f.places.townsFolder / "Folder.mdb");
    // MakeEmptyStore can only make a "map.mdb", so the empty store is made in the towns folder and
    // copied to its town name. The original is then removed, as it would pass for a town called
    // "map".
    fs::copy_file(storetest::MakeEmptyStore(f.dir / "towns"), f.places.townsFolder / "Empty.mdb");
    fs::remove(f.places.townsFolder / "map.mdb");

    // The first town leads whatever its name is. The others follow without regard to letter case,
    // "beta" before "Broken", and "Åby" comes after "zeta" because its first letter does not sort
    // as a plain A.
    EXPECT_EQ(f.ListedNames(), (std::vector<std::string>{"First Town", "Alpha", "beta", "Broken",
                                                         "Empty", "zeta", "Åby"}));
    towns = store::ListTowns(f.places);
    // The indexes below follow the order just checked: 0 is the first town, 1 Alpha, 3 Broken and
    // 4 Empty.
    const store::TownSummary& first = towns[0];
    EXPECT_TRUE(first.holdsMap);
    EXPECT_EQ(first.balance, 111);
    EXPECT_EQ(first.date, "2005-06-01");
    EXPECT_EQ(first.buildings, 2);  // the road and the explosion are no buildings
    // Here the road and the explosion do count: two houses, a road and an explosion make 4, and
    // the money label is left out.
    EXPECT_EQ(first.objects.size(), 4u);
    struct stat st {};
    ASSERT_EQ(::stat(f.first.c_str(), &st), 0);
    // The time shown for a town is the modification time of its store file.
    EXPECT_EQ(first.saved, st.st_mtime);
    const store::TownSummary& alpha = towns[1];
    EXPECT_EQ(alpha.store, f.places.townsFolder / "Alpha.mdb");
    EXPECT_EQ(alpha.balance, 4);
    EXPECT_TRUE(alpha.problem.empty());
    EXPECT_FALSE(towns[3].problem.empty());  // Broken
    EXPECT_FALSE(towns[3].holdsMap);
    EXPECT_FALSE(towns[4].holdsMap);  // Empty
    EXPECT_TRUE(towns[4].problem.empty());
    EXPECT_TRUE(towns[4].date.empty());
    EXPECT_EQ(store::TownNameOf(f.places, alpha.store), "Alpha");
    EXPECT_EQ(store::TownNameOf(f.places, f.first), "First Town");
}

TEST(Towns, NewTownsHoldTheWorldAndLoad) {
    TownsFixture f;
    const fs::path town = f.Create("Zürich: 100%", 42);
    // The name is escaped on its way to the disk: ":" becomes "%3A" and "%" becomes "%25".
    EXPECT_EQ(town, f.places.townsFolder / "Zürich%3A 100%25.mdb");
    const store::LoadResult loaded = store::LoadMap(town);
    ASSERT_TRUE(loaded.Map) << loaded.Detail;
    EXPECT_EQ(loaded.Map->Balance, 42);
    EXPECT_EQ(loaded.Map->Buildings.Count(), 4u);
    // SAVE into the new town works as into the first.
    EXPECT_TRUE(store::StoreMap(town, f.Sample(43)).Ok());
    // The exact set also shows that neither creating nor saving leaves a working file behind.
    EXPECT_EQ(f.TownsFolderFiles(), (std::set<std::string>{"Zürich%3A 100%25.mdb"}));
}

TEST(Towns, TakenAndUnusableNamesAreRefusedWithTheReason) {
    TownsFixture f;
    const fs::path aby = f.Create("Åby", 1);
    const std::string abyBytes = f.Bytes(aby);
    struct Refusal {
        std::string name;
        std::string message;
    };
    // The message quotes the existing town's spelling and not the typed one, so "åBY" is answered
    // with "Åby". "first town" is taken although no name file exists, because the default name
    // counts as well.
    const Refusal refusals[] = {
        {"åBY", "There is already a town called \"Åby\"."},
        {"ÅBY", "There is already a town called \"Åby\"."},
        {"Åby", "There is already a town called \"Åby\"."},
        {"first town", "There is already a town called \"First Town\"."},
        {".hidden", "A town's name cannot begin with \".\"."},
        {"a/b", "A town's name cannot contain \"/\"."},
        {"", "Type a name for the town."},
    };
    for (const Refusal& r : refusals) {
        const store::TownResult made = store::CreateTown(f.places, r.name, f.Sample(2));
        EXPECT_FALSE(made.ok) << r.name;
        EXPECT_EQ(made.message, r.message) << r.name;
    }
    // A world that would not load back makes no town.
    world::GameState broken = f.Sample(3);
    // Leaves an occupied tile without its CellList entry, a world that breaks the rule Put keeps.
    broken.CellList->pop_back();
    const store::TownResult made = store::CreateTown(f.places, "Broken", broken);
    EXPECT_FALSE(made.ok);
    EXPECT_EQ(made.message, store::kTownNotMadeText);
    // Neither the refused names nor the broken world may leave a file, not even a partly written
    // one.
    EXPECT_EQ(f.TownsFolderFiles(), (std::set<std::string>{"Åby.mdb"}));
    EXPECT_EQ(f.Bytes(aby), abyBytes);
}

TEST(Towns, RenameMovesTheStoreAndItsAutosaves) {
    TownsFixture f;
    const fs::path aby = f.Create("Åby", 1);
    // Written before the rename, so that there is an autosave folder to move along.
    f.WriteAutosaveOf(aby);
    const std::string bytes = f.Bytes(aby);
    const store::TownResult renamed = store::RenameTown(f.places, aby, "Uppsala");
    ASSERT_TRUE(renamed.ok) << renamed.detail;
    EXPECT_TRUE(renamed.detail.empty()) << renamed.detail;
    EXPECT_EQ(renamed.store, f.places.townsFolder / "Uppsala.mdb");
    EXPECT_EQ(f.Bytes(renamed.store), bytes);
    EXPECT_FALSE(fs::exists(aby));
    EXPECT_FALSE(fs::exists(f.places.autosaveFolder / "Åby"));
    // Autosaves are found through the store's path, so asking with the new path proves that they
    // moved. The ASSERT also guards the [0] on the next line.
    ASSERT_EQ(store::ListAutosaves(f.places, renamed.store).size(), 1u);
    EXPECT_EQ(store::ListAutosaves(f.places, renamed.store)[0].date, "2005-06-01");

    // Only its letter case changes: the town may take it.
    const store::TownResult recased = store::RenameTown(f.places, renamed.store, "UPPSALA");
    // The new name equals the old one without regard to case, so the check for taken names has to
    // leave out the town being renamed.
    ASSERT_TRUE(recased.ok) << recased.detail;
    EXPECT_EQ(f.TownsFolderFiles(), (std::set<std::string>{"UPPSALA.mdb", "autosave"}));
    EXPECT_EQ(store::TownNameOf(f.places, recased.store), "UPPSALA");
    EXPECT_EQ(store::ListAutosaves(f.places, recased.store).size(), 1u);
    // The same name again changes nothing.
    EXPECT_TRUE(store::RenameTown(f.places, recased.store, "UPPSALA").ok);
    EXPECT_EQ(f.Bytes(recased.store), bytes);
}

TEST(Towns, RenameOntoAnotherTownChangesNothing) {
    TownsFixture f;
    const fs::path one = f.Create("One", 1);
    const fs::path two = f.Create("Two", 2);
    f.WriteAutosaveOf(one);
    const std::string oneBytes = f.Bytes(one);
    const std::string twoBytes = f.Bytes(two);
    // Taken after the autosave was written, so "autosave" belongs to the expected names.
    const std::set<std::string> files = f.TownsFolderFiles();
    // Covers another town's name in two spellings, the first town's default name, and three names
    // that are refused for any town.
    for (const char* name : {"two", "Two", "FIRST TOWN", "", " One", ".one"}) {
        const store::TownResult renamed = store::RenameTown(f.places, one, name);
        EXPECT_FALSE(renamed.ok) << name;
        EXPECT_FALSE(renamed.message.empty()) << name;
    }
    EXPECT_EQ(store::RenameTown(f.places, one, "TWO").message,
              "There is already a town called \"Two\".");
    EXPECT_EQ(f.Bytes(one), oneBytes);
    EXPECT_EQ(f.Bytes(two), twoBytes);
    EXPECT_EQ(f.TownsFolderFiles(), files);
    EXPECT_EQ(store::ListAutosaves(f.places, one).size(), 1u);
    // A path that is no town's store is never renamed.
    test_support::WriteFile(f.dir / "elsewhere.mdb", "keep");
    // The file has the store suffix but lies beside the first store and not in the towns folder,
    // so the suffix alone does not make a town.
    EXPECT_FALSE(store::RenameTown(f.places, f.dir / "elsewhere.mdb", "Three").ok);
    EXPECT_EQ(f.Bytes(f.dir / "elsewhere.mdb"), "keep");
}

TEST(Towns, RenamingTheFirstTownWritesOnlyItsNameFile) {
    TownsFixture f;
    ASSERT_TRUE(store::StoreMap(f.first, f.Sample(5)).Ok());
    f.Create("Other", 1);
    const std::string bytes = f.Bytes(f.first);
    const store::TownResult renamed = store::RenameTown(f.places, f.first, "Hem på Öland");
    ASSERT_TRUE(renamed.ok) << renamed.detail;
    // The first town's store keeps its path, so its name cannot come from the file name and lives
    // in a file of its own.
    EXPECT_EQ(renamed.store, f.first);
    EXPECT_EQ(f.Bytes(store::FirstTownNameFile(f.places)), "Hem på Öland");
    EXPECT_EQ(f.Bytes(f.first), bytes);
    EXPECT_EQ(store::TownNameOf(f.places, f.first), "Hem på Öland");
    EXPECT_EQ(f.ListedNames(), (std::vector<std::string>{"Hem på Öland", "Other"}));
    // The name file's working copy must not stay behind.
    EXPECT_FALSE(fs::exists(f.dir / "map.name.new"));
    // Its own name in another case; another town's name refused; a new town may not take it.
    EXPECT_TRUE(store::RenameTown(f.places, f.first, "HEM PÅ ÖLAND").ok);
    EXPECT_EQ(store::RenameTown(f.places, f.first, "other").message,
              "There is already a town called \"Other\".");
    // Still the name from the successful rename, so the refused "other" was not written.
    EXPECT_EQ(store::TownNameOf(f.places, f.first), "HEM PÅ ÖLAND");
    EXPECT_EQ(store::CreateTown(f.places, "hem på öland", f.Sample(1)).message,
              "There is already a town called \"HEM PÅ ÖLAND\".");
    // A name file that holds no usable name means the default name.
    test_support::WriteFile(store::FirstTownNameFile(f.places), ".bad");
    EXPECT_EQ(store::TownNameOf(f.places, f.first), "First Town");
    // A line break is a control character and would make the name unusable, so the one an editor
    // adds at the end has to be dropped before the name is judged.
    test_support::WriteFile(store::FirstTownNameFile(f.places), "Typed by hand\n");
    EXPECT_EQ(store::TownNameOf(f.places, f.first), "Typed by hand");
}

TEST(Towns, DeleteRemovesTheStoreAndItsAutosaves) {
    TownsFixture f;
    const fs::path gone = f.Create("Gone", 1);
    const fs::path kept = f.Create("Kept", 2);
    f.WriteAutosaveOf(gone);
    f.WriteAutosaveOf(kept);
    // The other two towns get autosaves as well, to show below that only those of the deleted town
    // go.
    f.WriteAutosaveOf(f.first);
    const store::TownResult deleted = store::DeleteTown(f.places, gone);
    ASSERT_TRUE(deleted.ok) << deleted.detail;
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_FALSE(fs::exists(f.places.autosaveFolder / "Gone"));
    EXPECT_EQ(store::ListAutosaves(f.places, kept).size(), 1u);
    EXPECT_EQ(store::ListAutosaves(f.places, f.first).size(), 1u);
    EXPECT_EQ(f.ListedNames(), (std::vector<std::string>{"First Town", "Kept"}));

    // The first town and whatever is no town's store stay.
    EXPECT_EQ(store::DeleteTown(f.places, f.first).message, store::kFirstTownKeptText);
    EXPECT_TRUE(fs::exists(f.first));
    test_support::WriteFile(f.dir / "elsewhere.mdb", "keep");
    EXPECT_FALSE(store::DeleteTown(f.places, f.dir / "elsewhere.mdb").ok);
    EXPECT_TRUE(fs::exists(f.dir / "elsewhere.mdb"));
    // The store is already gone, so deleting the same town twice is a failure and not a silent
    // success.
    EXPECT_FALSE(store::DeleteTown(f.places, gone).ok);

    // A new town of the deleted one's name starts without anyone's autosaves.
    fs::create_directories(f.places.autosaveFolder / "Gone");
    // A genuine autosave of another town under a proper autosave file name, so the planted file is
    // one that the list could take for the new town's own.
    fs::copy_file(store::ListAutosaves(f.places, kept)[0].path,
                  f.places.autosaveFolder / "Gone" / store::AutosaveFileName(1'700'000'000));
    const fs::path again = f.Create("Gone", 3);
    // An empty list means that a new town does not inherit what lay under its name, which would
    // offer the player a different town's map.
    EXPECT_TRUE(store::ListAutosaves(f.places, again).empty());
}

}  // namespace
