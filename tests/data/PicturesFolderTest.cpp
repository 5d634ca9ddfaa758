// SPDX-License-Identifier: GPL-3.0-or-later
// The player's pictures folder from the environment and user-dirs.dirs, and the pictures' names.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "data/PicturesFolder.h"
#include "support/TestFiles.h"

namespace data {
namespace {

// Looks up the pictures folder with a map in place of the process environment and a temporary
// folder as the home. Folder() passes UserPicturesFolder a lookup into env_, and WriteUserDirs
// puts the desktop's configuration below home_. Every test starts with HOME alone set, then adds
// sources that take precedence over the plain default.
class PicturesFolderTest : public ::testing::Test {
protected:
    PicturesFolderTest() { env_["HOME"] = home_.Path().string(); }
    std::filesystem::path Folder() {
        // An unset name gives a null pointer, as getenv does. Otherwise the pointer refers to the
        // string inside env_ and holds only until that entry changes.
        return UserPicturesFolder([this](const char* name) -> const char* {
            const auto it = env_.find(name);
            return it == env_.end() ? nullptr : it->second.c_str();
        });
    }
    void WriteUserDirs(const std::string& line) {
        std::filesystem::create_directories(home_.Path() / ".config");
        // Opening the stream truncates the file, so a second call replaces the earlier line. The
        // temporary stream closes at the end of the statement, which puts the text on disk before
        // Folder() reads it.
        std::ofstream(home_.Path() / ".config" / "user-dirs.dirs")
            << "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
            << line << "\n";
    }

    test_support::TempDir home_;
    std::map<std::string, std::string> env_;
};

TEST_F(PicturesFolderTest, WithoutUserDirsThePicturesFolderOfTheHome) {
    EXPECT_EQ(Folder(), home_.Path() / "Pictures");
}

TEST_F(PicturesFolderTest, UserDirsNameItBelowTheHomeOrAnywhere) {
    WriteUserDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"");
    EXPECT_EQ(Folder(), home_.Path() / "Bilder");
    WriteUserDirs("XDG_PICTURES_DIR=\"/srv/pics\"");
    EXPECT_EQ(Folder(), std::filesystem::path("/srv/pics"));
    WriteUserDirs("XDG_PICTURES_DIR=\"relative/pics\"");  // not a folder: the default
    EXPECT_EQ(Folder(), home_.Path() / "Pictures");
}

TEST_F(PicturesFolderTest, TheEnvironmentComesFirstAndAConfigHomeIsHonoured) {
    const auto config = home_.Path() / "elsewhere";
    std::filesystem::create_directories(config);
    // No .config folder exists in this test, so Fotos can only be found through XDG_CONFIG_HOME.
    std::ofstream(config / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
    env_["XDG_CONFIG_HOME"] = config.string();
    EXPECT_EQ(Folder(), home_.Path() / "Fotos");
    env_["XDG_PICTURES_DIR"] = "/tmp/shots";
    EXPECT_EQ(Folder(), std::filesystem::path("/tmp/shots"));
}

TEST_F(PicturesFolderTest, NoHomeNoFolder) {
    env_.clear();
    EXPECT_TRUE(Folder().empty());
}

TEST(PictureFileNameTest, DateAndTimeThenASuffixWithinOneSecond) {
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so month 11 is written as 12. Minute 3 is padded
    // to 03.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 15;
    t.tm_hour = 14;
    t.tm_min = 3;
    t.tm_sec = 22;
    EXPECT_EQ(PictureFileName(t, 1), "Tolvane 2026-12-15 14-03-22.png");
    EXPECT_EQ(PictureFileName(t, 2), "Tolvane 2026-12-15 14-03-22 (2).png");
}

}  // namespace
}  // namespace data
