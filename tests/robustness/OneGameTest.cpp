// SPDX-License-Identifier: GPL-3.0-or-later
// The real executable on one data folder: a second start while a game runs does not play, a
// game killed with SIGKILL leaves no lock behind, and settings changed just before a SIGKILL
// are kept.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "data/Settings.h"
#include "scenario/ScenarioFiles.h"
#include "store/RunningGame.h"
#include "support/TestFiles.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The game started in the background, in its own process group; killed if the test leaves early.
class BackgroundGame {
public:
    BackgroundGame(const fs::path& exe, const fs::path& log) {
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setpgid(0, 0);
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
            ::execl(exe.c_str(), exe.c_str(), "--window", static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~BackgroundGame() {
        if (pid_ > 0) {
            Kill(SIGKILL);
        }
    }
    pid_t Pid() const { return pid_; }
    bool Alive() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
    // Sends the signal and waits for the end; the wait status.
    int Kill(int signal) {
        ::kill(pid_, signal);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_ = -1;
};

class OneGame : public testing::Test {
protected:
    void SetUp() override {
        auto work = shell::TempFolder::Create("tolvane-onegame-");
        ASSERT_TRUE(work);
        work_.emplace(std::move(*work));
        game_ = work_->Path() / "game";
        fs::create_directories(game_);
        ASSERT_TRUE(shell::CopyGameFolder(TOLVANE_GAME_DIR, game_));
        // The executable in the copy plays that folder: its files and its store are beside it.
        fs::copy_file(TOLVANE_GAME_EXE, exe());
        ::setenv("XDG_CONFIG_HOME", (work_->Path() / "config").c_str(), 1);
    }
    void TearDown() override { ::unsetenv("XDG_CONFIG_HOME"); }

    fs::path exe() const { return game_ / "tolvane"; }
    fs::path Log(const std::string& name) const { return work_->Path() / (name + ".log"); }
    std::string Text(const std::string& name) const {
        return test_support::ReadFile(Log(name)).value_or("");
    }
    // The process that holds the folder's lock now (0: none), read from /proc/locks so that
    // looking takes no lock a starting game could trip over.
    pid_t LockHolder() const {
        struct stat st {};
        if (::stat((game_ / store::kRunningLockName).c_str(), &st) != 0) {
            return 0;
        }
        const std::string inode = ":" + std::to_string(st.st_ino);
        std::ifstream locks("/proc/locks");
        for (std::string line; std::getline(locks, line);) {
            std::istringstream fields(line);
            std::string number, kind, mode, access, pid, device;
            fields >> number >> kind >> mode >> access >> pid >> device;
            if (kind == "FLOCK" && access == "WRITE" && device.size() > inode.size() &&
                device.compare(device.size() - inode.size(), inode.size(), inode) == 0) {
                return static_cast<pid_t>(std::stol(pid));
            }
        }
        return 0;
    }
    // Waits until the game holds the lock (false when it ended first or after 30 s).
    bool WaitForLock(const BackgroundGame& game) const {
        for (auto until = std::chrono::steady_clock::now() + 30s;
             std::chrono::steady_clock::now() < until && game.Alive();
             std::this_thread::sleep_for(50ms)) {
            if (LockHolder() == game.Pid()) {
                return true;
            }
        }
        return false;
    }

    // Waits until the game catches SIGTERM (false when it ended first or after 30 s). It takes
    // the folder's lock before its window system starts, and only from then on does SIGTERM end
    // it as EXIT does; before, the signal's default action ends it.
    static bool WaitForTerminateHandler(const BackgroundGame& game) {
        const std::string status = "/proc/" + std::to_string(game.Pid()) + "/status";
        for (auto until = std::chrono::steady_clock::now() + 30s;
             std::chrono::steady_clock::now() < until && game.Alive();
             std::this_thread::sleep_for(20ms)) {
            std::ifstream in(status);
            for (std::string line; std::getline(in, line);) {
                if (line.rfind("SigCgt:", 0) == 0 &&
                    (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1) & 1) != 0) {
                    return true;
                }
            }
        }
        return false;
    }

    std::optional<shell::TempFolder> work_;
    fs::path game_;
};

TEST_F(OneGame, ASecondStartDoesNotPlayAndAKilledGameLeavesNoLock) {
    auto first = std::make_unique<BackgroundGame>(exe(), Log("first"));
    ASSERT_TRUE(WaitForLock(*first)) << "the first game never held the lock\n" << Text("first");

    const ChildOutcome second = RunChild({exe().string(), "--window"}, Log("second"), 30s);
    EXPECT_EQ(second.exitStatus, 0) << Describe(second) << "\n" << Text("second");
    EXPECT_NE(Text("second").find("already running"), std::string::npos) << Text("second");
    EXPECT_TRUE(first->Alive()) << "the second start ended the first game";

    const int killed = first->Kill(SIGKILL);
    ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL);
    EXPECT_TRUE(fs::exists(game_ / store::kRunningLockName));  // the file stays, unlocked

    BackgroundGame third(exe(), Log("third"));
    ASSERT_TRUE(WaitForLock(third)) << "the start after the kill did not play\n" << Text("third");
    EXPECT_EQ(Text("third").find("already running"), std::string::npos) << Text("third");
    ASSERT_TRUE(WaitForTerminateHandler(third)) << Text("third");
    const int ended = third.Kill(SIGTERM);  // the game ends as EXIT ends it
    EXPECT_TRUE(WIFEXITED(ended) && WEXITSTATUS(ended) == 0) << Text("third");
}

TEST_F(OneGame, SettingsChangedBeforeASigkillAreKept) {
    const fs::path config = work_->Path() / "config";
    const ChildOutcome run = RunChild(
        {TOLVANE_SETTINGS_KILLED_GAME, game_.string(), config.string()}, Log("killed"), 60s);
    ASSERT_TRUE(run.signaled && run.signal == SIGKILL) << Describe(run) << "\n" << Text("killed");
    const data::SettingsStore settings(config);
    EXPECT_FALSE(settings.Sounds());
    EXPECT_EQ(settings.WindowScale(), 1);
}

}  // namespace
}  // namespace robustness
