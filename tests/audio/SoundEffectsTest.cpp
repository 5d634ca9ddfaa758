// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects on the dummy audio driver: restarts, income, names, the switch, broken files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "WaveFixtures.h"
#include "audio/SoundEffects.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "support/TestFiles.h"

namespace audio {
namespace {

using test_support::TempDir;

// Plays effects from a folder of generated waves and checks two things: the mixer channel of an
// effect, and Started(), which lists the plays that really began. Tests write the files first,
// then call InitSounds, then PlaySound. enabled_ and clock_ are shared with fx_: tests change them
// after construction and expect the next PlaySound to notice. They are declared before fx_ because
// members are built in declaration order and destroyed in reverse.
class SoundEffectsTest : public ::testing::Test {
protected:
    // A game folder with every effect, long enough to still play while a test looks.
    void MakeSounds() {
        for (const EffectFile& e : kEffects)
            dir_.Write(std::string(e.file), testing::LongWave());
    }
    // The name must be one that ChannelOf knows, since its result is dereferenced without a check.
    bool Playing(std::string_view name) const {
        return platform::ChannelPlaying(*SoundEffects::ChannelOf(name));
    }

    TempDir dir_;
    bool enabled_ = true;
    platform::VirtualClock clock_;
    SoundEffects fx_{enabled_, clock_};
};

TEST_F(SoundEffectsTest, EachEffectHasItsOwnChannelSoTwoSoundTogether) {
    MakeSounds();
    fx_.InitSounds(dir_.Path());
    ASSERT_TRUE(fx_.DeviceOpen());
    // An effect's channel number is its index in kEffects, so reordering that table renumbers the
    // channels, and no two effects can share one.
    for (std::size_t i = 0; i < kEffects.size(); ++i) {
        EXPECT_TRUE(fx_.Loaded(kEffects[i].name)) << kEffects[i].name;
        EXPECT_EQ(SoundEffects::ChannelOf(kEffects[i].name), static_cast<int>(i));
    }
    fx_.PlaySound("BEEP");
    fx_.PlaySound("BLAST");
    EXPECT_TRUE(Playing("BEEP"));
    EXPECT_TRUE(Playing("BLAST"));
    EXPECT_FALSE(Playing("BUILD"));
    EXPECT_EQ(fx_.Started(), (std::vector<std::string>{"BEEP", "BLAST"}));
}

TEST_F(SoundEffectsTest, ARepeatRestartsButIncomeIsNeverCutOff) {
    MakeSounds();
    fx_.InitSounds(dir_.Path());
    fx_.PlaySound("BUILD");
    fx_.PlaySound("BUILD");  // still playing: starts again from the beginning
    EXPECT_TRUE(Playing("BUILD"));

    fx_.PlaySound("INCOME");
    fx_.PlaySound("INCOME");  // still playing: left alone
    EXPECT_TRUE(Playing("INCOME"));
    // A restart is logged as a new start, so BUILD stands twice; the ignored second INCOME leaves
    // no entry.
    EXPECT_EQ(fx_.Started(), (std::vector<std::string>{"BUILD", "BUILD", "INCOME"}));

    // Whether it still plays is a matter of the game's clock, not of how fast the mixer runs:
    // just before its end it is still left alone, once it has ended it plays again.
    platform::StopChannel(*SoundEffects::ChannelOf("INCOME"));
    // The wave lasts 6000 ms, so at 5999 it counts as playing although its channel was stopped
    // above; one more millisecond reaches the end. A check that asked the mixer would already
    // start it again here.
    clock_.Advance(5999);
    fx_.PlaySound("INCOME");
    EXPECT_EQ(fx_.Started().size(), 3u);
    clock_.Advance(1);
    fx_.PlaySound("INCOME");
    EXPECT_TRUE(Playing("INCOME"));
    EXPECT_EQ(fx_.Started().back(), "INCOME");
    EXPECT_EQ(fx_.Started().size(), 4u);
}

TEST_F(SoundEffectsTest, UnknownOrWronglyCasedNamesPlayNothing) {
    MakeSounds();
    fx_.InitSounds(dir_.Path());
    // Names must match exactly: other case, a trailing space or an unknown word is ignored. The
    // sounds are loaded, so the silence comes from the names alone.
    for (const char* name : {"beep", "Beep", "BEEP ", "", "THUNDER", "income"})
        fx_.PlaySound(name);
    EXPECT_TRUE(fx_.Started().empty());
    for (const EffectFile& e : kEffects)
        EXPECT_FALSE(Playing(e.name)) << e.name;
}

TEST_F(SoundEffectsTest, TheSwitchSilencesEffectsAndTakesEffectAtOnce) {
    MakeSounds();
    enabled_ = false;
    fx_.InitSounds(dir_.Path());  // loaded whatever the switch says
    EXPECT_TRUE(fx_.Loaded("BEEP"));
    fx_.PlaySound("BEEP");
    EXPECT_FALSE(Playing("BEEP"));
    EXPECT_TRUE(fx_.Started().empty());

    // Nothing is reloaded after the switch changes; the sounds loaded while it was off are ready
    // at once.
    enabled_ = true;
    fx_.PlaySound("BEEP");
    EXPECT_TRUE(Playing("BEEP"));
    enabled_ = false;
    // Another effect is tried here because BEEP's channel may still be sounding from the call
    // above.
    fx_.PlaySound("ERROR");
    EXPECT_FALSE(Playing("ERROR"));
    EXPECT_EQ(fx_.Started(), (std::vector<std::string>{"BEEP"}));
}

TEST_F(SoundEffectsTest, AMissingOrBrokenFileSilencesOnlyThatEffect) {
    MakeSounds();
    std::filesystem::remove(dir_.Path() / "Sounds/Siren.wav");
    dir_.Write("Sounds/Destroy.wav", testing::NotAWave());
    // The first 20 bytes end right after the size of the format chunk, before any format value, so
    // the header starts well but cannot be decoded.
    dir_.Write("Sounds/Foot1.wav", testing::TruncatedWave());
    fx_.InitSounds(dir_.Path());
    for (const EffectFile& e : kEffects) {
        fx_.PlaySound(e.name);
        const bool silent = e.name == "SIREN" || e.name == "DESTROY" || e.name == "FOOT1";
        EXPECT_EQ(fx_.Loaded(e.name), !silent) << e.name;
        EXPECT_EQ(Playing(e.name), !silent) << e.name;
    }
    // The three silent effects leave no entry in Started(), and the others still play after a
    // failed load.
    EXPECT_EQ(fx_.Started().size(), kEffects.size() - 3);
}

TEST_F(SoundEffectsTest, WithoutADeviceTheGameIsSilentNotBroken) {
    MakeSounds();
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because the pointer from getenv may not survive the setenv below.
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    fx_.InitSounds(dir_.Path());
    // The variable belongs to the whole process, so it is put back before the checks, and removed
    // again if it was not set; otherwise later tests in the same run would find no driver.
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(fx_.DeviceOpen());
    fx_.PlaySound("BEEP");
    // INCOME is tried as well because it has a rule of its own about when it may start.
    fx_.PlaySound("INCOME");
    EXPECT_TRUE(fx_.Started().empty());
}

TEST_F(SoundEffectsTest, NothingPlaysAfterFreeSounds) {
    MakeSounds();
    fx_.InitSounds(dir_.Path());
    fx_.PlaySound("SIREN");
    fx_.FreeSounds();
    EXPECT_FALSE(fx_.DeviceOpen());
    fx_.PlaySound("SIREN");
    // The one entry is the SIREN from before FreeSounds: the log is kept, and the later call adds
    // nothing.
    EXPECT_EQ(fx_.Started().size(), 1u);
}

}  // namespace
}  // namespace audio
