// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program as a child process with a time limit and tells how it ended.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace robustness {

struct ChildOutcome {
    bool started = false;   // the program could be spawned at all
    bool timedOut = false;  // it overran the limit and was killed
    bool signaled = false;  // it ended by a signal (a crash, an abort, or the timeout's kill)
    int signal = 0;
    int exitStatus = -1;  // its exit status when it ended normally
};

// Runs argv[0] with the arguments, its standard output and error going to the file `log`.
// The child runs in its own process group, which is killed as a whole when it overruns.
ChildOutcome RunChild(const std::vector<std::string>& argv, const std::filesystem::path& log,
                      std::chrono::milliseconds limit);

// How the child ended, in words, for failure messages.
std::string Describe(const ChildOutcome& outcome);

}  // namespace robustness
