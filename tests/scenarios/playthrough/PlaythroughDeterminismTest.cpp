// SPDX-License-Identifier: GPL-3.0-or-later
// The play-through twice, each time in fresh folders: every state report and picture it writes
// must come out byte for byte the same, apart from the name of the run's own folder (the state
// names the map store and music folders it uses by their full paths) and the times of day at
// which the stores and autosaves were written.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "PlaythroughRun.h"

namespace playthrough {
namespace {

// The bytes with every mention of the run's folder replaced by one fixed name.
std::string WithoutRunFolder(std::string bytes, const RunFolders& folders) {
    const std::string root = folders.Root().string();
    for (auto at = bytes.find(root); at != std::string::npos; at = bytes.find(root, at)) {
        bytes.replace(at, root.size(), "RUN");
    }
    // When a town's store or an autosave was written is the system's time, not the game's.
    static const std::regex kWallTimes(R"re("(saved|written)": [0-9]+)re");
    return std::regex_replace(bytes, kWallTimes, R"re("$1": "TIME")re");
}

// The files a run wrote, by name.
std::map<std::string, std::string> Outputs(const RunFolders& folders) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folders.Out())) {
        files[entry.path().filename().string()] =
            WithoutRunFolder(test_support::ReadFile(entry.path()).value_or(""), folders);
    }
    return files;
}

TEST(PlaythroughDeterminism, TwoRunsWriteIdenticalFiles) {
    const RunFolders first, second;
    ASSERT_EQ(Play(first, SourceFile("session.scn")), 0);
    ASSERT_EQ(Play(second, SourceFile("session.scn")), 0);
    const auto a = Outputs(first);
    const auto b = Outputs(second);
    ASSERT_GT(a.size(), 20u);
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        const auto other = b.find(name);
        ASSERT_NE(other, b.end()) << name << " is missing from the second run";
        EXPECT_TRUE(bytes == other->second) << name << " differs between the runs";
    }
}

}  // namespace
}  // namespace playthrough
