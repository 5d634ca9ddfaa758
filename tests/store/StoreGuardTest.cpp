// SPDX-License-Identifier: GPL-3.0-or-later
// A save that may only replace the store this game last loaded or saved: the fingerprint it
// keeps, and the refusal (Changed) that leaves another program's store byte for byte as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "StoreTestSupport.h"
#include "store/MapStore.h"
#include "store/StoreContent.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using storetest::SampleWorld;
using storetest::ScratchDir;

store::SaveGuard Guard(std::optional<store::StoreContent> seen) {
    store::SaveGuard guard;
    guard.onlyIfUnchanged = true;
    guard.seen = seen;
    return guard;
}

TEST(StoreGuard, TheFingerprintFollowsTheBytes) {
    ScratchDir dir;
    EXPECT_FALSE(store::ReadStoreContent(dir / "absent"));
    test_support::WriteFile(dir / "a", "town");
    test_support::WriteFile(dir / "b", "town");
    test_support::WriteFile(dir / "c", "towN");
    EXPECT_EQ(store::ReadStoreContent(dir / "a"), store::ReadStoreContent(dir / "b"));
    EXPECT_NE(store::ReadStoreContent(dir / "a"), store::ReadStoreContent(dir / "c"));
    EXPECT_EQ(store::ReadStoreContent(dir / "a")->size, 4u);
    // Nothing that could block or never end is read.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(store::ReadStoreContent(dir / "fifo"));
    EXPECT_FALSE(store::ReadStoreContent("/dev/zero"));
    EXPECT_FALSE(store::ReadStoreContent(dir.path()));
}

TEST(StoreGuard, OnlyTheStoreThisGameSawIsReplaced) {
    ScratchDir dir;
    const fs::path store = storetest::MakeEmptyStore(dir.path());
    const store::LoadResult empty = store::LoadMap(store);
    ASSERT_EQ(empty.Outcome, store::StoreOutcome::NoMap);
    ASSERT_TRUE(empty.Seen);

    // The game saves over what it read; the result names what the store holds now.
    const store::SaveResult first = store::StoreMap(store, SampleWorld(), Guard(empty.Seen));
    ASSERT_TRUE(first.Ok()) << first.Detail;
    EXPECT_EQ(first.Saved, store::ReadStoreContent(store));

    // Another program saves a town of its own: the guarded save is refused, the store untouched.
    world::GameState other;
    other.Balance = 1234;
    ASSERT_TRUE(store::StoreMap(store, other).Ok());
    const std::string theirs = test_support::ReadFile(store).value();
    const store::SaveResult refused = store::StoreMap(store, SampleWorld(), Guard(first.Saved));
    EXPECT_EQ(refused.Outcome, store::StoreOutcome::Changed);
    EXPECT_FALSE(refused.Message.empty());
    EXPECT_EQ(test_support::ReadFile(store).value(), theirs);

    // A game that never read the store (nothing seen) does not replace a town either.
    EXPECT_EQ(store::StoreMap(store, SampleWorld(), Guard(std::nullopt)).Outcome,
              store::StoreOutcome::Changed);
    // The player's "Save Anyway": no guard.
    EXPECT_TRUE(store::StoreMap(store, SampleWorld()).Ok());
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename(), "map.mdb") << "left behind: " << entry.path();
    }
}

TEST(StoreGuard, AStoreThatIsNoRegularFileIsNotOpened) {
    ScratchDir dir;
    ASSERT_EQ(::mkfifo((dir / "map.mdb").c_str(), 0600), 0);
    const store::LoadResult fifo = store::LoadMap(dir / "map.mdb");  // returns: no wait
    EXPECT_EQ(fifo.Outcome, store::StoreOutcome::Failed);
    fs::create_symlink("/dev/zero", dir / "zero.mdb");
    EXPECT_EQ(store::LoadMap(dir / "zero.mdb").Outcome, store::StoreOutcome::Failed);
}

TEST(StoreGuard, AnEmptyFileHoldsNoTownToProtect) {
    ScratchDir dir;
    test_support::WriteFile(dir / "map.mdb", "");
    EXPECT_TRUE(store::StoreMap(dir / "map.mdb", SampleWorld(), Guard(std::nullopt)).Ok());
}

}  // namespace
