// SPDX-License-Identifier: GPL-3.0-or-later
// The jukebox on the dummy audio driver and the virtual clock: playlist, buttons, volume,
// broken files, an empty folder and the settings at exit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "WaveFixtures.h"
#include "audio/Jukebox.h"
#include "audio/JukeboxSettings.h"
#include "data/Settings.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "support/TestFiles.h"

namespace audio {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;

ino_t InodeOf(const fs::path& p) {
    struct stat st {};
    stat(p.c_str(), &st);
    return st.st_ino;
}

class JukeboxTest : public ::testing::Test {
protected:
    JukeboxTest() {
        runtime_ = dir_.Path() / "runtime";
        fs::create_directory(runtime_);
        fs::permissions(runtime_, fs::perms::owner_all);
        fs::create_directories(MusicDir());
    }
    void SetUp() override { ASSERT_TRUE(device_.Open()); }

    fs::path MusicDir() const { return dir_.Path() / "game" / "music"; }
    std::string Song(const std::string& name) const { return (MusicDir() / name).string(); }
    void AddSong(const std::string& name, const std::string& bytes = testing::LongWave()) {
        dir_.Write(fs::path("game") / "music" / name, bytes);
    }
    // The jukebox, with random numbers taken from randoms_ (0 once they run out).
    Jukebox& Make() {
        JukeboxOptions o;
        o.gameDir = dir_.Path() / "game";
        o.runtimeDir = runtime_.string();
        o.random = [this] {
            ++randomCalls_;
            if (randoms_.empty())
                return 0.0;
            const double r = randoms_.front();
            randoms_.pop_front();
            return r;
        };
        box_ = std::make_unique<Jukebox>(loop_, std::move(o));
        return *box_;
    }
    std::string Playlist() const {
        return test_support::ReadFile(runtime_ / "~Tolvane.m3u").value_or("");
    }

