// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user settings store.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/Settings.h"
#include "support/TestFiles.h"

namespace data {
namespace {

// Checks the settings store against real files in temporary folders. Values saved through one
// store are often read by a second one on the same folder, so that what is compared has passed
// through the file. Further tests start from hand-written files with bad values or foreign
// sections, and from places where nothing can be written. The last two cover the choice of the
// configuration folder from the environment and the parsing of single values.
TEST(SettingsTest, FileLivesInTheApplicationFolder) {
    const SettingsStore store("/home/u/.config");
    EXPECT_EQ(store.FilePath(),
              std::filesystem::path("/home/u/.config/Quenmar Tolvane/settings.ini"));
}

TEST(SettingsTest, EmptyStoreGivesTheDefaults) {
    test_support::TempDir dir;
    const SettingsStore store(dir.Path());
    EXPECT_EQ(store.DisplayMode(), 1);
    EXPECT_TRUE(store.Music());
    EXPECT_EQ(store.Volume(), 50);
    EXPECT_TRUE(store.Sounds());
    EXPECT_EQ(store.WindowScale(), 0);
    EXPECT_EQ(store.GetSetting("Other", "dflt"), "dflt");
}

TEST(SettingsTest, WindowScaleReadsZeroToEight) {
    test_support::TempDir dir;
    SettingsStore store(dir.Path());
    // A scale outside 0 to 8 is not clamped: 9 gives 0, not 8, just as text that is no number
    // does.
    const std::pair<const char*, int> cases[] = {{"0", 0}, {"1", 1},  {"3", 3},   {"8", 8},
                                                 {"9", 0}, {"-1", 0}, {"two", 0}, {"", 0}};
    for (const auto& [text, expected] : cases) {
        ASSERT_TRUE(store.SaveSetting("WindowScale", text));
        EXPECT_EQ(SettingsStore(dir.Path()).WindowScale(), expected) << text;
    }
    EXPECT_TRUE(store.SaveWindowScale(2));
    EXPECT_EQ(SettingsStore(dir.Path()).WindowScale(), 2);
}

TEST(SettingsTest, SavedValuesReadBack) {
    test_support::TempDir dir;
    SettingsStore store(dir.Path());
    EXPECT_TRUE(store.SaveDisplayMode(0));
    EXPECT_TRUE(store.SaveMusic(false));
    EXPECT_TRUE(store.SaveVolume(35));
    EXPECT_TRUE(store.SaveSounds(false));
    const SettingsStore again(dir.Path());  // a later run
    EXPECT_EQ(again.DisplayMode(), 0);
    EXPECT_FALSE(again.Music());
    EXPECT_EQ(again.Volume(), 35);
    EXPECT_FALSE(again.Sounds());
    EXPECT_EQ(again.GetSetting("Sounds", ""), "False");
    // The keys stand in the order in which they were first saved, below one section header, and
    // truth values are written as words.
    EXPECT_EQ(test_support::ReadFile(store.FilePath()),
              "[Settings]\nDisplayMode=0\nMusic=False\nVolume=35\nSounds=False\n");
    // Saving again replaces the value in place.
    EXPECT_TRUE(store.SaveSounds(true));
    EXPECT_EQ(test_support::ReadFile(store.FilePath()),
              "[Settings]\nDisplayMode=0\nMusic=False\nVolume=35\nSounds=True\n");
    // No temporary file is left behind.
    int files = 0;
    // The one file expected in the folder is settings.ini itself.
    for ([[maybe_unused]] const auto& e :
         std::filesystem::directory_iterator(store.FilePath().parent_path())) {
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(SettingsTest, BadStoredValuesReadAsTheDefault) {
    struct Case {
        const char* line;
        int displayMode;
        bool music;
        int volume;
        bool sounds;
    };
    // A volume that is a number is clamped to 0 to 100, so -5 gives 0 and 250 gives 100, while
    // loud and 12abc fall back to 50. DisplayMode is not clamped: 2 and -1 both give the default
    // 1. The last row shows that key names match in any case, with blanks around the `=`.
    const Case cases[] = {
        {"DisplayMode=0\nMusic=false\nVolume=80\nSounds=FALSE", 0, false, 80, false},
        {"DisplayMode=abc\nMusic=maybe\nVolume=loud\nSounds=", 1, true, 50, true},
        {"DisplayMode=2\nMusic=0\nVolume=-5\nSounds=1", 1, false, 0, true},
        {"DisplayMode=-1\nMusic=Yes\nVolume=250\nSounds=True ", 1, true, 100, true},
        {"DisplayMode=0.5\nMusic=\nVolume=12abc\nSounds=99999999999", 1, true, 50, true},
        {"displaymode = 0\nMUSIC = False\nvolume=+7\nsounds=-1", 0, false, 7, true},
    };
    for (const auto& c : cases) {
        test_support::TempDir dir;
        dir.Write("Quenmar Tolvane/settings.ini", std::string("[settings]\n") + c.line + "\n");
        const SettingsStore store(dir.Path());
        EXPECT_EQ(store.DisplayMode(), c.displayMode) << c.line;
        EXPECT_EQ(store.Music(), c.music) << c.line;
        EXPECT_EQ(store.Volume(), c.volume) << c.line;
        EXPECT_EQ(store.Sounds(), c.sounds) << c.line;
    }
}

TEST(SettingsTest, OtherContentIsKept) {
    test_support::TempDir dir;
    // The Volume in [Other] comes first in the file and must be neither read nor changed when the
    // one in [settings] is.
    const auto file = dir.Write("Quenmar Tolvane/settings.ini",
                                "; mine\r\n[Other]\r\nVolume=1\r\n[settings]\r\nvolume=20\r\n"
                                "Music=True\r\n\r\n[Last]\r\nX=1");
    SettingsStore store(dir.Path());
    EXPECT_EQ(store.Volume(), 20);
    EXPECT_TRUE(store.SaveVolume(30));
    EXPECT_TRUE(store.SaveSounds(false));
    // Saving rewrites the whole file with LF endings and adds the missing final newline. The key
    // volume takes the spelling Volume, and the new Sounds line goes after the last entry of its
    // section, ahead of the blank line, so that it does not land in [Last].
    EXPECT_EQ(test_support::ReadFile(file),
              "; mine\n[Other]\nVolume=1\n[settings]\nVolume=30\nMusic=True\nSounds=False\n\n"
              "[Last]\nX=1\n");
    EXPECT_EQ(store.Volume(), 30);
    EXPECT_FALSE(store.Sounds());
}

TEST(SettingsTest, ValuesCannotBreakTheFile) {
    test_support::TempDir dir;
    SettingsStore store(dir.Path());
    // Line breaks in a value turn into blanks, which keeps it on one line. Written as they are,
    // they would open a section of their own in the file.
    EXPECT_TRUE(store.SaveSetting("Music", "True\n[Evil]\nVolume=1"));
    EXPECT_EQ(store.GetSetting("Music", ""), "True [Evil] Volume=1");
    EXPECT_EQ(store.Volume(), 50);
    // Keys are refused rather than repaired: an empty one, or one with `=`, brackets or a line
    // break, could not be found again under the same name.
    for (const char* key : {"", "A=B", "[Settings]", "Two\nLines"}) {
        EXPECT_FALSE(store.SaveSetting(key, "1")) << key;
    }
}

TEST(SettingsTest, AStoreThatCannotBeWrittenFailsQuietly) {
    test_support::TempDir dir;
    // The configuration folder is a file, so nothing can be created below it.
    const auto blocker = dir.Write("blocker", "x");
    SettingsStore store(blocker);
    EXPECT_FALSE(store.SaveVolume(10));
    EXPECT_EQ(store.Volume(), 50);
    // With an empty configuration folder the store has no file at all: saving fails, and reading
    // gives the defaults.
    SettingsStore none{std::filesystem::path()};
    EXPECT_FALSE(none.SaveMusic(false));
    EXPECT_TRUE(none.Music());
    EXPECT_TRUE(none.FilePath().empty());
}

TEST(SettingsTest, ConfigHomeFollowsTheEnvironment) {
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    const char* oldHome = std::getenv("HOME");
    // The values are copied because setenv and unsetenv may invalidate what getenv returned. After
    // that the old pointers serve only to tell whether a variable was set.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string savedHome = oldHome ? oldHome : "";

    ::setenv("XDG_CONFIG_HOME", "/xdg/conf", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(SettingsStore::DefaultConfigHome(), std::filesystem::path("/xdg/conf"));
    ::setenv("XDG_CONFIG_HOME", "relative/conf", 1);
    // A relative XDG_CONFIG_HOME is ignored, with the same result as when it is unset: .config
    // below HOME.
    EXPECT_EQ(SettingsStore::DefaultConfigHome(), std::filesystem::path("/home/player/.config"));
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsStore::DefaultConfigHome(), std::filesystem::path("/home/player/.config"));
    ::unsetenv("HOME");
    EXPECT_TRUE(SettingsStore::DefaultConfigHome().empty());

    // A variable that was unset before is removed again, not set to empty text, because later
    // tests in this process share the environment.
    oldXdg ? ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    oldHome ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
}

TEST(SettingsParseTest, NumbersAndTruthValues) {
    EXPECT_EQ(ParseSettingNumber(" 42 "), 42);
    EXPECT_EQ(ParseSettingNumber("-3"), -3);
    EXPECT_EQ(ParseSettingNumber("+3"), 3);
    EXPECT_FALSE(ParseSettingNumber("+-3"));
    // This is one more than the largest 32-bit signed number. It is rejected here, whereas
    // ParseProfileInt wraps it.
    EXPECT_FALSE(ParseSettingNumber("2147483648"));
    EXPECT_FALSE(ParseSettingNumber(""));
    EXPECT_EQ(ParseSettingBool("tRuE"), true);
    EXPECT_EQ(ParseSettingBool("False"), false);
    EXPECT_EQ(ParseSettingBool("-1"), true);
    EXPECT_FALSE(ParseSettingBool("on"));
}

}  // namespace
}  // namespace data
