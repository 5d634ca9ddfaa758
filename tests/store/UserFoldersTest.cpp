// SPDX-License-Identifier: GPL-3.0-or-later
// The installed game's per-user folder: made once, the player's store never replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "store/UserFolders.h"
#include "support/TestFiles.h"

namespace store {
namespace {

namespace fs = std::filesystem;
using test_support::ReadFile;
using test_support::TempDir;

constexpr std::string_view kShippedStore = "shipped empty store";

// A shipped game folder below the test's folder, as installed under share/tolvane.
fs::path ShippedGame(const TempDir& dir) {
    dir.Write("usr/share/tolvane/map.mdb", kShippedStore);
    fs::create_directories(dir.Path() / "usr/share/tolvane/music");
    fs::create_directories(dir.Path() / "usr/bin");
    return dir.Path() / "usr/share/tolvane";
}

TEST(UserFolders, FirstStartMakesTheFoldersAndCopiesTheEmptyStore) {
    TempDir dir;
    const fs::path game = ShippedGame(dir), home = dir.Path() / "data";
    const GameFolders f = InstalledGame(game, home);
    EXPECT_EQ(f.error, "");
    EXPECT_EQ(f.gameDir, game);
    EXPECT_EQ(f.mapStore, home / "Quenmar Tolvane" / "map.mdb");
    EXPECT_EQ(f.musicFolders,
              (std::vector<fs::path>{home / "Quenmar Tolvane" / "music", game / "music"}));
    EXPECT_TRUE(fs::is_directory(home / "Quenmar Tolvane" / "music"));
    EXPECT_EQ(ReadFile(f.mapStore).value_or(""), kShippedStore);
    // Only the store is left in the folder: no temporary copy stays behind.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(home / "Quenmar Tolvane"))
        ++entries;
    EXPECT_EQ(entries, 2u);
}

TEST(UserFolders, ThePlayersStoreIsNeverReplaced) {
    TempDir dir;
    const fs::path game = ShippedGame(dir), home = dir.Path() / "data";
    const fs::path own = dir.Write("data/Quenmar Tolvane/map.mdb", "the player's town");
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(InstalledGame(game, home).error, "");
        EXPECT_EQ(ReadFile(own).value_or(""), "the player's town");
    }
    EXPECT_EQ(ReadFile(game / "map.mdb").value_or(""), kShippedStore);
}

TEST(UserFolders, AFolderThatCannotBeMadeIsReportedAndTheGameRunsOn) {
    TempDir dir;
    const fs::path game = ShippedGame(dir);
    // A file where the data folder should be: nothing can be made below it (even as root).
    const fs::path blocked = dir.Write("blocked", "a file");
    const GameFolders f = InstalledGame(game, blocked);
    EXPECT_NE(f.error.find("Cannot create"), std::string::npos) << f.error;
    EXPECT_EQ(f.mapStore, blocked / "Quenmar Tolvane" / "map.mdb");
    EXPECT_FALSE(fs::exists(f.mapStore));
}

TEST(UserFolders, AMissingShippedStoreIsReported) {
    TempDir dir;
    const fs::path game = ShippedGame(dir);
    fs::remove(game / "map.mdb");
    const GameFolders f = InstalledGame(game, dir.Path() / "data");
    EXPECT_NE(f.error.find("shipped map store"), std::string::npos) << f.error;
    EXPECT_FALSE(fs::exists(f.mapStore));
    EXPECT_TRUE(fs::is_directory(dir.Path() / "data/Quenmar Tolvane/music"));
}

TEST(UserFolders, NoHomeNeverNamesTheShippedStore) {
    TempDir dir;
    const fs::path game = ShippedGame(dir);
    const GameFolders f = InstalledGame(game, {});
    EXPECT_NE(f.error, "");
    EXPECT_NE(f.mapStore, game / "map.mdb");
    EXPECT_FALSE(fs::exists(f.mapStore));
}

TEST(UserFolders, TheInstalledLayoutIsFoundBesideBin) {
    TempDir dir;
    const fs::path game = ShippedGame(dir);
    EXPECT_EQ(InstalledGameDir(dir.Path() / "usr/bin", "../share/tolvane"), game);
    // A build or unpacked game folder has no share/tolvane beside it.
    EXPECT_EQ(InstalledGameDir(dir.Path() / "usr/share/tolvane", "../share/tolvane"), fs::path());
    EXPECT_EQ(InstalledGameDir(dir.Path() / "usr/bin", ""), fs::path());
}

// Both install layouts from one executable: bin/ with share/tolvane/ (cmake --install) and
// games/ with share/games/tolvane/ (the Debian package), the executable's own folder first.
TEST(UserFolders, EachLayoutFindsItsOwnGameFolder) {
    TempDir dir;
    const fs::path usr = dir.Path() / "usr";
    const InstallLayout layouts[] = {{"bin", "../share/tolvane"},
                                     {"games", "../share/games/tolvane"}};
    struct Case {
        std::vector<const char*> gameFolders;  // below usr/
        const char* exeFolder;                 // below usr/
        const char* found;                     // below usr/; empty: none
    };
    const Case cases[] = {
        {{"share/tolvane"}, "bin", "share/tolvane"},
        {{"share/games/tolvane"}, "games", "share/games/tolvane"},
        {{"share/tolvane", "share/games/tolvane"}, "games", "share/games/tolvane"},
        {{"share/tolvane", "share/games/tolvane"}, "bin", "share/tolvane"},
        // An executable in a folder of another name still finds an installed tree.
        {{"share/games/tolvane"}, "libexec", "share/games/tolvane"},
        {{"share/tolvane"}, "local", "share/tolvane"},
        {{}, "games", ""},
        {{"share/tolvane"}, "share/tolvane", ""},  // a game folder beside its executable
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exeFolder);
        fs::remove_all(usr);
        for (const char* g : c.gameFolders) {
            fs::create_directories(usr / g);
        }
        fs::create_directories(usr / c.exeFolder);
        const fs::path expected = *c.found ? usr / c.found : fs::path();
        EXPECT_EQ(InstalledGameDir(usr / c.exeFolder, layouts), expected);
    }
}

TEST(UserFolders, BesideTheExecutableEverythingStaysInTheGameFolder) {
    const GameFolders f = GameBesideExecutable("/games/tolvane");
    EXPECT_EQ(f.mapStore, fs::path("/games/tolvane/map.mdb"));
    EXPECT_EQ(f.musicFolders, std::vector<fs::path>{"/games/tolvane/music"});
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UserFolders, DataHomeFollowsXdgDataHome) {
    struct Case {
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    for (const Case& c : {Case{"/x/data", "/home/p", "/x/data"},
                          Case{"relative/data", "/home/p", "/home/p/.local/share"},
                          Case{"", "/home/p", "/home/p/.local/share"},
                          Case{nullptr, "/home/p", "/home/p/.local/share"}}) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        EXPECT_EQ(DefaultDataHome(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
}  // namespace store