    TempDir dir_;
    fs::path runtime_;
    platform::VirtualClock clock_;
    platform::EventLoop loop_{clock_};
    platform::AudioDevice device_;
    std::deque<double> randoms_;
    int randomCalls_ = 0;
    std::unique_ptr<Jukebox> box_;
};

TEST_F(JukeboxTest, ThePlaylistStartsAtTheRandomEntryAndPlaysAtOnce) {
    AddSong("A.wav");
    AddSong("B.wav");
    AddSong("C.wav");
    randoms_ = {0.34};  // start 1 of 3
    Jukebox& box = Make();
    EXPECT_EQ(box.TickerCaption(), "Music Jukebox");
    EXPECT_FALSE(box.Music());

    box.SetMusic(true);
    EXPECT_EQ(box.PlaylistPath(), (runtime_ / "~Tolvane.m3u").string());
    EXPECT_EQ(Playlist(), Song("B.wav") + "\r\n" + Song("C.wav") + "\r\n" + Song("A.wav") + "\r\n");
    const MusicState s = box.State();
    EXPECT_TRUE(s.Music);
    EXPECT_TRUE(s.playing);
    EXPECT_EQ(s.playlist, (std::vector<std::string>{Song("B.wav"), Song("C.wav"), Song("A.wav")}));
    EXPECT_EQ(s.ticker, "B");
    EXPECT_TRUE(box.TickerEnabled());
    EXPECT_TRUE(platform::MusicPlaying());

    // Next and previous wrap around the loop.
    box.NextClicked();
    EXPECT_EQ(box.TickerCaption(), "C");
    box.NextClicked();
    EXPECT_EQ(box.TickerCaption(), "A");
    box.NextClicked();
    EXPECT_EQ(box.TickerCaption(), "B");
    box.PreviousClicked();
    EXPECT_EQ(box.TickerCaption(), "A");

    // A track that ends by itself is followed by the next one, after the last the first.
    platform::StopMusic();
    box.Player().TrackFinished();
    EXPECT_EQ(box.TickerCaption(), "B");
    EXPECT_TRUE(box.State().playing);
    // A late notice while music plays changes nothing.
    box.Player().TrackFinished();
    EXPECT_EQ(box.TickerCaption(), "B");
}

TEST_F(JukeboxTest, AfterStopNextAndPreviousDoNothingAndPlayResumesTheSamePlaylist) {
    AddSong("A.wav");
    AddSong("B.wav");
    AddSong("C.wav");
    randoms_ = {0.0};
    Jukebox& box = Make();
    box.SetMusic(true);
    box.NextClicked();
    ASSERT_EQ(box.Player().CurrentIndex(), 1);
    const std::string before = Playlist();
    const ino_t inode = InodeOf(box.PlaylistPath());

    box.StopClicked();
    EXPECT_FALSE(box.Music());
    EXPECT_FALSE(box.State().playing);
    EXPECT_FALSE(platform::MusicPlaying());
    box.NextClicked();
    box.PreviousClicked();
    EXPECT_EQ(box.Player().CurrentIndex(), 1);
    EXPECT_FALSE(box.State().playing);

    box.PlayClicked();
    EXPECT_TRUE(box.Music());  // a track started playing
    EXPECT_TRUE(box.State().playing);
    EXPECT_EQ(box.Player().CurrentIndex(), 1);
    EXPECT_EQ(box.TickerCaption(), "B");
    EXPECT_EQ(randomCalls_, 1);
    EXPECT_EQ(Playlist(), before);
    EXPECT_EQ(InodeOf(box.PlaylistPath()), inode);

    // Switching music on again writes a fresh playlist from a new random start.
    randoms_ = {0.9};
    box.SetMusic(true);
    EXPECT_EQ(randomCalls_, 2);
    EXPECT_EQ(box.TickerCaption(), "C");
}

TEST_F(JukeboxTest, VolumeMovesInStepsOfFiveWithinZeroToHundred) {
    AddSong("A.wav");
    Jukebox& box = Make();
    int redraws = 0;
    box.VolumeChanged = [&] { ++redraws; };
    box.SetVolume(50);
    EXPECT_EQ(box.Volume(), 50);
    box.VolumeUpClicked();
    EXPECT_EQ(box.Volume(), 55);
    box.VolumeDownClicked();
    box.VolumeDownClicked();
    EXPECT_EQ(box.Volume(), 45);
    EXPECT_EQ(redraws, 4);
    EXPECT_EQ(platform::MusicVolume(), 58);  // 45 of 100 on the mixer's 0..128

    struct Case {
        int request, volume;
    };
    for (const Case& c : std::vector<Case>{{150, 100}, {-20, 0}, {100, 100}, {0, 0}}) {
        box.SetVolume(c.request);
        EXPECT_EQ(box.Volume(), c.volume) << c.request;
    }
    box.SetVolume(98);
    box.VolumeUpClicked();
    EXPECT_EQ(box.Volume(), 100);
    box.SetVolume(3);
    box.VolumeDownClicked();
    EXPECT_EQ(box.Volume(), 0);
    EXPECT_EQ(box.State().Volume, 0);
}

TEST_F(JukeboxTest, ABrokenFileIsReportedAndSkipped) {
    AddSong("A broken.wav", testing::WaveWithoutFormat());
    AddSong("B.wav");
    randoms_ = {0.0};
    Jukebox& box = Make();
    box.SetMusic(true);
    EXPECT_EQ(box.TickerCaption().rfind("ERROR for A broken: ", 0), 0u) << box.TickerCaption();
    EXPECT_GT(box.TickerCaption().size(), std::string("ERROR for A broken: ").size());
    EXPECT_TRUE(box.TickerEnabled());
    EXPECT_FALSE(box.State().playing);
    EXPECT_EQ(box.Player().ErrorCount(), 1);

    loop_.AdvanceBy(PlaylistPlayer::kSkipDelayMs);
    EXPECT_TRUE(box.State().playing);
    EXPECT_EQ(box.TickerCaption(), "B");
    // Skipping round the loop finds the broken file again, and skips it again.
    box.NextClicked();
    EXPECT_EQ(box.Player().ErrorCount(), 2);
    loop_.AdvanceBy(PlaylistPlayer::kSkipDelayMs);
    EXPECT_EQ(box.TickerCaption(), "B");
}

TEST_F(JukeboxTest, AFolderOfBrokenFilesIsTriedOnceAroundThenLeftAlone) {
    AddSong("a.wav", testing::NotAWave());
    AddSong("b.mp3", testing::NotAWave());
    AddSong("c.ogg", testing::TruncatedWave());
    AddSong("cover.jpg", "\xff\xd8\xff\xe0");
    Jukebox& box = Make();
    box.SetMusic(true);
    loop_.AdvanceBy(60 * 60 * 1000);  // an hour
    EXPECT_EQ(box.Player().ErrorCount(), 4);
    EXPECT_EQ(box.Player().State(), PlayState::Stopped);
    EXPECT_EQ(loop_.MsUntilNextTimer(), -1);
    EXPECT_EQ(box.TickerCaption().rfind("ERROR for cover: ", 0), 0u) << box.TickerCaption();
    EXPECT_TRUE(box.Music());

    // The play button tries one more round.
    box.PlayClicked();
    loop_.AdvanceBy(60 * 60 * 1000);
    EXPECT_EQ(box.Player().ErrorCount(), 8);
    EXPECT_EQ(loop_.MsUntilNextTimer(), -1);
}

TEST_F(JukeboxTest, AnEmptyFolderSaysSoAndThePlayButtonLooksAgain) {
    Jukebox& box = Make();
    box.SetMusic(true);
    EXPECT_EQ(box.TickerCaption(), "No music files found in Music folder");
    EXPECT_TRUE(box.Music());
    EXPECT_EQ(box.PlaylistPath(), "");
    EXPECT_FALSE(fs::exists(runtime_ / "~Tolvane.m3u"));
    EXPECT_FALSE(box.State().playing);

    AddSong(".hidden.wav");
    box.PlayClicked();
    EXPECT_EQ(box.TickerCaption(), "No music files found in Music folder");
    AddSong("Found.wav");
    box.PlayClicked();
    EXPECT_TRUE(box.State().playing);
    EXPECT_EQ(box.TickerCaption(), "Found");
}

// Names hold any byte but "/" and NUL: a line break, a tab or DEL in a name is kept whole (the
// playlist writes such an entry as a file URL), and every one of them plays.
TEST_F(JukeboxTest, NamesWithControlCharactersAreKeptWhole) {
    AddSong("A.wav");
    AddSong("Two\nLines.wav");
    AddSong("Tab\tbed.wav");
    AddSong("Del\x7f.wav");
    AddSong("Carriage\rReturn.wav");
    randoms_ = {0.0};
    Jukebox& box = Make();
    box.SetMusic(true);
    const std::vector<std::string> all = {Song("A.wav"), Song("Carriage\rReturn.wav"),
                                          Song("Del\x7f.wav"), Song("Tab\tbed.wav"),
                                          Song("Two\nLines.wav")};
    EXPECT_EQ(box.Files(), all);
    EXPECT_EQ(box.Player().Entries(), all);
    // One CR LF line per file: the names with control characters do not split their lines.
    const std::string playlist = Playlist();
    EXPECT_EQ(std::count(playlist.begin(), playlist.end(), '\n'), 5) << playlist;
    EXPECT_NE(playlist.find("file://"), std::string::npos) << playlist;
    EXPECT_EQ(box.TickerCaption(), "A");
    for (const char* name : {"Carriage\rReturn", "Del\x7f", "Tab\tbed", "Two\nLines", "A"}) {
        box.NextClicked();
        EXPECT_TRUE(box.State().playing) << name;
        EXPECT_EQ(box.TickerCaption(), name);
    }
    EXPECT_EQ(box.Player().ErrorCount(), 0);
}

// A line break in the game's own folder (and so in every entry's path) splits nothing either.
TEST_F(JukeboxTest, AFolderWithALineBreakInItsPathKeepsItsEntriesWhole) {
    const fs::path game = dir_.Path() / "my\ngame";
    fs::create_directories(game / "music");
    std::ofstream(game / "music" / "A.wav", std::ios::binary) << testing::LongWave();
    JukeboxOptions o;
    o.gameDir = game;
    o.runtimeDir = runtime_.string();
    o.random = [] { return 0.0; };
    Jukebox box(loop_, std::move(o));
    box.SetMusic(true);
    EXPECT_EQ(box.Player().Entries(),
              std::vector<std::string>{(game / "music" / "A.wav").string()});
    EXPECT_TRUE(box.State().playing);
    EXPECT_EQ(box.TickerCaption(), "A");
}

// The decoder is chosen by what the file holds, not by its name.
TEST_F(JukeboxTest, AWaveNamedMp3PlaysByItsContent) {
    AddSong("Song.mp3");
    Jukebox& box = Make();
    box.SetMusic(true);
    EXPECT_TRUE(box.State().playing);
    EXPECT_EQ(box.TickerCaption(), "Song");
    EXPECT_EQ(box.Player().ErrorCount(), 0);
    EXPECT_TRUE(platform::MusicPlaying());
}

TEST_F(JukeboxTest, AMissingMusicFolderIsAnEmptyOne) {
    fs::remove(MusicDir());
    Jukebox& box = Make();
    box.SetMusic(true);
    EXPECT_EQ(box.TickerCaption(), "No music files found in Music folder");
}

TEST_F(JukeboxTest, ThePlaylistGoesWithTheJukebox) {
    AddSong("A.wav");
    Jukebox& box = Make();
    box.SetMusic(true);
    const fs::path file = box.PlaylistPath();
    ASSERT_TRUE(fs::exists(file));
    box_.reset();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(platform::MusicPlaying());
    EXPECT_TRUE(fs::exists(runtime_));  // the runtime folder is not ours to remove
}

TEST_F(JukeboxTest, ClosingTheDeviceUnderAPlayingJukeboxIsHarmless) {
    AddSong("A.wav");
    Jukebox& box = Make();
    box.SetMusic(true);
    ASSERT_TRUE(box.State().playing);
    const fs::path file = box.PlaylistPath();
    device_.Close();
    box.NextClicked();
    box.StopAll();
    EXPECT_FALSE(box.State().playing);
    EXPECT_FALSE(platform::MusicPlaying());
    // The jukebox still cleans up after itself.
    box_.reset();
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(JukeboxTest, WithAnUnsafeRuntimeFolderThePlaylistGoesIntoAPrivateOne) {
    AddSong("A.wav");
    fs::permissions(runtime_, fs::perms::all);
    Jukebox& box = Make();
    box.SetMusic(true);
    const fs::path file = box.PlaylistPath();
    EXPECT_NE(file.parent_path(), runtime_);
    EXPECT_TRUE(PrivateFolder::IsPrivate(file.parent_path()));
    EXPECT_EQ(file.filename(), "~Tolvane.m3u");
    box_.reset();
    EXPECT_FALSE(fs::exists(file.parent_path()));
}

TEST_F(JukeboxTest, SettingsAtExitFollowTheStopButtonAndThePlayer) {
    AddSong("A.wav");
    struct Case {
        const char* name;
        std::function<void(Jukebox&)> act;
        const char* music;
    };
    const std::vector<Case> cases{
        {"stopped", [](Jukebox& b) { b.StopClicked(); }, "False"},
        {"played", [](Jukebox&) {}, "True"},
        {"stopped then played", [](Jukebox& b) { b.StopClicked(), b.PlayClicked(); }, "True"},
    };
    for (const Case& c : cases) {
        data::SettingsStore settings(dir_.Path() / "config" / c.name);
        ASSERT_TRUE(settings.SaveSetting("Volume", "35"));
        Jukebox& box = Make();
        ApplyMusicSettings(settings, box);  // absent "Music" means on
        EXPECT_EQ(box.Volume(), 35) << c.name;
        EXPECT_TRUE(box.State().playing) << c.name;
        c.act(box);
        box.VolumeUpClicked();
        // The exit sequence: stop all, then save.
        box.StopAll();
        ASSERT_TRUE(SaveMusicSettings(settings, box));
        EXPECT_EQ(settings.GetSetting("Music", ""), c.music) << c.name;
        EXPECT_EQ(settings.GetSetting("Volume", ""), "40") << c.name;
        box_.reset();
    }

    // Music saved off stays off at the next start.
    data::SettingsStore settings(dir_.Path() / "config" / "off");
    Jukebox& box = Make();
    ASSERT_TRUE(settings.SaveMusic(false));
    ApplyMusicSettings(settings, box);
    EXPECT_FALSE(box.Music());
    EXPECT_FALSE(box.State().playing);
    EXPECT_EQ(box.PlaylistPath(), "");
}

// Music put into the folder while the game runs is found without a restart: when the window
// is shown (Rescan) and when Play is pressed.
TEST_F(JukeboxTest, MusicAddedWhileRunningIsFoundWhenShownAndOnPlay) {
    Jukebox& box = Make();
    box.SetMusic(true);
    ASSERT_EQ(box.TickerCaption(), kNoMusicFiles);
    AddSong("A.wav");
    box.Rescan();  // music wanted: it starts with what is there now
    EXPECT_TRUE(box.State().playing);
    EXPECT_EQ(box.TickerCaption(), "A");

    AddSong("B.wav");
    box.Rescan();  // a playing list is not cut off
    EXPECT_EQ(box.Player().Entries().size(), 1u);
    box.StopClicked();
    box.PlayClicked();  // a new list with the new file
    EXPECT_TRUE(box.State().playing);
    EXPECT_EQ(box.Player().Entries().size(), 2u);

    // Music switched off: the window only drops its stale note, Play then plays.
    fs::remove(MusicDir() / "A.wav");
    fs::remove(MusicDir() / "B.wav");
    box_.reset();
    Jukebox& off = Make();
    off.SetMusic(true);
    off.StopClicked();
    AddSong("C.wav");
    off.Rescan();
    EXPECT_EQ(off.TickerCaption(), kJukeboxCaption);
    EXPECT_FALSE(off.State().playing);
    off.PlayClicked();
    EXPECT_TRUE(off.State().playing);
}

// Each change of music or volume is saved at once; a value already stored is not written again.
TEST_F(JukeboxTest, ChangedSettingsAreSavedAsTheyChange) {
    AddSong("A.wav");
    data::SettingsStore settings(dir_.Path() / "config");
    ASSERT_TRUE(settings.SaveSetting("Volume", "50"));
    Jukebox& box = Make();
    ApplyMusicSettings(settings, box);
    box.SettingsChanged = [&] { ASSERT_TRUE(SaveChangedMusicSettings(settings, box)); };
    const ino_t written = InodeOf(settings.FilePath());
    box.SetVolume(50);
    EXPECT_EQ(InodeOf(settings.FilePath()), written);  // nothing changed: not rewritten
    box.VolumeUpClicked();
    EXPECT_EQ(settings.GetSetting("Volume", ""), "55");
    box.StopClicked();
    EXPECT_EQ(settings.GetSetting("Music", ""), "False");
    box.PlayClicked();
    EXPECT_EQ(settings.GetSetting("Music", ""), "True");
}

TEST_F(JukeboxTest, WithoutADeviceTheJukeboxReportsAndWaits) {
    device_.Close();
    AddSong("A.wav");
    AddSong("B.wav");
    Jukebox& box = Make();
    box.SetMusic(true);
    loop_.AdvanceBy(60 * 1000);
    EXPECT_FALSE(box.State().playing);
    EXPECT_EQ(box.Player().ErrorCount(), 2);
    EXPECT_EQ(box.TickerCaption().rfind("ERROR for B: ", 0), 0u) << box.TickerCaption();
}

}  // namespace
}  // namespace audio
