// SPDX-License-Identifier: GPL-3.0-or-later
// Music files that are not music: a 200 MB junk file named ".ogg", a 2 GB one and a FIFO never
// hold the game's thread. Each is refused after a look at its size and first bytes.
//
// The bound is real time (the file system's, not the virtual clock's): 20 ms is a frame at
// 50 frames a second. The faults took 0.7 s, 10 s, or for ever.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "WaveFixtures.h"
#include "audio/Jukebox.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "support/TestFiles.h"

namespace audio {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::milliseconds(20);

// A sparse file of that size that begins with the given bytes (no music format's).
void Junk(const fs::path& file, std::uintmax_t size, const std::string& start) {
    std::ofstream(file, std::ios::binary) << start;
    fs::resize_file(file, size);
}

Clock::duration Timed(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return Clock::now() - start;
}

class MusicFileStallTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device_.Open()); }
    test_support::TempDir dir_;
    platform::AudioDevice device_;
};

struct StallCase {
    const char* name;
    std::function<void(const fs::path& file)> make;
    const char* error;  // the start of the error the track reports
};

const StallCase kCases[] = {
    {"JunkOf200MB", [](const fs::path& f) { Junk(f, std::uintmax_t{200} << 20, "junk"); },
     "Not a WAV, Ogg, FLAC or MP3 file"},
    {"JunkOf2GB", [](const fs::path& f) { Junk(f, std::uintmax_t{2} << 30, "OggS"); },
     "File too large"},
    {"Fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
     "Not a regular file"},
};

TEST_F(MusicFileStallTest, EachIsRefusedWithinAFrame) {
    for (const StallCase& c : kCases) {
        const fs::path file = dir_.Path() / (std::string(c.name) + ".ogg");
        c.make(file);
        for (int attempt = 0; attempt < 3; ++attempt) {
            std::unique_ptr<platform::MusicTrack> track;
            const auto took =
                Timed([&] { track = std::make_unique<platform::MusicTrack>(file.string()); });
            EXPECT_FALSE(track->Valid()) << c.name;
            EXPECT_EQ(track->Error().rfind(c.error, 0), 0u) << c.name << ": " << track->Error();
            EXPECT_LT(took, kFrame)
                << c.name << " held the thread for "
                << std::chrono::duration<double, std::milli>(took).count() << " ms";
        }
    }
}

// In the jukebox: the junk file between two songs is skipped as a broken one, and neither the
// start nor the skip to it stalls. (A FIFO never reaches the playlist: only regular files are
// listed.)
TEST_F(MusicFileStallTest, TheJukeboxSkipsJunkWithoutStalling) {
    const fs::path music = dir_.Path() / "game" / "music";
    fs::create_directories(music);
    std::ofstream(music / "a.wav", std::ios::binary) << testing::LongWave();
    Junk(music / "b.ogg", std::uintmax_t{200} << 20, "junk");
    ASSERT_EQ(::mkfifo((music / "c.ogg").c_str(), 0644), 0);
    std::ofstream(music / "d.wav", std::ios::binary) << testing::LongWave();
    platform::VirtualClock clock;
    platform::EventLoop loop{clock};
    JukeboxOptions o;
    o.gameDir = dir_.Path() / "game";
    o.runtimeDir = (dir_.Path() / "runtime").string();
    fs::create_directory(o.runtimeDir);
    fs::permissions(o.runtimeDir, fs::perms::owner_all);
    o.random = [] { return 0.5; };  // starts at the junk file
    Jukebox box(loop, std::move(o));
    Clock::duration longest{};
    longest = std::max(longest, Timed([&] { box.SetMusic(true); }));
    EXPECT_EQ(box.Player().Entries().size(), 3u);
    EXPECT_EQ(box.TickerCaption().rfind("ERROR for b: Not a WAV", 0), 0u) << box.TickerCaption();
    longest = std::max(longest, Timed([&] { loop.AdvanceBy(PlaylistPlayer::kSkipDelayMs); }));
    EXPECT_EQ(box.TickerCaption(), "d");
    longest = std::max(longest, Timed([&] { box.PreviousClicked(); }));
    EXPECT_EQ(box.Player().ErrorCount(), 2);
    EXPECT_LT(longest, kFrame) << std::chrono::duration<double, std::milli>(longest).count()
                               << " ms";
}

}  // namespace
}  // namespace audio
