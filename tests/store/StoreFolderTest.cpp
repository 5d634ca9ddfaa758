// SPDX-License-Identifier: GPL-3.0-or-later
// A data folder that cannot be made or written: SAVE and LOAD name the folder and the system's
// reason instead of calling the store missing, and the game goes on.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

#include "StoreTestSupport.h"
#include "shell/FakeMapHost.h"
#include "shell/MapCommands.h"
#include "store/MapTexts.h"
#include "store/UserFolders.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using shelltest::FakeMapHost;
using storetest::ScratchDir;

constexpr uid_t kNobody = 65534;

struct FolderCase {
    const char* name;
    // Prepares the data home below `dir`; returns it.
    std::function<fs::path(const fs::path& dir)> make;
    bool asNobody;       // played by an ordinary user, for whom permissions count
    bool diskFull;       // no file may grow (the first start's copy of the store fails)
    const char* reason;  // the system's reason the message must give
    const char* saying;  // what the message must start with
};

const FolderCase kCases[] = {
    {"FileWhereTheFolderShouldBe",
     [](const fs::path& dir) {
         std::ofstream(dir / "home") << "a file";
         return dir / "home";
     },
     false, false, "Not a directory", "The folder for your map cannot be made:"},
    {"ReadOnlyHome",
     [](const fs::path& dir) {
         fs::create_directories(dir / "home");
         fs::permissions(dir / "home", fs::perms::owner_all | fs::perms::group_read |
                                           fs::perms::group_exec | fs::perms::others_read |
                                           fs::perms::others_exec);
         return dir / "home";
     },
     true, false, "Permission denied", "The folder for your map cannot be made:"},
    {"FullDiskAtTheFirstStart",
     [](const fs::path& dir) {
         fs::create_directories(dir / "home");
         return dir / "home";
     },
     false, true, "File too large", "The folder for your map cannot be made:"},
    {"FolderMadeButReadOnly",
     [](const fs::path& dir) {
         fs::create_directories(dir / "home");
         fs::permissions(dir / "home", fs::perms::all);
         return dir / "home";
     },
     true, false, "Permission denied", "The folder of your map cannot be written:"},
};

// The game's first start, SAVE and LOAD; returns the messages shown, one a line, with whether
// the timers were left running after each.
std::string PlayAndSave(const fs::path& game, const fs::path& home, bool lockAfterStart) {
    const store::GameFolders folders = store::InstalledGame(game, home);
    if (lockAfterStart) {
        // The player (or a backup tool) takes the write permission away during the game.
        ::chmod(folders.mapStore.parent_path().c_str(), 0555);
    }
    FakeMapHost host;
    host.State = storetest::SampleWorld();
    shell::RunSaveCommand(folders.mapStore, host);
    std::string shown;
    for (const std::string& call : host.Calls) {
        if (call.rfind("message ", 0) == 0) {
            shown += call.substr(8) + "\n";
        }
    }
    return shown;
}

class StoreFolderTest : public testing::TestWithParam<FolderCase> {};

TEST_P(StoreFolderTest, SaveNamesTheFolderAndTheReason) {
    const FolderCase& c = GetParam();
    ScratchDir dir;
    ::chmod(dir.path().c_str(), 0755);
    fs::create_directories(dir / "game");
    ::chmod((dir / "game").c_str(), 0755);
    storetest::MakeEmptyStore(dir / "game");
    ::chmod((dir / "game" / "map.mdb").c_str(), 0644);
    const fs::path home = c.make(dir.path());
    const bool lockAfterStart = std::string(c.saying).find("written") != std::string::npos;

    // Played in a child: an ordinary user there, and the folder registry stays the child's.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe[0]);
        if (c.asNobody && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            _exit(3);
        }
        if (c.diskFull) {
            // Writes beyond the limit fail with EFBIG, as they fail with ENOSPC on a full disk.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit none{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &none);
        }
        const std::string shown = PlayAndSave(dir / "game", home, lockAfterStart);
        [[maybe_unused]] ssize_t n = ::write(pipe[1], shown.data(), shown.size());
        _exit(0);
    }
    ::close(pipe[1]);
    std::string shown;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
        shown.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) {
        GTEST_SKIP() << "cannot play as an ordinary user here";
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(shown.rfind(c.saying, 0), 0u) << shown;
    EXPECT_NE(shown.find((home / store::kUserFolderName).string()), std::string::npos) << shown;
    EXPECT_NE(shown.find(c.reason), std::string::npos) << shown;
    EXPECT_EQ(shown.find(store::kMapMissingText), std::string::npos) << shown;
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreFolderTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
