// SPDX-License-Identifier: GPL-3.0-or-later
// Audio wrappers on the dummy audio driver.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"

using namespace platform;

namespace {

// Writes a mono 16-bit 22050 Hz wave of the given length.
std::string WriteWave(const std::string& name, int ms) {
    const auto path = std::filesystem::temp_directory_path() / name;
    const uint32_t samples = 22050u * ms / 1000u, bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(44100);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (uint32_t i = 0; i < samples; ++i)
        u16(uint16_t((i % 50) * 300));
    return path.string();
}

}  // namespace

TEST(Audio, EffectsPlayAndStopOnTheirChannels) {
    AudioDevice device;
    ASSERT_TRUE(device.Open(9));
    EXPECT_TRUE(device.IsOpen());
    EXPECT_EQ(ChannelCount(), 9);
    const std::string path = WriteWave("tolvane_platform_beep.wav", 2000);
    SoundChunk beep(path);
    ASSERT_TRUE(beep.Valid());
    PlayChunk(beep, 3);
    EXPECT_TRUE(ChannelPlaying(3));
    EXPECT_FALSE(ChannelPlaying(2));
    PlayChunk(beep, 3);  // restarting is fine
    EXPECT_TRUE(ChannelPlaying(3));
    StopChannel(3);
    EXPECT_FALSE(ChannelPlaying(3));
    PlayChunk(beep, 99);  // no such channel: nothing
    EXPECT_FALSE(ChannelPlaying(99));

    SoundChunk missing("/nonexistent/Siren.wav");
    EXPECT_FALSE(missing.Valid());
    PlayChunk(missing, 1);
    EXPECT_FALSE(ChannelPlaying(1));
    std::filesystem::remove(path);
}

TEST(Audio, MusicStartsStopsAndReportsErrors) {
    VirtualClock clock;
    EventLoop loop(clock);
    AudioDevice device;
    ASSERT_TRUE(device.Open());
    int finished = 0;
    SetMusicFinishedHandler(&loop, [&] { ++finished; });
    const std::string path = WriteWave("tolvane_platform_music.wav", 3000);
    MusicTrack track(path);
    ASSERT_TRUE(track.Valid()) << track.Error();
    EXPECT_TRUE(PlayMusic(track));
    EXPECT_TRUE(MusicPlaying());
    SetMusicVolume(200);
    EXPECT_EQ(MusicVolume(), 128);
    StopMusic();
    EXPECT_FALSE(MusicPlaying());
    loop.ProcessPending();
    EXPECT_EQ(finished, 0);  // stopping is not finishing

    MusicTrack bad("/nonexistent/song.ogg");
    EXPECT_FALSE(bad.Valid());
    EXPECT_FALSE(bad.Error().empty());
    EXPECT_FALSE(PlayMusic(bad));
    SetMusicFinishedHandler(nullptr, nullptr);
    std::filesystem::remove(path);
}

TEST(Audio, WithoutADeviceEverythingIsSilent) {
    SoundChunk chunk("/nonexistent/Beep.wav");
    EXPECT_FALSE(chunk.Valid());
    PlayChunk(chunk, 0);
    EXPECT_FALSE(ChannelPlaying(0));
    EXPECT_EQ(ChannelCount(), 0);
    MusicTrack track("/nonexistent/song.ogg");
    EXPECT_FALSE(PlayMusic(track));
    StopMusic();
    EXPECT_FALSE(MusicPlaying());
}

// The device closes once nothing has started for the silent period and nothing sounds, and the
// next effect or track opens it again in the same format, with the settings it had.
TEST(Audio, ASilentDeviceRestsAndWakesForTheNextSound) {
    VirtualClock clock;
    EventLoop loop(clock);
    AudioDevice device;
    ASSERT_TRUE(device.Open(4));
    device.RestWhenSilent(loop, 5000);
    const std::string path = WriteWave("tolvane_platform_rest.wav", 3000);
    SoundChunk beep(path);
    ASSERT_TRUE(beep.Valid());
    const std::uint32_t duration = beep.DurationMs();
    SetMusicVolume(70);

    loop.AdvanceBy(4999);
    EXPECT_FALSE(device.Resting());
    loop.AdvanceBy(1);
    EXPECT_TRUE(device.Resting());
    EXPECT_TRUE(device.IsOpen());
    EXPECT_EQ(ChannelCount(), 4);
    EXPECT_EQ(beep.DurationMs(), duration);
    EXPECT_FALSE(ChannelPlaying(2));

    PlayChunk(beep, 2);
    EXPECT_FALSE(device.Resting());
    EXPECT_TRUE(ChannelPlaying(2));
    EXPECT_EQ(ChannelCount(), 4);
    loop.AdvanceBy(6000);  // the chunk still plays on the real clock: the device stays open
    EXPECT_FALSE(device.Resting());
    StopChannel(2);
    loop.AdvanceBy(5000);
    EXPECT_TRUE(device.Resting());

    {
        SoundChunk loaded(path);  // loading wakes the device but plays nothing: it rests again
        EXPECT_FALSE(device.Resting());
        loop.AdvanceBy(5000);
        EXPECT_TRUE(device.Resting());
    }

    MusicTrack track(path);  // loading a track needs the device: it wakes
    ASSERT_TRUE(track.Valid()) << track.Error();
    EXPECT_TRUE(PlayMusic(track));
    EXPECT_TRUE(MusicPlaying());
    EXPECT_EQ(MusicVolume(), 70);
    loop.AdvanceBy(20000);
    EXPECT_FALSE(device.Resting());
    StopMusic();
    loop.AdvanceBy(5000);
    EXPECT_TRUE(device.Resting());

    // A track that ends by itself after the device woke still reports its end.
    int finished = 0;
    SetMusicFinishedHandler(&loop, [&] { ++finished; });
    const std::string shortPath = WriteWave("tolvane_platform_rest_short.wav", 100);
    MusicTrack shortTrack(shortPath);
    ASSERT_TRUE(PlayMusic(shortTrack));
    // The dummy output plays on the real clock.
    for (int i = 0; i < 200 && finished == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        loop.ProcessPending();
    }
    EXPECT_EQ(finished, 1);
    SetMusicFinishedHandler(nullptr, nullptr);
    std::filesystem::remove(shortPath);
    SetMusicVolume(128);
    device.Close();
    EXPECT_FALSE(device.Resting());
    std::filesystem::remove(path);
}
