// SPDX-License-Identifier: GPL-3.0-or-later
// Child processes through posix_spawn, waited for on a pidfd so that a hang costs no more than
// the limit.
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

// Spawns a program with its output sent to a log file, waits for it up to a limit and turns its
// wait status into a ChildOutcome. WaitForEnd only watches the child and does not reap it;
// RunChild does that once afterwards, so the pid still belongs to the child if its group must be
// killed. Describe then tests the outcome's flags in a fixed order.
extern char** environ;

namespace robustness {

namespace {

// Closes a file descriptor when it goes out of scope.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) {
            close(fd);
        }
    }
};

// Waits until the child can be reaped or the deadline passes; true when it ended.
bool WaitForEnd(pid_t pid, std::chrono::steady_clock::time_point deadline) {
    Fd pidfd{static_cast<int>(syscall(SYS_pidfd_open, pid, 0))};
    while (true) {
        // Taken anew each round, so an interrupted poll does not stretch the limit. The cast cuts
        // fractions: 0.9 ms left counts as 0 and ends the wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        if (pidfd.fd >= 0) {
            pollfd p{pidfd.fd, POLLIN, 0};
            const int n = poll(&p, 1, static_cast<int>(left.count()));
            if (n > 0) {
                return true;
            }
            if (n < 0 && errno != EINTR) {
                return false;
            }
            continue;
        }
        // Without pidfds: look every few milliseconds.
        if (waitpid(pid, nullptr, WNOHANG | WNOWAIT) != 0) {
            return true;
        }
        usleep(5000);
    }
}

}  // namespace

ChildOutcome RunChild(const std::vector<std::string>& argv, const std::filesystem::path& log,
                      std::chrono::milliseconds limit) {
    ChildOutcome outcome;
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child runs these actions in order: the log is opened first and then shared by descriptor
    // 2. The other way round, errors would go to the parent's output.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group whose id is the child's own pid, which kill(-pid) below relies on.
    posix_spawnattr_setpgroup(&attr, 0);

    pid_t pid = 0;
    // Returns the error number itself, not through errno, and takes args[0] as a path without
    // searching PATH.
    const int rc = posix_spawn(&pid, args[0], &actions, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        return outcome;
    }
    outcome.started = true;

    if (!WaitForEnd(pid, std::chrono::steady_clock::now() + limit)) {
        outcome.timedOut = true;
        kill(-pid, SIGKILL);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // After the timeout's kill this normally holds too, with SIGKILL, so Describe has to test
    // timedOut before signaled.
    if (WIFSIGNALED(status)) {
        outcome.signaled = true;
        outcome.signal = WTERMSIG(status);
    } else if (WIFEXITED(status)) {
        outcome.exitStatus = WEXITSTATUS(status);
    }
    return outcome;
}

std::string Describe(const ChildOutcome& outcome) {
    if (!outcome.started) {
        return "could not be started";
    }
    if (outcome.timedOut) {
        return "hung and was killed after the time limit";
    }
    if (outcome.signaled) {
        return "was ended by signal " + std::to_string(outcome.signal) + " (" +
               strsignal(outcome.signal) + ")";
    }
    return "exited with status " + std::to_string(outcome.exitStatus);
}

}  // namespace robustness
