// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files as players keep them, and as they should never be: each case says what a read
// and a save do with it. Nothing may hang, grow without bound or turn a link into a copy.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>

#include "data/Settings.h"
#include "data/SettingsFile.h"
#include "support/TestFiles.h"

namespace data {
namespace {

namespace fs = std::filesystem;

struct SettingsFileCase {
    const char* name;
    // Puts the case's file at `ini`; `dir` is the test's own folder for anything else.
    std::function<void(const fs::path& ini, const fs::path& dir)> make;
    int volumeRead;  // what Volume() reads from it
    bool saves;      // whether SaveVolume(40) replaces it
    // What must hold afterwards.
    std::function<void(const fs::path& ini, const fs::path& dir)> check;
};

std::string Read(const fs::path& file) {
    return test_support::ReadFile(file).value_or("<unreadable>");
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

const SettingsFileCase kCases[] = {
    {"ByteOrderMarkIsReadAndKeptOnce",
     [](const fs::path& ini, const fs::path&) {
         std::ofstream(ini) << "\xEF\xBB\xBF[Settings]\nVolume=30\n";
     },
     30, true,
     [](const fs::path& ini, const fs::path&) {
         const std::string text = Read(ini);
         EXPECT_EQ(text.rfind("\xEF\xBB\xBF[Settings]\n", 0), 0u) << text;
         EXPECT_EQ(Count(text, "\xEF\xBB\xBF"), 1u) << text;
         EXPECT_EQ(Count(text, "[Settings]"), 1u) << text;
     }},
    {"FifoIsIgnoredWithoutWaiting",
     [](const fs::path& ini, const fs::path&) { ASSERT_EQ(::mkfifo(ini.c_str(), 0644), 0); }, 50,
     false,
     [](const fs::path& ini, const fs::path&) {
         EXPECT_EQ(fs::status(ini).type(), fs::file_type::fifo);
     }},
    {"LinkToDevZeroIsIgnored",
     [](const fs::path& ini, const fs::path&) { fs::create_symlink("/dev/zero", ini); }, 50, false,
     [](const fs::path& ini, const fs::path&) {
         EXPECT_TRUE(fs::is_symlink(ini));
         EXPECT_EQ(fs::read_symlink(ini), "/dev/zero");
     }},
    {"FiftyMegabyteLineIsIgnored",
     [](const fs::path& ini, const fs::path&) {
         std::ofstream out(ini, std::ios::binary);
         out << "[Settings]\nVolume=30\n" << std::string(50 << 20, 'x') << "\n";
     },
     50, false,
     [](const fs::path& ini, const fs::path&) {
         EXPECT_EQ(fs::file_size(ini), 21u + (50u << 20) + 1u) << "the file must stay as it was";
     }},
    {"SymlinkStaysALinkAndItsTargetIsReplaced",
     [](const fs::path& ini, const fs::path& dir) {
         fs::create_directories(dir / "dotfiles");
         std::ofstream(dir / "dotfiles" / "tolvane.ini") << "[Settings]\nVolume=30\n";
         fs::create_symlink(dir / "dotfiles" / "tolvane.ini", ini);
     },
     30, true,
     [](const fs::path& ini, const fs::path& dir) {
         EXPECT_TRUE(fs::is_symlink(ini));
         EXPECT_EQ(fs::read_symlink(ini), dir / "dotfiles" / "tolvane.ini");
         EXPECT_NE(Read(dir / "dotfiles" / "tolvane.ini").find("Volume=40"), std::string::npos);
         // Nothing but the target is left in the dotfiles folder.
         EXPECT_EQ(
             std::distance(fs::directory_iterator(dir / "dotfiles"), fs::directory_iterator()), 1);
     }},
    {"ReadOnlyPermissionsAreKept",
     [](const fs::path& ini, const fs::path&) {
         std::ofstream(ini) << "[Settings]\nVolume=30\n";
         fs::permissions(ini,
                         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
     },
     30, true,
     [](const fs::path& ini, const fs::path&) {
         EXPECT_EQ(fs::status(ini).permissions(),
                   fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
     }},
};

class SettingsFileTest : public testing::TestWithParam<SettingsFileCase> {};

TEST_P(SettingsFileTest, ReadsAndSavesAsThePlayerKeepsIt) {
    const SettingsFileCase& c = GetParam();
    test_support::TempDir dir;
    const fs::path config = dir.Path() / "config";
    const fs::path ini = config / "Quenmar Tolvane" / "settings.ini";
    fs::create_directories(ini.parent_path());
    c.make(ini, dir.Path());

    const auto start = std::chrono::steady_clock::now();
    SettingsStore store(config);
    EXPECT_EQ(store.Volume(), c.volumeRead);
    EXPECT_EQ(store.SaveVolume(40), c.saves);
    EXPECT_EQ(SettingsStore(config).Volume(), c.saves ? 40 : c.volumeRead);
    // A generous real bound: the faults took seconds (or for ever) before.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    c.check(ini, dir.Path());
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsFileTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace data
